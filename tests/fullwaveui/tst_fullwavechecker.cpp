// The window's full-wave check with a stand-in solver on PATH: a result
// drawn and kept with the shown points, the second check from the cache,
// progress and cancel, failures said, and the result saved beside the
// result file and read back with it.
#include "fakesolver.h"
#include "fullwavechecker.h"
#include "waiting.h"

#include <customplotitem.h>
#include <resultfile.h>
#include <sweepcontroller.h>
#include <sweepgrid.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <csignal>
#include <memory>

namespace
{

// A light sweep: 20 frequencies at a few positions.
void calculate(SweepController &controller)
{
    controller.setProperty("nPointsVal", 20.0);
    controller.setProperty("pstepVal", 2.0);
    controller.setProperty("fMinVal", 1e8);
    QSignalSpy finished(&controller, &SweepController::runFinished);
    controller.recalculate();
    QVERIFY(finished.wait(hangMilliseconds));
    QCOMPARE(controller.shown(), ShownResults::Calculation);
}

// Waits until no check runs.
void waitForCheck(FullwaveChecker &checker)
{
    QTRY_VERIFY_WITH_TIMEOUT(!checker.running(), hangMilliseconds);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FullwaveCheckerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void resultIsDrawnAndCached();
    void otherPointsDropTheResult_data();
    void otherPointsDropTheResult();
    void clearTakesTheResultOff();
    void aSnapshotOfACalculationCanBeChecked();
    void cancelStopsTheSolver();
    void closingMidCheckStopsTheSolver();
    void failureIsSaid_data();
    void failureIsSaid();
    void resultTravelsBesideTheResultFile();

private:
    QByteArray m_path;
    std::unique_ptr<QTemporaryDir> m_bin;
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<SweepController> m_controller;
    std::unique_ptr<FullwaveChecker> m_checker;
};

void FullwaveCheckerTest::init()
{
    m_path = qgetenv("PATH");
    m_bin = std::make_unique<QTemporaryDir>();
    m_cache = std::make_unique<QTemporaryDir>();
    qputenv("PATH", m_bin->path().toLocal8Bit() + ':' + m_path);
    m_controller = std::make_unique<SweepController>();
    m_checker = std::make_unique<FullwaveChecker>(*m_controller, m_cache->path());
}

void FullwaveCheckerTest::cleanup()
{
    m_checker.reset();
    m_controller.reset();
    qputenv("PATH", m_path);
}

void FullwaveCheckerTest::resultIsDrawnAndCached()
{
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd::Finishes));
    calculate(*m_controller);
    const QVariantMap estimate = m_checker->estimate(0);
    QVERIFY2(!estimate.contains("problem"), qPrintable(estimate.value("problem").toString()));
    QVERIFY(estimate.value("cells").toDouble() > 0 && estimate.value("timeSteps").toDouble() > 0);
    QVERIFY(m_checker->estimate(1).value("cells").toDouble() > estimate.value("cells").toDouble());

    m_checker->start(0);
    QVERIFY(m_checker->running());
    waitForCheck(*m_checker);
    QVERIFY2(m_checker->failure().isEmpty(), qPrintable(m_checker->failure()));
    QVERIFY(m_checker->hasResult() && !m_checker->fromCache());
    QCOMPARE(m_checker->progress(), 1.0);
    QVERIFY(m_checker->runSeconds() > 0.0);
    const fullwave::FullwaveResult &result = *m_checker->result();
    QCOMPARE(result.positions, sweepGridOf(m_controller->items()).positions);
    for (double se : result.se.front())
        QVERIFY(std::fabs(se - 20.0) < 0.05);

    // Drawn at the 2D page's position with its band, on a chart bound to
    // the controller's curves; taken off without a position.
    CustomPlotItem plot;
    plot.setModel(m_controller->plotCurves());
    m_controller->setSelectedPosition(result.positions.back());
    QStringList keys;
    for (const QVariant &curve : plot.curves())
        keys.append(curve.toMap().value("key").toString());
    QCOMPARE(keys, QStringList({"live", "fullwave"}));
    QCOMPARE(plot.curves().last().toMap().value("points").toInt(), int(result.frequencies.size()));
    const QVariantList band = plot.shadedRanges("fullwaveValid");
    QCOMPARE(band.size(), 1);
    QCOMPARE(band.first().toMap().value("from").toDouble(), result.validLow);
    QCOMPARE(band.first().toMap().value("to").toDouble(), result.validHigh);
    m_controller->setSelectedPosition(qQNaN());
    keys.clear();
    for (const QVariant &curve : plot.curves())
        keys.append(curve.toMap().value("key").toString());
    QCOMPARE(keys, QStringList({"live"}));
    QVERIFY(plot.shadedRanges("fullwaveValid").isEmpty());

    // The same check again: from the cache, the solver not started.
    const double runSeconds = m_checker->runSeconds();
    m_checker->start(0);
    waitForCheck(*m_checker);
    QVERIFY(m_checker->hasResult() && m_checker->fromCache());
    QCOMPARE(m_checker->runSeconds(), runSeconds);
    QCOMPARE(solverStarts(m_bin->path()), 1);
}

void FullwaveCheckerTest::otherPointsDropTheResult_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same calculation again") << "nPointsVal" << 20.0 << true;
    QTest::newRow("other aperture") << "lVal" << 0.05 << false;
    QTest::newRow("other frequencies") << "fMaxVal" << 2e9 << false;
}

void FullwaveCheckerTest::otherPointsDropTheResult()
{
    QFETCH(QString, parameter);
    QFETCH(double, value);
    QFETCH(bool, kept);
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd::Finishes));
    calculate(*m_controller);
    m_checker->start(0);
    waitForCheck(*m_checker);
    QVERIFY(m_checker->hasResult());

    m_controller->setProperty(qPrintable(parameter), value);
    QSignalSpy finished(m_controller.get(), &SweepController::runFinished);
    m_controller->recalculate();
    QVERIFY(finished.wait(hangMilliseconds));
    QCOMPARE(m_checker->hasResult(), kept);
}

// The 3D page's Clear leaves nothing for the 2D page to draw over.
void FullwaveCheckerTest::clearTakesTheResultOff()
{
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd::Finishes));
    calculate(*m_controller);
    m_checker->start(0);
    waitForCheck(*m_checker);
    QVERIFY(m_checker->hasResult());
    QSignalSpy changed(m_checker.get(), &FullwaveChecker::resultChanged);
    m_controller->removeallItems();
    QVERIFY(!m_checker->hasResult());
    QCOMPARE(changed.count(), 1);
}

// A snapshot keeps the parameters of the calculation it holds, which is
// what the check simulates; a difference of snapshots has none.
void FullwaveCheckerTest::aSnapshotOfACalculationCanBeChecked()
{
    calculate(*m_controller);
    m_controller->saveOne();
    m_controller->saveTwo();
    QSignalSpy finished(m_controller.get(), &SweepController::runFinished);
    m_controller->showOne();
    QVERIFY(finished.wait(10000));
    QCOMPARE(m_controller->shown(), ShownResults::SnapshotOne);
    const QVariantMap estimate = m_checker->estimate(0);
    QVERIFY2(!estimate.contains("problem"), qPrintable(estimate.value("problem").toString()));

    m_controller->differenceBetweenSaves();
    QVERIFY(finished.wait(10000));
    QCOMPARE(m_controller->shown(), ShownResults::Difference);
    QVERIFY(m_checker->estimate(0).contains("problem"));
}

void FullwaveCheckerTest::cancelStopsTheSolver()
{
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd::RunsUntilAborted));
    calculate(*m_controller);
    m_checker->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(m_checker->progress() > 0.0, hangMilliseconds);
    QVERIFY(m_checker->secondsLeft() >= 0.0);
    QVERIFY(m_checker->running());
    const pid_t solver = pid_t(fileBytes(pidFile(m_bin->path())).trimmed().toLongLong());
    QVERIFY(solver > 0);

    m_checker->cancel();
    waitForCheck(*m_checker);
    QVERIFY(m_checker->cancelled());
    QVERIFY(m_checker->failure().isEmpty());
    QVERIFY(!m_checker->hasResult());
    QCOMPARE(::kill(solver, 0), -1); // nothing left running
}

// The window closed during a check ends the checker: the solver is stopped
// and waited for before its folder is removed.
void FullwaveCheckerTest::closingMidCheckStopsTheSolver()
{
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd::RunsUntilAborted));
    calculate(*m_controller);
    m_checker->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(m_checker->progress() > 0.0, 10000);
    const pid_t solver = pid_t(fileBytes(pidFile(m_bin->path())).trimmed().toLongLong());
    QVERIFY(solver > 0);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    m_checker.reset();
    if (oldTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemporary);
    QCOMPARE(::kill(solver, 0), -1);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void FullwaveCheckerTest::failureIsSaid_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("solverOnPath");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QString>("said");
    QTest::newRow("solver fails") << int(FakeSolverEnd::Fails) << true << true << "с кодом 3";
    QTest::newRow("no solver") << int(FakeSolverEnd::Fails) << false << true
                               << "apt-get install openems";
    QTest::newRow("nothing calculated")
        << int(FakeSolverEnd::Finishes) << true << false << "сначала выполните расчёт";
}

void FullwaveCheckerTest::failureIsSaid()
{
    QFETCH(int, end);
    QFETCH(bool, solverOnPath);
    QFETCH(bool, calculated);
    QFETCH(QString, said);
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd(end)));
    if (!solverOnPath)
        qputenv("PATH", QByteArray("/nonexistent"));
    QCOMPARE(m_checker->solverInstalled(), solverOnPath);
    if (calculated)
        calculate(*m_controller);
    if (!calculated)
        QVERIFY(m_checker->estimate(0).value("problem").toString().contains(said));

    m_checker->start(0);
    waitForCheck(*m_checker);
    QVERIFY2(m_checker->failure().contains(said), qPrintable(m_checker->failure()));
    QVERIFY(!m_checker->hasResult() && !m_checker->cancelled());
    QCOMPARE(solverStarts(m_bin->path()), end == int(FakeSolverEnd::Fails) && solverOnPath ? 1 : 0);
}

void FullwaveCheckerTest::resultTravelsBesideTheResultFile()
{
    QVERIFY(writeFakeSolver(m_bin->path(), FakeSolverEnd::Finishes));
    calculate(*m_controller);
    m_checker->start(0);
    waitForCheck(*m_checker);
    QVERIFY(m_checker->hasResult());

    QTemporaryDir folder;
    const QString path = folder.filePath("results.txt");
    m_controller->save(path);
    QVERIFY(QFile::exists(FullwaveChecker::sidecarPath(path)));
    // The result file is what it is without the check.
    const QString plain = folder.filePath("plain.txt");
    QString error;
    QVERIFY2(writeResultFile(plain, m_controller->items(), m_controller->locale(), &error),
             qPrintable(error));
    QCOMPARE(fileBytes(path), fileBytes(plain));

    // Another window (an empty cache) reads it back with its points.
    QTemporaryDir otherCache;
    SweepController reader;
    FullwaveChecker readerCheck(reader, otherCache.path());
    QSignalSpy shown(&reader, &SweepController::runFinished);
    reader.load(path);
    QVERIFY(shown.wait(hangMilliseconds));
    QVERIFY(readerCheck.hasResult());
    QCOMPARE(readerCheck.result()->se, m_checker->result()->se);
    QCOMPARE(readerCheck.runSeconds(), m_checker->runSeconds());
    QCOMPARE(readerCheck.result()->validLow, m_checker->result()->validLow);

    // Saved again over it without a full-wave result: the old one goes.
    m_controller->setProperty("lVal", 0.05);
    QSignalSpy recalculated(m_controller.get(), &SweepController::runFinished);
    m_controller->recalculate();
    QVERIFY(recalculated.wait(hangMilliseconds));
    QVERIFY(!m_checker->hasResult());
    m_controller->save(path);
    QVERIFY(!QFile::exists(FullwaveChecker::sidecarPath(path)));
    reader.load(path);
    QVERIFY(shown.wait(hangMilliseconds));
    QVERIFY(!readerCheck.hasResult());
}

QTEST_MAIN(FullwaveCheckerTest)
#include "tst_fullwavechecker.moc"
