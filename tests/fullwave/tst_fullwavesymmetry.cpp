// Cutting the model along its mirror planes: which planes hold for centred
// and placed apertures and for arrays, and what the cut setup gives the
// solver (the walls, the metal, the mesh lines, the wave's box, the
// probes).
#include <enclosuremodel.h>
#include <fdtdsetup.h>

#include <methodcatalogue.h>

#include <QtTest>
#include <algorithm>
#include <fuzzy.h>

using namespace fullwave;

namespace
{

EnclosureModel modelFor(const shielding::MethodParameters &params, ModelChoice choice)
{
    const ModelOutcome outcome =
        buildEnclosureModel(params, {0.15, 0.2}, {2e8, 6e8, 1e9}, Preset::Coarse, choice);
    if (!outcome.model)
        qFatal("no model: %s", qPrintable(outcome.problem));
    return *outcome.model;
}

bool hasLine(const std::vector<double> &lines, double position)
{
    return std::find(lines.begin(), lines.end(), position) != lines.end();
}

// The metal area of the aperture wall (z = 0 sheets) within x >= x0, y >= y0.
double frontMetalArea(const FdtdSetup &setup, double x0, double y0)
{
    double area = 0.0;
    for (const Box3 &box : setup.metal) {
        if (box.lower[2] != 0.0 || box.upper[2] != 0.0)
            continue;
        const double width = box.upper[0] - std::max(box.lower[0], x0);
        const double height = box.upper[1] - std::max(box.lower[1], y0);
        if (width > 0.0 && height > 0.0)
            area += width * height;
    }
    return area;
}

} // namespace

class FullwaveSymmetryTest : public QObject
{
    Q_OBJECT
private slots:
    void choosesTheMirrorPlanes_data();
    void choosesTheMirrorPlanes();
    void quarterSetupIsTheWholeCut();
    void halfSetupKeepsTheOtherAxisWhole();
    void mirrorPlanesTravelInTheModel();
};

void FullwaveSymmetryTest::choosesTheMirrorPlanes_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("x");    // xVal, m (for the methods that place the aperture)
    QTest::addColumn<double>("y");    // yVal, m
    QTest::addColumn<double>("rows"); // napVal
    QTest::addColumn<double>("columns");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("mirrorX");
    QTest::addColumn<bool>("mirrorY");

    // The default box is 300 x 120 mm: its centre is (0.15, 0.06).
    const int symmetric = int(ModelChoice::Symmetric);
    QTest::newRow("centred slot") << int(shielding::Robinson) << 0.0 << 0.0 << 1.0 << 1.0
                                  << symmetric << true << true;
    QTest::newRow("whole asked for") << int(shielding::Robinson) << 0.0 << 0.0 << 1.0 << 1.0
                                     << int(ModelChoice::Whole) << false << false;
    QTest::newRow("placed at the centre")
        << int(shielding::Vessik) << 0.15 << 0.06 << 1.0 << 1.0 << symmetric << true << true;
    QTest::newRow("off centre, mid-height")
        << int(shielding::Vessik) << 0.1 << 0.06 << 1.0 << 1.0 << symmetric << false << true;
    QTest::newRow("centred across, low")
        << int(shielding::NieWaveguide) << 0.15 << 0.04 << 1.0 << 1.0 << symmetric << true << false;
    QTest::newRow("off centre both ways")
        << int(shielding::Vessik) << 0.1 << 0.04 << 1.0 << 1.0 << symmetric << false << false;
    QTest::newRow("odd array") << int(shielding::Dehkhoda) << 0.0 << 0.0 << 3.0 << 7.0 << symmetric
                               << true << true;
    QTest::newRow("even array") << int(shielding::Ren) << 0.0 << 0.0 << 2.0 << 4.0 << symmetric
                                << true << true;
}

void FullwaveSymmetryTest::choosesTheMirrorPlanes()
{
    QFETCH(int, method);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, rows);
    QFETCH(double, columns);
    QFETCH(int, choice);
    QFETCH(bool, mirrorX);
    QFETCH(bool, mirrorY);
    shielding::MethodParameters params;
    params.funcVal = method;
    params.xVal = x;
    params.yVal = y;
    params.napVal = rows;
    params.mapVal = columns;
    params.lVal = 0.04;
    params.wVal = 0.01;
    params.dhVal = 0.045; // wider than Ren's 40 mm holes
    params.dvVal = 0.02;
    const EnclosureModel model = modelFor(params, ModelChoice(choice));
    QCOMPARE(model.mirrorAtHalfWidth, mirrorX);
    QCOMPARE(model.mirrorAtHalfHeight, mirrorY);

    const FdtdSetup setup = buildFdtdSetup(model);
    QCOMPARE(setup.magneticWallAtLowX, mirrorX);
    QCOMPARE(setup.electricWallAtLowY, mirrorY);
    // Every metal face on a line (the solver drops a sheet off its line),
    // every probe inside the simulated part.
    for (const Box3 &box : setup.metal) {
        for (int axis = 0; axis < 3; ++axis) {
            QVERIFY(hasLine(setup.lines[axis], box.lower[axis]));
            QVERIFY(hasLine(setup.lines[axis], box.upper[axis]));
        }
    }
    // The solver samples E along y half a cell above the line it snaps
    // to, so a probe may sit on the electric wall; beyond the magnetic
    // wall's first line nothing is simulated.
    for (const ProbePoint &probe : setup.probes) {
        QVERIFY(probe.at[0] > setup.lines[0].front());
        QVERIFY(probe.at[1] >= setup.lines[1].front());
        QVERIFY(probe.at[2] > setup.lines[2].front());
    }
}

void FullwaveSymmetryTest::quarterSetupIsTheWholeCut()
{
    shielding::MethodParameters params; // a 300 x 120 x 300 mm box, centred aperture
    const EnclosureModel whole = modelFor(params, ModelChoice::Whole);
    const EnclosureModel quarter = modelFor(params, ModelChoice::Symmetric);
    const FdtdSetup wholeSetup = buildFdtdSetup(whole);
    const FdtdSetup setup = buildFdtdSetup(quarter);
    const double midX = 0.5 * whole.width;
    const double midY = 0.5 * whole.height;
    const std::vector<double> &x = setup.lines[0];
    const std::vector<double> &y = setup.lines[1];

    // The magnetic wall lies halfway between the first two x lines, on the
    // mirror plane; the electric wall on the first y line.
    FUZZY_COMPARE(0.5 * (x[0] + x[1]), midX, 1e-12);
    QCOMPARE(y.front(), midY);
    // The wave's box starts on the walls (it is not injected there) and
    // ends as the whole model's does.
    QCOMPARE(setup.planeWaveBox.lower[0], x.front());
    QCOMPARE(setup.planeWaveBox.lower[1], y.front());
    QCOMPARE(setup.planeWaveBox.lower[2], wholeSetup.planeWaveBox.lower[2]);
    for (int axis = 0; axis < 3; ++axis)
        QCOMPARE(setup.planeWaveBox.upper[axis], wholeSetup.planeWaveBox.upper[axis]);
    // No metal before the first lines, and the wall beyond the mirror
    // planes is a quarter of the whole one, aperture and all.
    for (const Box3 &box : setup.metal) {
        QVERIFY(box.lower[0] >= x.front());
        QVERIFY(box.lower[1] >= y.front());
    }
    FUZZY_COMPARE(frontMetalArea(setup, midX, midY),
                  0.25 * frontMetalArea(wholeSetup, -HUGE_VAL, -HUGE_VAL), 1e-9);
    // The probes: on the simulated side of the magnetic wall, on the
    // electric one, at the same depths.
    QCOMPARE(setup.probes.size(), wholeSetup.probes.size());
    for (std::size_t i = 0; i < setup.probes.size(); ++i) {
        QCOMPARE(setup.probes[i].at[0], x[1]);
        QCOMPARE(setup.probes[i].at[1], midY);
        QCOMPARE(setup.probes[i].at[2], wholeSetup.probes[i].at[2]);
    }
    // The far faces and the depth are the whole model's; the cells across
    // the magnetic wall cost at most a few more time steps.
    QCOMPARE(x.back(), wholeSetup.lines[0].back());
    QCOMPARE(y.back(), wholeSetup.lines[1].back());
    QVERIFY(setup.lines[2] == wholeSetup.lines[2]);
    QVERIFY2(setup.timeSteps <= 1.1 * wholeSetup.timeSteps,
             qPrintable(QStringLiteral("%1 time steps, the whole model %2")
                            .arg(setup.timeSteps)
                            .arg(wholeSetup.timeSteps)));
    // About a quarter of the cells: half the box and one absorbing layer
    // on each cut axis.
    QVERIFY2(
        cellCount(setup) < 0.35 * cellCount(wholeSetup),
        qPrintable(
            QStringLiteral("%1 of %2 cells").arg(cellCount(setup)).arg(cellCount(wholeSetup))));
}

void FullwaveSymmetryTest::halfSetupKeepsTheOtherAxisWhole()
{
    // An aperture off centre across the wall, at mid-height: only the
    // electric wall holds, and x stays as in the whole model.
    shielding::MethodParameters params;
    params.funcVal = shielding::Vessik;
    params.xVal = 0.1;
    params.yVal = 0.06;
    const FdtdSetup whole = buildFdtdSetup(modelFor(params, ModelChoice::Whole));
    const FdtdSetup half = buildFdtdSetup(modelFor(params, ModelChoice::Symmetric));
    QVERIFY(!half.magneticWallAtLowX && half.electricWallAtLowY);
    QVERIFY(half.lines[0] == whole.lines[0]);
    QCOMPARE(half.lines[1].front(), 60.0);
    QCOMPARE(half.planeWaveBox.lower[0], whole.planeWaveBox.lower[0]);
    QCOMPARE(half.probes.front().at[0], 100.0);
    QVERIFY(cellCount(half) < 0.6 * cellCount(whole));
}

void FullwaveSymmetryTest::mirrorPlanesTravelInTheModel()
{
    const EnclosureModel quarter = modelFor(shielding::MethodParameters(), ModelChoice::Symmetric);
    const std::optional<EnclosureModel> back = EnclosureModel::fromJson(quarter.toJson());
    QVERIFY(back);
    QVERIFY(back->mirrorAtHalfWidth && back->mirrorAtHalfHeight);
    // A model the cache or a job folder kept from before the cut existed
    // is the whole box, and keys another cache entry than the cut one.
    QJsonObject old = quarter.toJson();
    old.remove("mirror_half_width");
    old.remove("mirror_half_height");
    const std::optional<EnclosureModel> oldModel = EnclosureModel::fromJson(old);
    QVERIFY(oldModel);
    QVERIFY(!oldModel->mirrorAtHalfWidth && !oldModel->mirrorAtHalfHeight);
    QVERIFY(oldModel->toJson() != quarter.toJson());
}

QTEST_APPLESS_MAIN(FullwaveSymmetryTest)
#include "tst_fullwavesymmetry.moc"
