#include "filemode.h"
#include "fuzzy.h"
#include "sweep.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace
{

const double notANumber = std::numeric_limits<double>::quiet_NaN();

SweepRequest requestFor(double pVal, double dVal, double pstepVal, double nPointsVal)
{
    SweepRequest request;
    request.params.pVal = pVal;
    request.params.dVal = dVal;
    request.params.nPointsVal = nPointsVal;
    request.pstepVal = pstepVal;
    return request;
}

QVector<double> positionsOf(const SurfacePoints &points)
{
    QVector<double> positions;
    for (const SurfacePoint &point : points)
        if (positions.isEmpty() || positions.last() != point.position)
            positions.append(point.position);
    return positions;
}

} // namespace

class SweepTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void positions_data();
    void positions();
    void progressWithSinglePosition();
    void notANumberIsKeptAsItIs();
    void stopRemovesThePointsOfTheSweep();
    void stopReachesALongIntegral();
    void stopReachesTheDataFileEvaluation();
};

void SweepTest::defaults()
{
    SweepRequest request; // 0.15 .. 0.3 m in 10 steps, 1000 frequencies, Robinson
    request.pstepVal = 10;
    SurfacePoints points;
    QVector<double> progress;
    WorkHooks hooks;
    hooks.progress = [&progress](double percent) { progress.append(percent); };

    const SweepOutcome outcome = runSweep(request, points, hooks);

    QCOMPARE(points.size(), 10000);
    QCOMPARE(outcome.pointCount, 10000);
    QCOMPARE(outcome.iterations, shielding::IterationCount(10001));
    QVERIFY(!outcome.interrupted);
    const QVector<double> positions = positionsOf(points);
    QCOMPARE(positions.size(), 10);
    FUZZY_COMPARE(positions.first(), 0.15, 1e-12);
    FUZZY_COMPARE(positions.last(), 0.285, 1e-12);
    QCOMPARE(points.at(0).frequency, 1e6);
    QCOMPARE(points.at(1).frequency, 1.999e6);
    QCOMPARE(points.at(999).frequency, 999.001e6);
    QCOMPARE(points.at(1000).frequency, 1e6);
    QVERIFY(std::isfinite(points.at(0).se));
    QCOMPARE(progress.size(), 10000);
    FUZZY_COMPARE(progress.first(), 0.01, 1e-12);
    FUZZY_COMPARE(progress.last(), 100.0, 1e-6);
}

void SweepTest::positions_data()
{
    QTest::addColumn<double>("pVal");
    QTest::addColumn<double>("dVal");
    QTest::addColumn<double>("pstepVal");
    QTest::addColumn<double>("nPointsVal");
    QTest::addColumn<QVector<double>>("expected");

    QTest::newRow("pVal = dVal: one position") << 0.2 << 0.2 << 10.0 << 5.0 << QVector<double>{0.2};
    QTest::newRow("dVal itself is excluded")
        << 0.1 << 0.2 << 2.0 << 5.0 << QVector<double>{0.1, 0.15};
    QTest::newRow("pVal beyond dVal") << 0.25 << 0.2 << 10.0 << 5.0 << QVector<double>{};
    QTest::newRow("no frequencies") << 0.1 << 0.2 << 2.0 << 0.0 << QVector<double>{};
    QTest::newRow("negative frequency count") << 0.1 << 0.2 << 2.0 << -3.0 << QVector<double>{};
    // Inputs that would never end the position loop give no points at all.
    QTest::newRow("zero position count") << 0.1 << 0.2 << 0.0 << 5.0 << QVector<double>{};
    QTest::newRow("negative position count") << 0.1 << 0.2 << -2.0 << 5.0 << QVector<double>{};
    QTest::newRow("position count NaN") << 0.1 << 0.2 << notANumber << 5.0 << QVector<double>{};
    QTest::newRow("start NaN") << notANumber << 0.2 << 2.0 << 5.0 << QVector<double>{};
    // Same millimetre, start past the end: the step points away from dVal,
    // so the first position is the only one.
    QTest::newRow("step moving away from dVal")
        << 0.1509 << 0.15 << 0.5 << 5.0 << QVector<double>{0.1509};
}

void SweepTest::positions()
{
    QFETCH(double, pVal);
    QFETCH(double, dVal);
    QFETCH(double, pstepVal);
    QFETCH(double, nPointsVal);
    QFETCH(QVector<double>, expected);

    SurfacePoints points;
    const SweepOutcome outcome = runSweep(requestFor(pVal, dVal, pstepVal, nPointsVal), points, {});
    const QVector<double> positions = positionsOf(points);
    QCOMPARE(positions.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        FUZZY_COMPARE(positions.at(i), expected.at(i), 1e-12);
    const int perPosition = nPointsVal > 0 ? int(nPointsVal) : 0;
    QCOMPARE(points.size(), expected.size() * perPosition);
    QCOMPARE(outcome.pointCount, points.size());
    // The plain evaluation is counted even when no point is computed.
    QCOMPARE(outcome.iterations, shielding::IterationCount(1 + points.size()));
}

void SweepTest::progressWithSinglePosition()
{
    SurfacePoints points;
    QVector<double> progress;
    WorkHooks hooks;
    hooks.progress = [&progress](double percent) { progress.append(percent); };
    runSweep(requestFor(0.2, 0.2, 10, 4), points, hooks);
    QCOMPARE(progress, (QVector<double>{25, 50, 75, 100}));
}

// No writer may pass an undefined SE off as 0 dB: the sweep keeps it NaN
// and counts it.
void SweepTest::notANumberIsKeptAsItIs()
{
    // At the back wall Robinson's voltage vanishes and the result is NaN.
    SurfacePoints points;
    const SweepOutcome outcome = runSweep(requestFor(0.3, 0.3, 10, 3), points, {});
    QCOMPARE(points.size(), 3);
    QCOMPARE(outcome.undefinedCount, 3);
    for (const SurfacePoint &point : points)
        QVERIFY(std::isnan(point.se));
}

void SweepTest::stopRemovesThePointsOfTheSweep()
{
    SurfacePoints points{{1, 2, 3}}; // left by someone else: must stay
    int asked = 0;
    WorkHooks hooks;
    hooks.stopRequested = [&asked] { return ++asked > 25; };
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    const SweepOutcome outcome = runSweep(requestFor(0.15, 0.3, 10, 1000), points, hooks);
    QVERIFY(outcome.interrupted);
    QCOMPARE(outcome.pointCount, 25);
    QCOMPARE(outcome.iterations, shielding::IterationCount(26));
    QCOMPARE(points.size(), 1);
}

void SweepTest::stopReachesALongIntegral()
{
    // Shi's coupling integral on a grid of 2^31 - 1 cells a side is worked
    // out once, inside the first evaluation, before any point: the stop
    // request must reach into it.
    SweepRequest request = requestFor(0.15, 0.3, 10, 1000);
    request.params.funcVal = 1;
    request.params.integralVal = 2147483647;
    SurfacePoints points;
    int asked = 0;
    WorkHooks hooks;
    hooks.stopRequested = [&asked] { return ++asked > 3; };
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    const SweepOutcome outcome = runSweep(request, points, hooks);
    QVERIFY(outcome.interrupted);
    QCOMPARE(outcome.pointCount, 0);
    QVERIFY(points.isEmpty());
    // Four times in the grid (the fourth says stop), once before the first point.
    QCOMPARE(asked, 5);
}

void SweepTest::stopReachesTheDataFileEvaluation()
{
    // 3 positions x 5000 lines: a look at the hooks before the first point
    // and one stepsPerLook points later, which says stop.
    const SweepRequest request = requestFor(0.1, 0.2, 2, 1000);
    const QVector<DataLine> lines(5000, DataLine{100, 1});
    SurfacePoints points{{1, 2, 3}}; // left by someone else: must stay
    int asked = 0;
    WorkHooks hooks;
    hooks.stopRequested = [&asked] { return ++asked > 1; };
    QVERIFY(!evaluateDataFile(request, lines, hooks, points));
    QCOMPARE(asked, 2);
    QCOMPARE(points.size(), 1);
}

QTEST_APPLESS_MAIN(SweepTest)
#include "tst_sweep.moc"
