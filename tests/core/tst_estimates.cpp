// The time and memory expected of a run, against the method catalogue's
// measured cost of a point: every method's estimate follows its catalogue
// figure and the number of points, a heavy run is one above 7 s, and the
// figures carry two significant digits.
#include "estimates.h"
#include "pointlimit.h"
#include "systemmemory.h"

#include <methodcatalogue.h>

#include <QtTest>
#include <cmath>

namespace
{

SweepRequest sweepOf(int method, double positions, double frequencies)
{
    SweepRequest request;
    request.params.funcVal = method;
    request.pstepVal = positions;
    request.params.nPointsVal = frequencies;
    return request;
}

} // namespace

class EstimatesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyMethodFollowsItsCatalogueFigure_data();
    void everyMethodFollowsItsCatalogueFigure();
    void memoryGrowsWithThePoints_data();
    void memoryGrowsWithThePoints();
    void largeShiSweepIsNotOverestimated();
    void largestAllowedRunFitsInHalfTheMemory();
    void heavyMeansLongerThanSevenSeconds();
    void unknownMethodIsTakenAsTheSlowest();
    void pointsCountedAsTheSweepMakesThem();
    void twoSignificantDigits_data();
    void twoSignificantDigits();
};

void EstimatesTest::everyMethodFollowsItsCatalogueFigure_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("points");
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        for (double points : {1e4, 1e6, 1e7})
            QTest::addRow("%s, %g points", method.commandLineName, points)
                << int(method.index) << points;
    }
}

// Within the rounding to two significant digits (5 %), the seconds are
// the catalogue's cost of a point times the points, in both faces.
void EstimatesTest::everyMethodFollowsItsCatalogueFigure()
{
    QFETCH(int, method);
    QFETCH(double, points);
    const double perPoint = shielding::findMethod(method)->secondsPerPoint;
    QVERIFY(std::isfinite(perPoint) && perPoint > 0);
    const SweepRequest request = sweepOf(method, 10, points / 10);
    QCOMPARE(estimatedPointCount(request), points);
    for (EstimateFace face : {EstimateFace::Window, EstimateFace::CommandLine}) {
        const double seconds = estimateRun(request, face).seconds;
        QVERIFY2(std::fabs(seconds / (perPoint * points) - 1) <= 0.05,
                 qPrintable(QStringLiteral("%1 s for %2 points").arg(seconds).arg(points)));
    }
    // The comparison of methods asks for one method's seconds alone.
    QCOMPARE(estimatedSeconds(points, method), perPoint * points);
}

void EstimatesTest::memoryGrowsWithThePoints_data()
{
    QTest::addColumn<int>("face");
    QTest::newRow("window") << int(EstimateFace::Window);
    QTest::newRow("command line") << int(EstimateFace::CommandLine);
}

// What the program holds before a run, then a fixed share per point: ten
// times the points ask ten times the points' share.
void EstimatesTest::memoryGrowsWithThePoints()
{
    QFETCH(int, face);
    const auto megabytes = [face](double points) {
        return estimateRun(sweepOf(shielding::Robinson, 10, points / 10), EstimateFace(face))
            .megabytes;
    };
    const double start = megabytes(10);
    QVERIFY(start > 0);
    const double perMillion = megabytes(1e7) - megabytes(1e6);
    QVERIFY(perMillion > 0);
    QVERIFY2(std::fabs((megabytes(1e8) - megabytes(1e7)) / perMillion - 10) < 1,
             qPrintable(QString::number(megabytes(1e8))));
    // Each point holds at least its own three doubles and its magnetic SE.
    QVERIFY(perMillion / 9 * 1048576 / 1e6 >= 32 * 0.95);
}

// Two million points of Shi's method were said to take 10 000 s and
// 59 102 MB; they take under a minute, and even the window, which keeps a
// 3D surface of them, holds a gigabyte or two.
void EstimatesTest::largeShiSweepIsNotOverestimated()
{
    const RunEstimate estimate =
        estimateRun(sweepOf(shielding::Shi, 10, 200000), EstimateFace::Window);
    QVERIFY2(estimate.seconds < 100, qPrintable(QString::number(estimate.seconds)));
    QVERIFY2(estimate.megabytes > 100 && estimate.megabytes < 3000,
             qPrintable(QString::number(estimate.megabytes)));
}

// The limit of points lets through no run that the window, holding what it
// was measured to hold per point, could not keep in half of the memory (it
// let through 3.5 times as many).
void EstimatesTest::largestAllowedRunFitsInHalfTheMemory()
{
    const double memoryMegabytes =
        double(totalPhysicalMemory().value_or(quint64(1) << 31)) / 1048576.0;
    const double positions = 10;
    const RunEstimate largest =
        estimateRun(sweepOf(shielding::Shi, positions, std::floor(maximumPointCount() / positions)),
                    EstimateFace::Window);
    const RunEstimate empty = estimateRun(sweepOf(shielding::Shi, 0, 0), EstimateFace::Window);
    // Two significant digits of rounding either way.
    QVERIFY2(
        (largest.megabytes - empty.megabytes) <= 0.5 * memoryMegabytes * 1.05,
        qPrintable(QStringLiteral("%1 MB of %2 MB").arg(largest.megabytes).arg(memoryMegabytes)));
    // Nor does it stop far short of that.
    QVERIFY(largest.megabytes > 0.5 * memoryMegabytes * 0.8 ||
            maximumPointCount() * 32 >= double((quint64(1) << 31) - 1) * 0.99);
}

void EstimatesTest::heavyMeansLongerThanSevenSeconds()
{
    const double perPoint = shielding::findMethod(shielding::Vessik)->secondsPerPoint;
    for (const double seconds : {1.0, 6.5, 7.5, 60.0}) {
        const RunEstimate estimate =
            estimateRun(sweepOf(shielding::Vessik, 10, std::round(seconds / perPoint / 10)),
                        EstimateFace::Window);
        QCOMPARE(isHeavy(estimate), seconds > 7);
        QCOMPARE(complexityOf(estimate), estimate.seconds / 10);
    }
}

void EstimatesTest::unknownMethodIsTakenAsTheSlowest()
{
    double slowest = 0;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue())
        slowest = std::max(slowest, method.secondsPerPoint);
    QCOMPARE(estimatedSeconds(1e6, shielding::methodCount), slowest * 1e6);
    QCOMPARE(estimatedSeconds(1e6, -1), slowest * 1e6);
}

// The positions stop short of dVal: pstepVal of them, one more for a
// fractional count; a varied parameter gives one per value.
void EstimatesTest::pointsCountedAsTheSweepMakesThem()
{
    QCOMPARE(estimatedPointCount(sweepOf(shielding::Robinson, 10, 1000)), 10000.0);
    QCOMPARE(estimatedPointCount(sweepOf(shielding::Robinson, 9.5, 1000)), 10000.0);
    QCOMPARE(estimatedPointCount(sweepOf(shielding::Robinson, 10, 999.5)), 10000.0);
    SweepRequest varied = sweepOf(shielding::Robinson, 10, 1000);
    varied.varied = {QStringLiteral("lVal"), {0.01, 0.02, 0.03}};
    QCOMPARE(estimatedPointCount(varied), 3000.0);
}

void EstimatesTest::twoSignificantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("a fast sweep") << 0.000061234 << 0.000061;
    QTest::newRow("seconds") << 14.219 << 14.0;
    QTest::newRow("megabytes") << 59102.0 << 59000.0;
    QTest::newRow("half up") << 0.125 << 0.13;
    QTest::newRow("carry into the next power") << 9.96 << 10.0;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void EstimatesTest::twoSignificantDigits()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(::twoSignificantDigits(value), rounded);
}

QTEST_APPLESS_MAIN(EstimatesTest)
#include "tst_estimates.moc"
