#include "calculationrun.h"

#include "calculationrunner.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

RunSummary runCalculation(CalculationRunner &runner, const SweepRequest &request,
                          const std::function<void()> &tick)
{
    RunSummary summary;
    QEventLoop loop;
    QObject::connect(
        &runner, &CalculationRunner::calculated, &loop, [&](const CalculationResult &result) {
            summary.points = result.points;
            summary.undefinedPoints = result.undefinedPoints;
            summary.failure = result.failure;
            // The data file was checked before the run; it may
            // still vanish meanwhile.
            if (!result.produced)
                summary.failure = QStringLiteral("cannot read data file %1").arg(request.file);
            loop.quit();
        });
    QTimer ticker;
    ticker.setInterval(100);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&tick] {
        if (tick)
            tick();
    });

    QElapsedTimer clock;
    clock.start();
    if (!runner.run(request))
        return {{}, 0, QStringLiteral("another calculation is running"), 0, 0};
    ticker.start();
    loop.exec();
    summary.iterations = runner.iterations();
    summary.milliseconds = clock.elapsed();
    return summary;
}
