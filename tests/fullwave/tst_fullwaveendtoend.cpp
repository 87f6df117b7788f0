// One small real case through the solver: a 90 x 60 x 90 mm box with a
// 60 x 30 mm aperture, coarse, a 20 ns record.  It checks that the whole
// chain holds together (the solver accepts the file, keeps every sheet,
// the curves come back on the sweep's grid and agree with the physics
// below the first resonance) and that the second check comes from the
// cache.
#include "waiting.h"

#include <fullwavecheck.h>
#include <fullwavejob.h>
#include <openemsrun.h>
#include <ringdown.h>

#include <dispatch.h>
#include <robinson.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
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
    void fittedRecordStopsEarlyAndMatchesItsJob();
};

// A box small enough for a solver run of seconds: 90 x 60 x 90 mm with a
// 60 x 30 mm aperture.
static shielding::MethodParameters smallBox()
{
    shielding::MethodParameters params;
    params.funcVal = shielding::Robinson;
    params.aVal = 0.09;
    params.bVal = 0.06;
    params.dVal = 0.09;
    params.lVal = 0.06;
    params.wVal = 0.03;
    return params;
}

void FullwaveEndToEndTest::smallBoxRunsAndIsCached()
{
    QVERIFY2(!solverExecutable().isEmpty(), qPrintable(solverInstallHint()));
    const shielding::MethodParameters params = smallBox();
    const std::vector<double> frequencies{6e8, 1e9, 1.5e9, 2e9};
    ModelOutcome outcome = buildEnclosureModel(params, {0.045}, frequencies, Preset::Coarse);
    QVERIFY2(outcome.model, qPrintable(outcome.problem));
    EnclosureModel model = *outcome.model;
    model.recordSeconds = 20e-9;
    model.record = RecordChoice::Full;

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

// The same small box with a longer record, fitted: the solver stops at a
// checkpoint well before the record's end, the curves say where and with
// what error, they agree with the whole record's, and collecting the job run
// to its end (as on a cluster, where nothing stops the solver) gives the
// same numbers to the last bit.
void FullwaveEndToEndTest::fittedRecordStopsEarlyAndMatchesItsJob()
{
    QVERIFY2(!solverExecutable().isEmpty(), qPrintable(solverInstallHint()));
    const shielding::MethodParameters params = smallBox();
    std::vector<double> frequencies;
    for (double f = 6e8; f <= 2.2e9; f += 2e7)
        frequencies.push_back(f);
    ModelOutcome outcome = buildEnclosureModel(params, {0.045}, frequencies, Preset::Coarse);
    QVERIFY2(outcome.model, qPrintable(outcome.problem));
    EnclosureModel model = *outcome.model;
    QCOMPARE(model.record, RecordChoice::Fitted); // the default
    model.recordSeconds = 40e-9;

    QTemporaryDir cacheDir;
    FullwaveCheck check{ResultCache(cacheDir.path())};
    QSignalSpy finished(&check, &FullwaveCheck::finished);
    QSignalSpy failed(&check, &FullwaveCheck::failed);
    check.start(model, 2);
    QVERIFY(finished.wait(hangMilliseconds) || !failed.isEmpty());
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    const FullwaveResult fitted = finished.at(0).at(0).value<FullwaveResult>();
    QVERIFY2(fitted.isFitted(), "no checkpoint's fit agreed");
    QVERIFY(fitted.fitCheckpointStep < fitted.timeSteps / 2);
    QVERIFY(fitted.timeStepsRun < fitted.timeSteps);
    QVERIFY(fitted.fitChangeDb <= checkpointAgreementDb);
    QVERIFY(fitted.fitResidual <= largestFitResidual);
    QVERIFY(fitted.fitText().contains(QString::number(fitted.fitCheckpointStep)));

    // The job, run to the end of its record by the solver alone.
    QTemporaryDir jobDir;
    RunEstimate estimate;
    QString error;
    QVERIFY2(writeJob(jobDir.path(), model, 2, &estimate, &error), qPrintable(error));
    OpenEmsRun run;
    QSignalSpy ran(&run, &OpenEmsRun::finished);
    run.start(jobDir.path(), 2, estimate.timeSteps, estimate.cells);
    QVERIFY(ran.wait(hangMilliseconds));
    QCOMPARE(ran.at(0).at(0).value<OpenEmsRun::End>(), OpenEmsRun::End::Completed);
    const std::optional<CollectedJob> job = collectJob(jobDir.path(), &error);
    QVERIFY2(job, qPrintable(error));
    QCOMPARE(job->result.fitCheckpointStep, fitted.fitCheckpointStep);
    QCOMPARE(job->result.se, fitted.se);
    QCOMPARE(job->result.sm, fitted.sm);

    // And the whole record's curves of the same job, within the fit's
    // stated error and a margin for the sharp peaks.
    EnclosureModel full = model;
    full.record = RecordChoice::Full;
    QJsonObject manifest = QJsonDocument::fromJson([&] {
                               QFile file(QDir(jobDir.path()).filePath(manifestFileName));
                               file.open(QIODevice::ReadOnly);
                               return file.readAll();
                           }())
                               .object();
    manifest["model"] = full.toJson();
    QFile manifestFile(QDir(jobDir.path()).filePath(manifestFileName));
    QVERIFY(manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifestFile.write(QJsonDocument(manifest).toJson());
    manifestFile.close();
    const std::optional<CollectedJob> whole = collectJob(jobDir.path(), &error);
    QVERIFY2(whole, qPrintable(error));
    QVERIFY(!whole->result.isFitted());
    double sum = 0.0;
    int count = 0;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (!whole->result.inValidBand(frequencies[i]))
            continue;
        sum += std::fabs(whole->result.se[0][i] - fitted.se[0][i]);
        ++count;
    }
    QVERIFY(count > 0);
    qInfo("fitted at step %lld of %lld; mean |difference| to the whole record %.4f dB over %d "
          "frequencies",
          fitted.fitCheckpointStep, fitted.timeSteps, sum / count, count);
    QVERIFY(sum / count < 0.3);
}

QTEST_GUILESS_MAIN(FullwaveEndToEndTest)
#include "tst_fullwaveendtoend.moc"
