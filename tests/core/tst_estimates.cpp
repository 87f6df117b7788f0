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
    void windowMemoryFollowsTheMeasuredFigures_data();
    void windowMemoryFollowsTheMeasuredFigures();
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

// The window's memory against its measured peak resident set with one
// result on its 3D and 2D pages (bench/window/measure-window-memory.sh,
// Shi's method at 11 observation points): within a factor of two from ten
// thousand to ten million points.  It was said to need 700 bytes a point,
// 7.6 GB for 11 million points, from before the surface was drawn coarser.
void EstimatesTest::windowMemoryFollowsTheMeasuredFigures_data()
{
    QTest::addColumn<double>("frequencies");
    QTest::addColumn<double>("measuredMegabytes");
    QTest::newRow("11 000 points") << 1000.0 << 245.0;
    QTest::newRow("99 000 points, the whole surface") << 9000.0 << 326.0;
    QTest::newRow("330 000 points") << 30000.0 << 251.0;
    QTest::newRow("1.1 million points") << 100000.0 << 278.0;
    QTest::newRow("6.6 million points") << 600000.0 << 442.0;
    QTest::newRow("11 million points") << 1000000.0 << 565.0;
}

void EstimatesTest::windowMemoryFollowsTheMeasuredFigures()
{
    QFETCH(double, frequencies);
    QFETCH(double, measuredMegabytes);
    const double estimated =
        estimateRun(sweepOf(shielding::Shi, 11, frequencies), EstimateFace::Window).megabytes;
    QVERIFY2(
        estimated >= measuredMegabytes / 2 && estimated <= measuredMegabytes * 2,
        qPrintable(QStringLiteral("%1 MB, measured %2 MB").arg(estimated).arg(measuredMegabytes)));
}

// The limit of points lets through no run that the window, by its own
// estimate, could not keep in half of the memory.
void EstimatesTest::largestAllowedRunFitsInHalfTheMemory()
{
    const double memoryMegabytes =
        double(totalPhysicalMemory().value_or(quint64(1) << 31)) / 1048576.0;
    const double positions = 10;
    const RunEstimate largest =
        estimateRun(sweepOf(shielding::Shi, positions, std::floor(maximumPointCount() / positions)),
                    EstimateFace::Window);
    QVERIFY2(
        largest.megabytes <= 0.5 * memoryMegabytes,
        qPrintable(QStringLiteral("%1 MB of %2 MB").arg(largest.megabytes).arg(memoryMegabytes)));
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
