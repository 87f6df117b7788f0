// The magnetic SE of a cut model against the whole box's, through the
// solver: a 90 x 60 x 90 mm box with a 60 x 30 mm centred aperture, coarse,
// a 20 ns record, once whole and once as the quarter the mirror planes
// allow.  The field at a point does not depend on which part of the box the
// solver simulates, so the two curves must agree; a probe on the quarter
// model's electric wall read no H at all.
#include "waiting.h"

#include <fdtdsetup.h>
#include <fullwavecheck.h>
#include <timesignal.h>

#include <dispatch.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace fullwave;

namespace
{

EnclosureModel smallBox(ModelChoice choice)
{
    shielding::MethodParameters params;
    params.funcVal = shielding::Robinson;
    params.aVal = 0.09;
    params.bVal = 0.06;
    params.dVal = 0.09;
    params.lVal = 0.06;
    params.wVal = 0.03;
    const ModelOutcome outcome =
        buildEnclosureModel(params, {0.045}, {6e8, 1e9, 1.5e9, 2e9}, Preset::Coarse, choice);
    if (!outcome.model)
        qFatal("no model: %s", qPrintable(outcome.problem));
    EnclosureModel model = *outcome.model;
    model.recordSeconds = 20e-9;
    return model;
}

FullwaveResult simulated(const EnclosureModel &model)
{
    QTemporaryDir cacheDir;
    FullwaveCheck check{ResultCache(cacheDir.path())};
    QSignalSpy finished(&check, &FullwaveCheck::finished);
    QSignalSpy failed(&check, &FullwaveCheck::failed);
    check.start(model, 2);
    if (!finished.wait(hangMilliseconds) && failed.isEmpty())
        qFatal("the check did not end");
    if (!failed.isEmpty())
        qFatal("the check failed: %s", qPrintable(failed.at(0).at(0).toString()));
    return finished.at(0).at(0).value<FullwaveResult>();
}

} // namespace

class FullwaveMagneticTest : public QObject
{
    Q_OBJECT
private slots:
    void magneticProbeLeavesTheElectricWall();
    void silentProbeIsRefused();
    void quarterAndWholeAgree();
};

// The solver reads an H probe at the lower corner of the cell it falls in,
// and nothing on an axis's first line.
void FullwaveMagneticTest::magneticProbeLeavesTheElectricWall()
{
    for (ModelChoice choice : {ModelChoice::Symmetric, ModelChoice::Whole}) {
        const FdtdSetup setup = buildFdtdSetup(smallBox(choice));
        QCOMPARE(setup.electricWallAtLowY, choice == ModelChoice::Symmetric);
        for (const ProbePoint &probe : setup.probes) {
            for (int axis = 0; axis < 3; ++axis) {
                const std::vector<double> &lines = setup.lines[axis];
                const auto above =
                    std::upper_bound(lines.begin(), lines.end(), probe.magneticAt[axis]);
                QVERIFY(above != lines.begin() && above != lines.end());
                // At the centre of a cell: no doubt which one.
                QCOMPARE(probe.magneticAt[axis], 0.5 * (*(above - 1) + *above));
                const std::size_t node = std::size_t(above - lines.begin()) - 1;
                // The solver snaps the E probe to the nearest line.
                const std::size_t electricNode = nearestLineIndex(lines, probe.at[axis]);
                // The electric wall's line (the quarter's y) gives way to the
                // first line inside; elsewhere H is read where E is.
                QCOMPARE(node, std::max<std::size_t>(electricNode, 1));
                QVERIFY(node >= 1);
            }
        }
        if (choice == ModelChoice::Symmetric)
            QCOMPARE(setup.probes.front().at[1], setup.lines[1].front());
    }
}

void FullwaveMagneticTest::silentProbeIsRefused()
{
    TimeSignal silent{{0.0, 1e-12, 2e-12}, {0.0, 0.0, 0.0}, std::nullopt};
    QVERIFY(noFieldProblem(silent, QStringLiteral("hprobe_0")).contains("hprobe_0"));
    TimeSignal live{{0.0, 1e-12, 2e-12}, {0.0, 1e-9, 0.0}, std::nullopt};
    QVERIFY(noFieldProblem(live, QStringLiteral("hprobe_0")).isEmpty());
}

void FullwaveMagneticTest::quarterAndWholeAgree()
{
    QVERIFY2(!solverExecutable().isEmpty(), qPrintable(solverInstallHint()));
    const FullwaveResult quarter = simulated(smallBox(ModelChoice::Symmetric));
    const FullwaveResult whole = simulated(smallBox(ModelChoice::Whole));
    QVERIFY(quarter.hasMagnetic() && whole.hasMagnetic());
    for (std::size_t i = 0; i < quarter.frequencies.size(); ++i) {
        const QString figures = QStringLiteral("%1 Hz: SE_H %2 dB (quarter), %3 dB (whole)")
                                    .arg(quarter.frequencies[i])
                                    .arg(quarter.sm[0][i])
                                    .arg(whole.sm[0][i]);
        QVERIFY2(std::isfinite(quarter.sm[0][i]), qPrintable(figures));
        QVERIFY2(std::fabs(quarter.sm[0][i] - whole.sm[0][i]) <= 0.5, qPrintable(figures));
        qInfo("%s", qPrintable(figures));
    }
}

QTEST_GUILESS_MAIN(FullwaveMagneticTest)
#include "tst_fullwavemagnetic.moc"
