#include "curve.h"
#include "surfacedecimation.h"
#include "surfacemodel.h"
#include "sweepcontroller.h"
#include "sweepgrid.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The coarser grid the 3D surface draws of a large sweep, and the model
// that serves it while the shown result keeps every point.
class SurfaceDecimationTest : public QObject
{
    Q_OBJECT
private slots:
    void largeSweepsFitTheBounds_data();
    void largeSweepsFitTheBounds();
    void smallOrIrregularPointsStayAsTheyAre_data();
    void smallOrIrregularPointsStayAsTheyAre();
    void aNarrowMinimumStaysOnTheSurface_data();
    void aNarrowMinimumStaysOnTheSurface();
    void aCellIsUndefinedOnlyWhenItsWholeBlockIs();
    void theModelServesTheGridWhileTheResultKeepsEveryPoint();
};

namespace
{

// A sweep as the worker lays it out: position by position, each with the
// same ascending frequencies; a smooth SE that differs from point to point.
SurfacePoints sweep(int positions, int frequencies)
{
    SurfacePoints points;
    points.reserve(positions * frequencies);
    for (int p = 0; p < positions; ++p)
        for (int f = 0; f < frequencies; ++f)
            points.append({1e6 + 10.0 * f, 40.0 + 10.0 * std::sin(0.001 * f + 0.1 * p),
                           0.01 + 0.001 * p, 50.0 + 0.5 * std::cos(0.002 * f)});
    return points;
}

} // namespace

void SurfaceDecimationTest::largeSweepsFitTheBounds_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("frequencies");

    QTest::newRow("10 x 100 000 (a Robinson million)") << 10 << 100000;
    QTest::newRow("1000 x 1000") << 1000 << 1000;
    QTest::newRow("200 000 positions x 1") << 200000 << 1;
    QTest::newRow("2 x 60 000") << 2 << 60000;
    QTest::newRow("just over the bound: 100 001 x 1") << 100001 << 1;
}

void SurfaceDecimationTest::largeSweepsFitTheBounds()
{
    QFETCH(int, positions);
    QFETCH(int, frequencies);
    const SurfacePoints points = sweep(positions, frequencies);
    QVERIFY(surfaceIsDecimated(points));

    const SurfacePoints surface = decimatedSurface(points);
    QVERIFY(surface.size() <= maximumSurfacePoints);
    const SweepGrid full = sweepGridOf(points);
    const SweepGrid coarse = sweepGridOf(surface);
    QVERIFY(coarse.complete);
    QVERIFY(int(coarse.frequencies.size()) <= maximumSurfaceColumns);
    QVERIFY(coarse.frequencies.size() <= full.frequencies.size());
    QVERIFY(coarse.positions.size() <= full.positions.size());
    // The first and last rows and columns stay, at the sweep's own values.
    QCOMPARE(coarse.positions.front(), full.positions.front());
    QCOMPARE(coarse.positions.back(), full.positions.back());
    QCOMPARE(coarse.frequencies.front(), full.frequencies.front());
    QCOMPARE(coarse.frequencies.back(), full.frequencies.back());
    for (double position : coarse.positions)
        QVERIFY(std::binary_search(full.positions.cbegin(), full.positions.cend(), position));
    for (double frequency : coarse.frequencies)
        QVERIFY(std::binary_search(full.frequencies.cbegin(), full.frequencies.cend(), frequency));
    // Both SEs stay within the sweep's range.
    const auto seRange = std::minmax_element(
        points.cbegin(), points.cend(),
        [](const SurfacePoint &a, const SurfacePoint &b) { return a.se < b.se; });
    for (const SurfacePoint &cell : surface) {
        QVERIFY(cell.se >= seRange.first->se && cell.se <= seRange.second->se);
        QVERIFY(std::isfinite(cell.sm));
    }
}

void SurfaceDecimationTest::smallOrIrregularPointsStayAsTheyAre_data()
{
    QTest::addColumn<SurfacePoints>("points");

    QTest::newRow("the default sweep") << sweep(10, 1000);
    QTest::newRow("exactly the bound") << sweep(100, 1000);
    SurfacePoints ragged = sweep(10, 20000);
    ragged.removeLast();
    QTest::newRow("not a full grid") << ragged;
    QTest::newRow("nothing") << SurfacePoints();
}

void SurfaceDecimationTest::smallOrIrregularPointsStayAsTheyAre()
{
    QFETCH(SurfacePoints, points);
    QVERIFY(!surfaceIsDecimated(points));
    const SurfacePoints surface = decimatedSurface(points);
    QCOMPARE(surface.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(surface.at(i).frequency, points.at(i).frequency);
        QCOMPARE(surface.at(i).se, points.at(i).se);
        QCOMPARE(surface.at(i).position, points.at(i).position);
    }
}

void SurfaceDecimationTest::aNarrowMinimumStaysOnTheSurface_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("frequencies");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("frequency");

    // Frequencies between the kept columns, and positions between the kept
    // rows.
    QTest::newRow("10 x 100 000, between columns") << 10 << 100000 << 7 << 12345;
    QTest::newRow("1000 x 1000, between rows") << 1000 << 1000 << 503 << 777;
    QTest::newRow("first point") << 10 << 100000 << 0 << 0;
    QTest::newRow("last point") << 10 << 100000 << 9 << 99999;
}

void SurfaceDecimationTest::aNarrowMinimumStaysOnTheSurface()
{
    QFETCH(int, positions);
    QFETCH(int, frequencies);
    QFETCH(int, position);
    QFETCH(int, frequency);
    SurfacePoints points = sweep(positions, frequencies);
    SurfacePoint &dip = points[position * frequencies + frequency];
    dip.se = -30.0;
    dip.sm = -12.0;
    const double dipFrequency = dip.frequency;
    const double dipPosition = dip.position;

    const SurfacePoints surface = decimatedSurface(points);
    const auto lowest =
        std::min_element(surface.cbegin(), surface.cend(),
                         [](const SurfacePoint &a, const SurfacePoint &b) { return a.se < b.se; });
    QCOMPARE(lowest->se, -30.0);
    QCOMPARE(lowest->sm, -12.0);
    // Drawn at the kept row and column nearest to it.
    const SweepGrid coarse = sweepGridOf(surface);
    const double frequencyStep = coarse.frequencies.at(1) - coarse.frequencies.at(0);
    QVERIFY(std::abs(lowest->frequency - dipFrequency) <= frequencyStep / 2 + 10.0);
    const double positionStep =
        coarse.positions.size() > 1 ? coarse.positions.at(1) - coarse.positions.at(0) : 0.0;
    QVERIFY(std::abs(lowest->position - dipPosition) <= positionStep / 2 + 0.001);
}

void SurfaceDecimationTest::aCellIsUndefinedOnlyWhenItsWholeBlockIs()
{
    // A data file's points have no magnetic SE, and an SE may be undefined.
    SurfacePoints points = sweep(2, 100000);
    for (SurfacePoint &point : points)
        point.sm = qQNaN();
    points[0].se = qQNaN();
    const SurfacePoints surface = decimatedSurface(points);
    QVERIFY(!std::isnan(surface.first().se));
    for (const SurfacePoint &cell : surface)
        QVERIFY(std::isnan(cell.sm));
}

void SurfaceDecimationTest::theModelServesTheGridWhileTheResultKeepsEveryPoint()
{
    SweepController list;
    SurfaceModel model;
    model.setList(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    const SurfacePoints points = sweep(10, 100000);
    list.updateGUI(points);
    QCOMPARE(resets.count(), 1);
    QVERIFY(model.decimated());
    QVERIFY(model.rowCount() <= maximumSurfacePoints);
    QCOMPARE(model.rowCount(), decimatedSurface(points).size());
    const QModelIndex last = model.index(model.rowCount() - 1, 0);
    QCOMPARE(model.data(last, SurfaceModel::XRole).toDouble(), points.last().frequency);
    QCOMPARE(model.data(last, SurfaceModel::ZRole).toDouble(), points.last().position);
    // The cells are summaries: not edited one by one.
    QVERIFY(!model.setData(model.index(0, 0), 1.0, SurfaceModel::YRole));

    // The result keeps every point: the 2D cut at a position has all its
    // frequencies.
    QCOMPARE(list.results()->points().size(), points.size());
    QCOMPARE(
        curveAtPosition(list.results()->points(), points.at(300000).position).frequencies.size(),
        100000);

    // A small delivery is served point by point again.
    list.updateGUI(sweep(10, 1000));
    QVERIFY(!model.decimated());
    QCOMPARE(model.rowCount(), 10000);
    QVERIFY(model.setData(model.index(0, 0), 1.0, SurfaceModel::YRole));
}

QTEST_GUILESS_MAIN(SurfaceDecimationTest)
#include "tst_surfacedecimation.moc"
