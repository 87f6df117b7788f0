// A curve is the one at the computed position nearest to the one asked for
// (--at, or the row selected on the 3D surface).
#include "curve.h"

#include <QtTest>

namespace
{

// Two frequencies at each of the sweep's positions 0.15, 0.165, ... 0.285,
// accumulated as the sweep does, so that the positions are not round.
SurfacePoints sweepPoints()
{
    SurfacePoints points;
    double x = 0.15;
    for (int position = 0; position < 10; ++position, x += 0.015) {
        points.append({1e6, 100.0 + position, x});
        points.append({2e6, 90.0 + position, x});
    }
    return points;
}

} // namespace

class CurveAtPositionTest : public QObject
{
    Q_OBJECT
private slots:
    void nearestPosition_data();
    void nearestPosition();
    void curveHoldsThatPositionOnly();
};

void CurveAtPositionTest::nearestPosition_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<int>("positionIndex");
    QTest::newRow("below the first") << 0.0 << 0;
    QTest::newRow("just above a position") << 0.2 << 3;   // 0.195
    QTest::newRow("just below a position") << 0.209 << 4; // 0.21
    QTest::newRow("beyond the last") << 5.0 << 9;
    QTest::newRow("round value of a position") << 0.285 << 9;
}

void CurveAtPositionTest::nearestPosition()
{
    QFETCH(double, wanted);
    QFETCH(int, positionIndex);
    const SurfacePoints points = sweepPoints();
    QCOMPARE(::nearestPosition(points, wanted), points[2 * positionIndex].position);
}

void CurveAtPositionTest::curveHoldsThatPositionOnly()
{
    const SurfacePoints points = sweepPoints();
    const Curve curve = curveAtPosition(points, points[6].position);
    QCOMPARE(curve.frequencies, (QVector<double>{1e6, 2e6}));
    QCOMPARE(curve.values, (QVector<double>{103.0, 93.0}));
    QVERIFY(curveAtPosition(points, 0.2).frequencies.isEmpty());
    QCOMPARE(::nearestPosition({}, 0.2), 0.2);
}

QTEST_APPLESS_MAIN(CurveAtPositionTest)
#include "tst_curve.moc"
