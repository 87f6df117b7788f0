// The solver process as the run drives it, with a stand-in solver script:
// progress from the statistics file, cancel through the ABORT file, a
// failure when the solver reports dropped geometry or a bad exit, and the
// install hint when there is no solver at all.
#include <fullwavejob.h>
#include <openemsrun.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace fullwave;

namespace
{

// Writes a shell script named openEMS into `bin`.
void writeSolver(const QString &bin, const QByteArray &body)
{
    QFile script(bin + "/openEMS");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body);
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class OpenEmsRunTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void endsAsTheSolverDoes_data();
    void endsAsTheSolverDoes();
    void failureQuotesTheEndOfTheLog();
    void cancelStopsTheSolver();
    void missingSolverSaysHowToInstallIt();

private:
    QByteArray m_path;
    std::unique_ptr<QTemporaryDir> m_bin;
    std::unique_ptr<QTemporaryDir> m_job;
};

void OpenEmsRunTest::init()
{
    m_path = qgetenv("PATH");
    m_bin = std::make_unique<QTemporaryDir>();
    m_job = std::make_unique<QTemporaryDir>();
    qputenv("PATH", m_bin->path().toLocal8Bit() + ':' + m_path);
}

void OpenEmsRunTest::cleanup()
{
    qputenv("PATH", m_path);
}

void OpenEmsRunTest::endsAsTheSolverDoes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("end");
    QTest::newRow("completed") << QByteArray(
                                      "printf '%%\\n1 500 1e6 0\\n' > openEMS_run_stats.txt\n"
                                      "echo done\n")
                               << int(OpenEmsRun::End::Completed);
    QTest::newRow("dropped geometry")
        << QByteArray("echo 'Warning: Unused primitive (type: Box) detected in property: x!'\n")
        << int(OpenEmsRun::End::Failed);
    QTest::newRow("bad exit") << QByteArray("echo 'Error File-Loading failed'\nexit 255\n")
                              << int(OpenEmsRun::End::Failed);
}

void OpenEmsRunTest::endsAsTheSolverDoes()
{
    QFETCH(QByteArray, script);
    QFETCH(int, end);
    writeSolver(m_bin->path(), script);
    OpenEmsRun run;
    QSignalSpy finished(&run, &OpenEmsRun::finished);
    run.start(m_job->path(), 1, 1000, 100);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(finished.at(0).at(0).value<OpenEmsRun::End>()), end);
    // The solver's output is kept in the folder's log.
    QFile log(m_job->filePath(solverLogFileName));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(!log.readAll().isEmpty());
}

// The run's folder goes with the check, so the message carries the log's
// last lines instead of pointing to a file that will be gone.
void OpenEmsRunTest::failureQuotesTheEndOfTheLog()
{
    writeSolver(m_bin->path(), "echo 'Read simulation.xml'\necho\n"
                               "echo 'Error File-Loading failed'\nexit 255\n");
    OpenEmsRun run;
    QSignalSpy finished(&run, &OpenEmsRun::finished);
    run.start(m_job->path(), 1, 1000, 100);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<OpenEmsRun::End>(), OpenEmsRun::End::Failed);
    const QString message = finished.at(0).at(1).toString();
    QVERIFY2(message.contains("255") &&
                 message.contains("Read simulation.xml / Error File-Loading failed"),
             qPrintable(message));
    QVERIFY2(!message.contains(m_job->path()), qPrintable(message));
}

void OpenEmsRunTest::cancelStopsTheSolver()
{
    // Reports a step a second until an ABORT file appears, as the solver does.
    writeSolver(m_bin->path(), "step=0\n"
                               "while [ ! -e ABORT ]; do\n"
                               "  step=$((step+100)); printf '%%\\n1 %s 2000 0\\n' $step > "
                               "openEMS_run_stats.txt; sleep 0.2\n"
                               "done\n");
    OpenEmsRun run;
    QSignalSpy progressed(&run, &OpenEmsRun::progressed);
    QSignalSpy finished(&run, &OpenEmsRun::finished);
    run.start(m_job->path(), 1, 1000, 10);
    QVERIFY(progressed.wait(10000));
    const double fraction = progressed.last().at(0).toDouble();
    QVERIFY(fraction > 0.0 && fraction <= 1.0);
    // 10 cells at 2000 cells/s: 1/200 s per step.
    QVERIFY(progressed.last().at(1).toDouble() >= 0.0);
    QVERIFY(run.isRunning());
    run.cancel();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<OpenEmsRun::End>(), OpenEmsRun::End::Cancelled);
    QVERIFY(!run.isRunning());
}

void OpenEmsRunTest::missingSolverSaysHowToInstallIt()
{
    qputenv("PATH", m_bin->path().toLocal8Bit()); // holds no solver
    QVERIFY(solverExecutable().isEmpty());
    OpenEmsRun run;
    QSignalSpy finished(&run, &OpenEmsRun::finished);
    run.start(m_job->path(), 1, 1000, 100);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).value<OpenEmsRun::End>(), OpenEmsRun::End::Failed);
    QVERIFY(finished.at(0).at(1).toString().contains("apt-get install openems"));
}

QTEST_GUILESS_MAIN(OpenEmsRunTest)
#include "tst_openemsrun.moc"
