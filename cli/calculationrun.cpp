#include "calculationrun.h"

#include "sweepcontroller.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

RunSummary runCalculation(SweepController &controller, const std::function<void()> &tick)
{
    QEventLoop loop;
    // The controller holds the points when its run has finished; a data
    // file that cannot be opened ends the run with nothing else.
    QObject::connect(&controller, &SweepController::runFinished, &loop, &QEventLoop::quit);
    QTimer ticker;
    ticker.setInterval(100);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&tick] {
        if (tick)
            tick();
    });

    QElapsedTimer clock;
    clock.start();
    controller.recalculate();
    ticker.start();
    loop.exec();

    RunSummary summary;
    summary.points = controller.items().size();
    summary.undefinedPoints = controller.undefinedPoints();
    summary.failure = controller.runFailure();
    summary.iterations = controller.iter();
    summary.milliseconds = clock.elapsed();
    return summary;
}
