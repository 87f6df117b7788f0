#include "calculationrun.h"

#include "calculationthread.h"
#include "surfacemodellist.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

RunSummary runCalculation(surfaceModelList &controller, const std::function<void()> &tick)
{
    registerPointTypes();
    QEventLoop loop;
    // finished is posted after the run's last signals (GUI, progress), so
    // when it arrives the controller already holds the points.  A data file
    // that cannot be opened ends the run with finished alone.
    QObject::connect(calcThread(), &QThread::finished, &loop, &QEventLoop::quit);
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
    summary.iterations = controller.iter();
    summary.milliseconds = clock.elapsed();
    return summary;
}
