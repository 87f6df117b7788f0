// The graded mesher and the FDTD setup built on it: every geometry edge on
// a line (bit for bit), neighbouring cells within the grading ratio, no
// cell wider than lambda/20 at the top frequency, fine cells at the
// apertures.
#include <enclosuremodel.h>
#include <fdtdsetup.h>
#include <mesher.h>

#include <dispatch.h>

#include <constants.h>

#include <QtTest>
#include <algorithm>
#include <fuzzy.h>

using namespace fullwave;

namespace
{

bool hasLine(const std::vector<double> &lines, double position)
{
    return std::find(lines.begin(), lines.end(), position) != lines.end();
}

std::vector<double> sweepFrequencies(double fMin, double fMax, int count)
{
    std::vector<double> frequencies;
    for (int i = 0; i < count; ++i)
        frequencies.push_back(fMin + i * (fMax - fMin) / count);
    return frequencies;
}

EnclosureModel modelFor(const shielding::MethodParameters &params, Preset preset)
{
    const ModelOutcome outcome =
        buildEnclosureModel(params, {params.pVal, params.pVal + 0.05},
                            sweepFrequencies(1e6, 1e9, 50), preset, ModelChoice::Whole);
    if (!outcome.model)
        qFatal("no model: %s", qPrintable(outcome.problem));
    return *outcome.model;
}

} // namespace

class MesherTest : public QObject
{
    Q_OBJECT
private slots:
    void fixedLinesStayExact_data();
    void fixedLinesStayExact();
    void gradingRepairsAbruptNeighbours();
    void setupSnapsEveryMetalFace_data();
    void setupSnapsEveryMetalFace();
    void arrayDecomposesTheFrontWall();
};

void MesherTest::fixedLinesStayExact_data()
{
    QTest::addColumn<QVector<double>>("positions");
    QTest::addColumn<QVector<double>>("sizes");
    QTest::addColumn<double>("maxCell");

    // Values that are not exact in binary, as scaled millimetres are.
    QTest::newRow("box and aperture") << QVector<double>{0.0, 0.3 * 1000, 144.0, 156.0}
                                      << QVector<double>{15.0, 15.0, 2.0, 2.0} << 15.0;
    QTest::newRow("thin wall") << QVector<double>{-1.5, 0.0, 120.0, 121.5}
                               << QVector<double>{15.0, 1.0, 15.0, 15.0} << 10.0;
    QTest::newRow("close edges") << QVector<double>{0.1, 0.1 + 1e-3, 0.7, 50.3}
                                 << QVector<double>{5.0, 5.0, 5.0, 5.0} << 5.0;
    QTest::newRow("one line") << QVector<double>{42.0} << QVector<double>{1.0} << 3.0;
    QTest::newRow("duplicates") << QVector<double>{10.0, 0.0, 10.0, 0.0}
                                << QVector<double>{3.0, 1.0, 0.5, 7.0} << 4.0;
}

void MesherTest::fixedLinesStayExact()
{
    QFETCH(QVector<double>, positions);
    QFETCH(QVector<double>, sizes);
    QFETCH(double, maxCell);
    std::vector<FixedLine> fixed;
    for (int i = 0; i < positions.size(); ++i)
        fixed.push_back({positions[i], sizes[i]});

    const std::vector<double> lines = gradedMeshLines(fixed, maxCell, 1.4);

    QVERIFY(std::is_sorted(lines.begin(), lines.end()));
    QVERIFY(std::adjacent_find(lines.begin(), lines.end()) == lines.end());
    for (double position : positions)
        QVERIFY2(hasLine(lines, position), qPrintable(QString::number(position, 'g', 17)));
    QCOMPARE(lines.front(), *std::min_element(positions.begin(), positions.end()));
    QCOMPARE(lines.back(), *std::max_element(positions.begin(), positions.end()));
    QVERIFY(largestCell(lines) <= maxCell);
    QVERIFY2(largestGradingRatio(lines) <= 1.4 + 1e-12,
             qPrintable(QString::number(largestGradingRatio(lines))));
    // Near each fixed line the cell is no wider than asked.
    for (int i = 0; i < positions.size(); ++i) {
        const auto at = std::find(lines.begin(), lines.end(), positions[i]);
        if (at + 1 != lines.end())
            QVERIFY(*(at + 1) - *at <= std::min(sizes[i], maxCell) * (1.0 + 1e-12));
    }
}

void MesherTest::gradingRepairsAbruptNeighbours()
{
    // A 1 mm cell between two 20 mm gaps: the size function alone would put
    // a 5 mm cell beside it.
    const std::vector<double> lines =
        gradedMeshLines({{0.0, 20.0}, {20.0, 20.0}, {21.0, 20.0}, {41.0, 20.0}}, 20.0, 1.4);
    QVERIFY(largestGradingRatio(lines) <= 1.4 + 1e-12);
    // Grading down to the gap must not run away into ever finer cells.
    QVERIFY(smallestCell(lines) >= 0.25 && smallestCell(lines) <= 1.0);
    QVERIFY(lines.size() < 40);
}

void MesherTest::setupSnapsEveryMetalFace_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("preset");
    QTest::newRow("Robinson coarse") << int(shielding::Robinson) << int(Preset::Coarse);
    QTest::newRow("Robinson fine") << int(shielding::Robinson) << int(Preset::Fine);
    QTest::newRow("Vessik, placed aperture") << int(shielding::Vessik) << int(Preset::Coarse);
    QTest::newRow("Dehkhoda array") << int(shielding::Dehkhoda) << int(Preset::Coarse);
    QTest::newRow("Ren array, fine") << int(shielding::Ren) << int(Preset::Fine);
}

void MesherTest::setupSnapsEveryMetalFace()
{
    QFETCH(int, method);
    QFETCH(int, preset);
    shielding::MethodParameters params;
    params.funcVal = method;
    params.xVal = 0.1; // off centre for the methods that place the aperture
    const EnclosureModel model = modelFor(params, Preset(preset));
    const FdtdSetup setup = buildFdtdSetup(model);

    for (const Box3 &box : setup.metal) {
        for (int axis = 0; axis < 3; ++axis) {
            QVERIFY(hasLine(setup.lines[axis], box.lower[axis]));
            QVERIFY(hasLine(setup.lines[axis], box.upper[axis]));
        }
    }
    const double shortestWavelength = 1000.0 * shielding::speedOfLight / model.highestFrequency();
    double narrowest = HUGE_VAL;
    for (const ApertureRect &r : model.apertures)
        narrowest = std::min({narrowest, r.x1 - r.x0, r.y1 - r.y0});
    const int across = presetSettings(Preset(preset)).cellsAcrossAperture;
    for (int axis = 0; axis < 3; ++axis) {
        QVERIFY(largestGradingRatio(setup.lines[axis]) <= meshGradingLimit + 1e-12);
        QVERIFY(largestCell(setup.lines[axis]) <= shortestWavelength / 20.0 * (1.0 + 1e-12));
    }
    // Cells at the aperture edges and at the aperture wall.
    for (const ApertureRect &r : model.apertures) {
        const std::vector<double> &x = setup.lines[0];
        const auto at = std::find(x.begin(), x.end(), r.x0);
        QVERIFY(*(at + 1) - *at <= narrowest / across * (1.0 + 1e-12));
    }
    const std::vector<double> &z = setup.lines[2];
    const auto wall = std::find(z.begin(), z.end(), 0.0);
    // A thick wall is one cell deep at the aperture.
    QVERIFY(*(wall + 1) - *wall <=
            std::max(narrowest / across, model.wallThickness) * (1.0 + 1e-12));
    // The probes lie inside the box and the box inside the plane wave's.
    QCOMPARE(setup.probes.size(), model.positions.size());
    for (int axis = 0; axis < 3; ++axis) {
        QVERIFY(setup.planeWaveBox.lower[axis] < -model.wallThickness);
        QVERIFY(setup.planeWaveBox.lower[axis] > setup.lines[axis].front());
        QVERIFY(setup.planeWaveBox.upper[axis] < setup.lines[axis].back());
    }
    QVERIFY(setup.timeSteps > 0);
    QVERIFY(cellCount(setup) > 0);
}

void MesherTest::arrayDecomposesTheFrontWall()
{
    // 7 x 3 holes of 12 mm at 20 mm pitch on a 300 x 120 mm wall: the
    // front wall's strips cover exactly the wall minus the holes.
    shielding::MethodParameters params;
    params.funcVal = shielding::Dehkhoda;
    const EnclosureModel model = modelFor(params, Preset::Coarse);
    QCOMPARE(int(model.apertures.size()), 21);
    const FdtdSetup setup = buildFdtdSetup(model);
    double frontArea = 0.0;
    for (const Box3 &box : setup.metal) {
        if (box.lower[2] == 0.0 && box.upper[2] == 0.0)
            frontArea += (box.upper[0] - box.lower[0]) * (box.upper[1] - box.lower[1]);
    }
    FUZZY_COMPARE(frontArea, 300.0 * 120.0 - 21 * 12.0 * 12.0, 1e-6);
}

QTEST_APPLESS_MAIN(MesherTest)
#include "tst_mesher.moc"
