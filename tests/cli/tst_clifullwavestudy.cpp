// calyxon-cli's full-wave parameter studies with a stand-in solver: run
// locally a few at a time, stopped by a signal, written as job folders for
// a scheduler and collected, and the bad input each refused with one clear
// line, its exit code and nothing written.
#include "clirunner.h"
#include "fakesolver.h"

#include <fullwavejob.h>
#include <openemsxml.h>
#include <studyfolder.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <smalldisk.h>
#include <waiting.h>

namespace
{

// The default Robinson box, 8 frequencies from 100 MHz at one point.
const QStringList smallStudy{"--set",       "nPointsVal=8", "--set",
                             "fMinVal=1e8", "--vary",       "lVal=0.01:0.03:3"};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> csvLines(const QString &path)
{
    return readAll(path).trimmed().split('\n');
}

// A task folder as a finished run leaves it.
void finishTask(const QString &folder)
{
    QVERIFY(writeSolverOutput(folder, 1));
    QFile log(folder + "/" + fullwave::solverLogFileName);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(finishedLogText(folder));
}

// Runs the program with the stand-in solver first on PATH, its cache and
// its temporary folders in folders of their own.
struct StudyBench {
    QTemporaryDir dir;
    QString bin() const { return dir.filePath("bin"); }
    QString temporary() const { return dir.filePath("tmp"); }

    bool prepare(FakeSolverEnd end)
    {
        return dir.isValid() && QDir().mkpath(bin()) && QDir().mkpath(temporary()) &&
               writeFakeSolver(bin(), end, 1);
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", bin() + ":" + environment.value("PATH"));
        environment.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        environment.insert("TMPDIR", temporary());
        return environment;
    }
    // The solvers' folders left behind (Qt keeps a runtime folder there too).
    QStringList leftInTemporary() const
    {
        return QDir(temporary()).entryList({"calyxon-*"}, QDir::AllEntries | QDir::Hidden);
    }
};

} // namespace

class CliFullwaveStudyTest : public QObject
{
    Q_OBJECT
private slots:
    void localStudyHasAColumnPerValue();
    void signalStopsEverySolver();
    void jobsAreCollectedAsTheLocalStudy();
    void unfinishedTasksAreNamed();
    void studyIsCutAtOneFrequency();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void fullDiskDuringCollectionWritesNothing();
};

void CliFullwaveStudyTest::localStudyHasAColumnPerValue()
{
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::Finishes));
    const QString csv = bench.dir.filePath("study.csv");
    const QString plot = bench.dir.filePath("study.png");
    const QString parameters = bench.dir.filePath("study.json");
    const CommandRun run = runCommand(
        smallStudy + QStringList{"--fullwave", "coarse", "--jobs", "2", "--csv", csv, "--plot",
                                 plot, "--plot-size", "400x300", "--save-params", parameters},
        bench.environment());
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(solverStarts(bench.bin()), 3);
    // Each value's line names the model the solver was given.
    for (const char *value : {"lVal=0.01:", "lVal=0.02:", "lVal=0.03:"})
        QVERIFY2(run.standardOutput.contains(value), run.standardOutput.constData());
    QVERIFY(run.standardOutput.contains("quarter") || run.standardOutput.contains("четверть"));

    const QList<QByteArray> lines = csvLines(csv);
    QCOMPARE(lines.first(), QByteArray("frequency_hz,se_db[lVal=0.01],fullwave_se_db[lVal=0.01],"
                                       "se_db[lVal=0.02],fullwave_se_db[lVal=0.02],"
                                       "se_db[lVal=0.03],fullwave_se_db[lVal=0.03]"));
    QCOMPARE(lines.size(), 9);
    // The stand-in's probes see a tenth of the wave: 20 dB at every value;
    // the formula's SE falls as the slot grows.
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        QCOMPARE(cells.size(), 7);
        for (int column : {2, 4, 6})
            QVERIFY(std::fabs(cells[column].toDouble() - 20.0) < 0.05);
        QVERIFY(cells[1].toDouble() > cells[3].toDouble());
        QVERIFY(cells[3].toDouble() > cells[5].toDouble());
    }
    for (const char *name : {"study.lVal=0.01.png", "study.lVal=0.02.png", "study.lVal=0.03.png"})
        QCOMPARE(QImage(bench.dir.filePath(name)).size(), QSize(400, 300));
    QCOMPARE(bench.leftInTemporary(), QStringList());
    // The set the values were varied from: the study's own frequencies.
    const QJsonObject saved =
        QJsonDocument::fromJson(readAll(parameters)).object().value("parameters").toObject();
    QCOMPARE(saved.value("nPointsVal").toDouble(), 8.0);
    QCOMPARE(saved.value("fMinVal").toDouble(), 1e8);

    // The same study again comes from the cache.
    const CommandRun again = runCommand(
        smallStudy + QStringList{"--fullwave", "coarse", "--csv", csv}, bench.environment());
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(solverStarts(bench.bin()), 3);
}

void CliFullwaveStudyTest::signalStopsEverySolver()
{
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::RunsUntilAborted));
    const QString csv = bench.dir.filePath("study.csv");
    QProcess process;
    process.setProcessEnvironment(bench.environment());
    process.start(CALYXON_CLI,
                  smallStudy + QStringList{"--fullwave", "coarse", "--jobs", "2", "--csv", csv});
    QVERIFY(process.waitForStarted());
    // Two solvers side by side, the third waiting for a free place.
    QTRY_COMPARE_WITH_TIMEOUT(solverStarts(bench.bin()), 2, hangMilliseconds);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(hangMilliseconds));
    QCOMPARE(process.exitCode(), 128 + SIGINT);
    QVERIFY(process.readAllStandardError().contains("every solver was stopped"));
    QCOMPARE(readAll(stoppedFile(bench.bin())).count("stopped"), 2);
    QCOMPARE(solverStarts(bench.bin()), 2);
    QVERIFY(!QFile::exists(csv));
    QCOMPARE(bench.leftInTemporary(), QStringList());
}

// A study written for a scheduler, its tasks finished the way the solver
// leaves them, collected into the same CSV as the local study gives.
void CliFullwaveStudyTest::jobsAreCollectedAsTheLocalStudy()
{
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::Finishes));
    const QString study = bench.dir.filePath("study");
    const CommandRun written =
        runCommand(smallStudy + QStringList{"--fullwave-job", study}, bench.environment());
    QVERIFY2(written.exitCode == 0, written.standardError.constData());
    QVERIFY(written.standardOutput.contains("sbatch"));
    const QByteArray script = readAll(study + "/" + fullwave::studyScriptFileName);
    QVERIFY(script.startsWith("#!/bin/bash\n"));
    QVERIFY(script.contains("\n#SBATCH --array=0-2\n"));
    QVERIFY(script.contains("\n#SBATCH --cpus-per-task="));
    QVERIFY(script.contains("\n#SBATCH --time="));
    QVERIFY(script.contains("openEMS simulation.xml --engine=multithreaded"));
    for (int task = 0; task < 3; ++task) {
        const QString folder = fullwave::studyTaskFolder(study, task);
        QVERIFY(QFile::exists(folder + "/" + fullwave::simulationFileName));
        QVERIFY(QFile::exists(folder + "/" + fullwave::manifestFileName));
        finishTask(folder);
    }

    const QString collected = bench.dir.filePath("collected.csv");
    const CommandRun collect =
        runCommand({"--fullwave-collect", study, "--csv", collected}, bench.environment());
    QVERIFY2(collect.exitCode == 0, collect.standardError.constData());
    const QString local = bench.dir.filePath("local.csv");
    const CommandRun run = runCommand(
        smallStudy + QStringList{"--fullwave", "coarse", "--csv", local}, bench.environment());
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(readAll(collected), readAll(local));
}

void CliFullwaveStudyTest::studyIsCutAtOneFrequency()
{
    // The study's frequencies are 100 MHz + k 112.5 MHz: 662.5 MHz is the
    // one nearest 700 MHz.
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::Finishes));
    const QString whole = bench.dir.filePath("whole.csv");
    const QString cut = bench.dir.filePath("cut.csv");
    const QString plot = bench.dir.filePath("cut.png");
    QCOMPARE(runCommand(smallStudy + QStringList{"--fullwave", "coarse", "--csv", whole},
                        bench.environment())
                 .exitCode,
             0);
    const CommandRun run =
        runCommand(smallStudy + QStringList{"--fullwave", "coarse", "--at-frequency", "7e8",
                                            "--csv", cut, "--plot", plot, "--plot-size", "400x300"},
                   bench.environment());
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QVERIFY2(run.standardOutput.contains("SE against lVal at 662.5 MHz (the computed frequency "
                                         "nearest 700000000 Hz)\n"),
             run.standardOutput.constData());
    // One plot against the parameter, none per value.
    QCOMPARE(QImage(plot).size(), QSize(400, 300));
    QVERIFY(!QFile::exists(bench.dir.filePath("cut.lVal=0.01.png")));

    // One row per value: the row of the whole study's CSV at that
    // frequency, read across.
    QList<QByteArray> row;
    for (const QByteArray &line : csvLines(whole)) {
        if (line.startsWith("662500000,"))
            row = line.split(',');
    }
    QCOMPARE(row.size(), 7);
    const QList<QByteArray> lines = csvLines(cut);
    QCOMPARE(lines.first(), QByteArray("frequency_hz,se_db,fullwave_se_db,lVal"));
    QCOMPARE(lines.size(), 4);
    for (int k = 0; k < 3; ++k) {
        const QList<QByteArray> cells = lines[k + 1].split(',');
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells[0], QByteArray("662500000"));
        QCOMPARE(cells[1], row[1 + 2 * k]);
        QCOMPARE(cells[2], row[2 + 2 * k]);
        QVERIFY(std::fabs(cells[3].toDouble() - 0.01 * (k + 1)) < 1e-12);
    }

    // A study collected from its folder is cut the same way; a single job
    // is no study.
    const QString study = bench.dir.filePath("study");
    QCOMPARE(
        runCommand(smallStudy + QStringList{"--fullwave-job", study}, bench.environment()).exitCode,
        0);
    for (int task = 0; task < 3; ++task)
        finishTask(fullwave::studyTaskFolder(study, task));
    const QString collected = bench.dir.filePath("collected.csv");
    const CommandRun collect =
        runCommand({"--fullwave-collect", study, "--at-frequency", "7e8", "--csv", collected},
                   bench.environment());
    QVERIFY2(collect.exitCode == 0, collect.standardError.constData());
    QCOMPARE(readAll(collected), readAll(cut));
    const CommandRun single = runCommand({"--fullwave-collect", fullwave::studyTaskFolder(study, 0),
                                          "--at-frequency", "7e8", "--csv", collected},
                                         bench.environment());
    QCOMPARE(single.exitCode, 2);
    QVERIFY2(single.standardError.contains("--at-frequency cuts a parameter study; "),
             single.standardError.constData());
}

void CliFullwaveStudyTest::unfinishedTasksAreNamed()
{
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::Finishes));
    const QString study = bench.dir.filePath("study");
    QCOMPARE(
        runCommand(smallStudy + QStringList{"--fullwave-job", study}, bench.environment()).exitCode,
        0);
    const QString csv = bench.dir.filePath("study.csv");
    // Nothing has run yet.
    CommandRun collect = runCommand({"--fullwave-collect", study, "--csv", csv});
    QCOMPARE(collect.exitCode, 1);
    QVERIFY2(collect.standardError.contains("no task of the study"), collect.standardError);
    QVERIFY(!QFile::exists(csv));

    // The first finished, the second crashed (its log has no closing
    // summary), the third has not run.
    finishTask(fullwave::studyTaskFolder(study, 0));
    QVERIFY(writeSolverOutput(fullwave::studyTaskFolder(study, 1), 1));
    QFile log(fullwave::studyTaskFolder(study, 1) + "/" + fullwave::solverLogFileName);
    QVERIFY(log.open(QIODevice::WriteOnly) && log.write("Running FDTD engine...\nKilled\n") > 0);
    log.close();
    collect = runCommand({"--fullwave-collect", study, "--csv", csv});
    QCOMPARE(collect.exitCode, 4);
    const QString told = QString::fromUtf8(collect.standardError);
    QVERIFY2(told.contains("lVal=0.02 (" + fullwave::studyTaskFolder(study, 1) +
                           ") is not collected: ") &&
                 told.contains("stopped before its end"),
             qPrintable(told));
    QVERIFY2(told.contains("lVal=0.03 (" + fullwave::studyTaskFolder(study, 2) + ")"),
             qPrintable(told));
    QVERIFY(told.contains("1 of 3 tasks collected"));
    const QList<QByteArray> lines = csvLines(csv);
    QCOMPARE(lines.first(), QByteArray("frequency_hz,se_db[lVal=0.01],fullwave_se_db[lVal=0.01],"
                                       "se_db[lVal=0.02],se_db[lVal=0.03]"));
}

void CliFullwaveStudyTest::badInputWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QStringList sweep{"--set", "nPointsVal=8", "--csv", "@/v.csv"};
    QTest::newRow("one value") << sweep + QStringList{"--vary", "lVal=0.01:0.02:1", "--fullwave",
                                                      "coarse"}
                               << 2 << "must be a whole number from 2";
    QTest::newRow("a parameter the method does not read")
        << sweep + QStringList{"--method",       "robinson",       "--vary",
                               "xVal=0.1:0.2:3", "--fullwave-job", "@/study"}
        << 2 << "--vary: Выбранный метод не читает параметр «xVal»";
    QTest::newRow("values refused at some points")
        << sweep + QStringList{"--vary", "lVal=0.1:0.4:4", "--fullwave-job", "@/study"} << 2
        << "the rules refuse 2 of 4 values of lVal: lVal=0.3 (lVal: ";
    QTest::newRow("no model") << sweep + QStringList{"--method",       "8",
                                                     "--vary",         "pVal=0.01:0.02:3",
                                                     "--fullwave-job", "@/study"}
                              << 2 << "no full-wave model at pVal=0.01: ";
    QTest::newRow("values the rules refuse together")
        << sweep + QStringList{"--method",           "dehkhoda",       "--vary",
                               "dhVal=0.001:0.03:3", "--fullwave-job", "@/study"}
        << 2 << "the rules refuse 1 of 3 values of dhVal: dhVal=0.001 (";
    QTest::newRow("jobs without a study")
        << sweep + QStringList{"--jobs", "2", "--fullwave", "coarse"} << 2
        << "--jobs runs the full-wave runs of a study side by side";
    QTest::newRow("no number of jobs")
        << sweep + QStringList{"--vary", "lVal=0.01:0.02:2", "--fullwave", "coarse", "--jobs", "0"}
        << 2 << "--jobs: \"0\" is not a whole number from 1 to 64";
    QTest::newRow("vary while collecting")
        << sweep + QStringList{"--vary", "lVal=0.01:0.02:2", "--fullwave-collect", "@/old"} << 2
        << "--fullwave-collect reads the values of a study from its folder";
    QTest::newRow("a cut outside the sweep")
        << sweep + QStringList{"--vary", "lVal=0.01:0.02:2", "--fullwave",
                               "coarse", "--at-frequency",   "2e9"}
        << 2 << "--at-frequency: 2e+09 Hz lies outside the sweep";
    QTest::newRow("a cut of jobs not yet run")
        << sweep + QStringList{"--vary",  "lVal=0.01:0.02:2", "--fullwave-job",
                               "@/study", "--at-frequency",   "5e8"}
        << 2 << "--fullwave-job only writes the study's jobs";
    QTest::newRow("a study of another version")
        << QStringList{"--fullwave-collect", "@/old", "--csv", "@/v.csv"} << 2
        << "is not a full-wave study manifest of this version";
}

void CliFullwaveStudyTest::badInputWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::Finishes));
    // A study folder an older program wrote.
    const QString old = bench.dir.filePath("old");
    QVERIFY(QDir().mkpath(old));
    QFile manifest(old + "/" + fullwave::studyManifestFileName);
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    manifest.write(QJsonDocument(QJsonObject{{"format", "calyxon-fullwave-study"},
                                             {"version", 0},
                                             {"parameter", "lVal"}})
                       .toJson());
    manifest.close();
    arguments.replaceInStrings("@", bench.dir.path());
    const CommandRun run = runCommand(arguments, bench.environment());
    QCOMPARE(run.exitCode, exitCode);
    const QString error = QString::fromUtf8(run.standardError);
    QVERIFY2(error.startsWith("calyxon-cli: ") && error.count('\n') == 1, qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(run.standardOutput, QByteArray());
    QVERIFY(!QFile::exists(bench.dir.filePath("v.csv")));
    QVERIFY(!QFile::exists(bench.dir.filePath("study")));
    QCOMPARE(solverStarts(bench.bin()), 0);
}

void CliFullwaveStudyTest::fullDiskDuringCollectionWritesNothing()
{
    StudyBench bench;
    QVERIFY(bench.prepare(FakeSolverEnd::Finishes));
    const QString study = bench.dir.filePath("study");
    QCOMPARE(
        runCommand(smallStudy + QStringList{"--fullwave-job", study}, bench.environment()).exitCode,
        0);
    for (int task = 0; task < 3; ++task)
        finishTask(fullwave::studyTaskFolder(study, task));
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    QVERIFY(disk.fill(512));
    const CommandRun run =
        runCommand({"--fullwave-collect", study, "--csv", disk.filePath("study.csv"), "--plot",
                    disk.filePath("study.png")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.standardError.contains("No space left on device"), run.standardError);
    QCOMPARE(disk.entries(), QStringList());
}

QTEST_GUILESS_MAIN(CliFullwaveStudyTest)
#include "tst_clifullwavestudy.moc"
