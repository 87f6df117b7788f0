// One small real case through the solver: a 90 x 60 x 90 mm box with a
// 60 x 30 mm aperture, coarse, a 20 ns record.  It checks that the whole
// chain holds together (the solver accepts the file, keeps every sheet,
// the curves come back on the sweep's grid and agree with the physics
// below the first resonance) and that the second check comes from the
// cache.
#include "waiting.h"

#include <fullwavecheck.h>

#include <dispatch.h>
#include <robinson.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace fullwave;

class FullwaveEndToEndTest : public QObject
{
    Q_OBJECT
private slots:
    void smallBoxRunsAndIsCached();
};

void FullwaveEndToEndTest::smallBoxRunsAndIsCached()
{
    QVERIFY2(!solverExecutable().isEmpty(), qPrintable(solverInstallHint()));
    shielding::MethodParameters params;
    params.funcVal = shielding::Robinson;
    params.aVal = 0.09;
    params.bVal = 0.06;
    params.dVal = 0.09;
    params.lVal = 0.06;
    params.wVal = 0.03;
    const std::vector<double> frequencies{6e8, 1e9, 1.5e9, 2e9};
    ModelOutcome outcome = buildEnclosureModel(params, {0.045}, frequencies, Preset::Coarse);
    QVERIFY2(outcome.model, qPrintable(outcome.problem));
    EnclosureModel model = *outcome.model;
    model.recordSeconds = 20e-9;

    QTemporaryDir cacheDir;
    FullwaveCheck check{ResultCache(cacheDir.path())};
    QSignalSpy estimated(&check, &FullwaveCheck::estimated);
    QSignalSpy finished(&check, &FullwaveCheck::finished);
    QSignalSpy failed(&check, &FullwaveCheck::failed);
    check.start(model, 2);
    QVERIFY(finished.wait(hangMilliseconds) || !failed.isEmpty());
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(estimated.count(), 1);
    QVERIFY(estimated.at(0).at(0).value<RunEstimate>().cells < 200000);

    const FullwaveResult result = finished.at(0).at(0).value<FullwaveResult>();
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(result.frequencies, frequencies);
    // The solver ran the whole record, the step count that was estimated:
    // nothing but the step count ends a run.
    QCOMPARE(result.timeStepsRun, estimated.at(0).at(0).value<RunEstimate>().timeSteps);
    QCOMPARE(result.se.size(), std::size_t(1));
    // Ten periods of 20 ns: valid from 500 MHz, so the whole sweep.
    QVERIFY(result.inValidBand(6e8) && result.inValidBand(2e9));
    // Towards the box's first resonance (2.36 GHz for the closed box, lower
    // with this wide aperture) the aperture lets in more and more: SE falls
    // from a few tens of dB and turns negative close to the resonance.
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        QVERIFY2(std::isfinite(result.se[0][i]) && result.se[0][i] < 60.0,
                 qPrintable(QString::number(result.se[0][i])));
        QVERIFY(!result.atNoiseFloor(0, i));
        if (i > 0)
            QVERIFY(result.se[0][i] < result.se[0][i - 1]);
    }
    QVERIFY(result.se[0][0] > 10.0);
    // The formula's circuit, for a finite box in free space, within 6 dB at
    // 1 GHz.
    shielding::IterationCount iterations = 0;
    const double formula =
        shielding::robinsonSE(iterations, 1e9, params.tVal, params.wVal, params.bVal, params.lVal,
                              params.aVal, params.dVal, 0.045);
    QVERIFY2(
        std::fabs(result.se[0][1] - formula) < 6.0,
        qPrintable(
            QStringLiteral("full-wave %1 dB, formula %2 dB").arg(result.se[0][1]).arg(formula)));

    FullwaveCheck again{ResultCache(cacheDir.path())};
    QSignalSpy cached(&again, &FullwaveCheck::finished);
    again.start(model, 2);
    QVERIFY(cached.wait(hangMilliseconds));
    QCOMPARE(cached.at(0).at(1).toBool(), true);
    QCOMPARE(cached.at(0).at(0).value<FullwaveResult>().se, result.se);
}

QTEST_GUILESS_MAIN(FullwaveEndToEndTest)
#include "tst_fullwaveendtoend.moc"
