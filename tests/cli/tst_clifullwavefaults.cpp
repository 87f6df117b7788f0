// calyxon-cli's full-wave side attacked: signals during a solver run, cache
// entries that do not fit their model, job folders reused or damaged, a
// full disk under a job, a failing solver.  The solver is a stand-in
// script on PATH that notes its start, its process id and being stopped.
#include "clirunner.h"
#include "fakesolver.h"
#include "smalldisk.h"

#include <enclosuremodel.h>
#include <fdtdsetup.h>
#include <fullwavejob.h>
#include <openemsxml.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace
{

const QStringList smallSweep{"--set",      "nPointsVal=20", "--set",
                             "pstepVal=2", "--set",         "fMinVal=1e8"};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Running, and not a zombie left for a parent that never reaps.
bool processRuns(qint64 pid)
{
    const QByteArray stat = fileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const int state = stat.lastIndexOf(')') + 2;
    return state > 1 && state < stat.size() && stat[state] != 'Z';
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// The stand-in solver first on PATH, the cache and the temporary folders
// in folders of the test's own.
QProcessEnvironment environmentWith(const QString &bin, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", bin + ':' + environment.value("PATH"));
    environment.insert("XDG_CACHE_HOME", home + "/cache");
    environment.insert("TMPDIR", home + "/tmp");
    QDir().mkpath(home + "/tmp");
    return environment;
}

// The single cache entry under `home`.
QString cacheEntry(const QString &home)
{
    QDirIterator it(home + "/cache", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QJsonArray column(const QJsonArray &table, int count)
{
    QJsonArray rows;
    for (const QJsonValue &row : table) {
        QJsonArray cut;
        for (int i = 0; i < count; ++i)
            cut.append(row.toArray().at(i));
        rows.append(cut);
    }
    return rows;
}

// A parameter file with one value changed.
QByteArray withParameter(const QByteArray &file, const QString &name, double value)
{
    QJsonObject document = QJsonDocument::fromJson(file).object();
    QJsonObject parameters = document.value("parameters").toObject();
    parameters.insert(name, value);
    document.insert("parameters", parameters);
    return QJsonDocument(document).toJson();
}

// A finished job in `folder` as the stand-in solver leaves it.
void finishJob(const QString &folder)
{
    QVERIFY(writeSolverOutput(folder, 2));
    QVERIFY(writeBytes(folder + "/" + fullwave::solverLogFileName, finishedLogText(folder)));
}

QString probe(const QString &job, int index)
{
    return job + "/" + fullwave::probeFileName(index);
}

// Rewrites the lines of a solver output file after its comment lines.
void rewriteSamples(const QString &path,
                    const std::function<QByteArray(int, const QByteArray &)> &change)
{
    QList<QByteArray> lines = fileBytes(path).split('\n');
    int sample = 0;
    for (QByteArray &line : lines) {
        if (!line.isEmpty() && !line.startsWith('%'))
            line = change(sample++, line);
    }
    QVERIFY(writeBytes(path, lines.join('\n')));
}

// The "% start-coordinates" line the solver writes for probe `index` of
// the job in `job`, as it writes it: in metres, six digits, on a mesh line
// of the cell that holds the probe (the one below it, or the one above),
// or along x `further` lines past the one above.
QByteArray coordinatesHeader(const QString &job, int index, bool above, int further = 0)
{
    const QJsonObject manifest =
        QJsonDocument::fromJson(fileBytes(job + "/" + fullwave::manifestFileName)).object();
    const auto model = fullwave::EnclosureModel::fromJson(manifest.value("model").toObject());
    if (!model)
        return QByteArray();
    const fullwave::FdtdSetup setup = fullwave::buildFdtdSetup(*model);
    QStringList metres;
    for (int axis = 0; axis < 3; ++axis) {
        const std::vector<double> &lines = setup.lines[axis];
        const double at = setup.probes[index].at[axis];
        const auto upper = std::lower_bound(lines.cbegin(), lines.cend(), at);
        auto line = above || *upper == at ? upper : upper - 1;
        if (axis == 0)
            line += further;
        metres.append(QString::number(*line * 1e-3, 'g', 6));
    }
    return "% time-domain electric field probe by openEMS v0.0.35\n% start-coordinates: (" +
           metres.join(',').toLatin1() + ") m -> [1,2,3]\n% stop-coordinates: (" +
           metres.join(',').toLatin1() + ") m -> [1,2,3]\n";
}

} // namespace

class CliFullwaveFaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void signalStopsTheSolver_data();
    void signalStopsTheSolver();
    void solverFailureQuotesItsLog();
    void abandonedRunFoldersAreRemovedAtStart();
    void damagedCacheEntryIsRecomputed_data();
    void damagedCacheEntryIsRecomputed();
    void usedJobFolderIsRefused();
    void damagedJobIsRefused_data();
    void damagedJobIsRefused();
    void collectWithOtherParametersIsRefused_data();
    void collectWithOtherParametersIsRefused();
    void fullDiskLeavesNoHalfJob();
};

void CliFullwaveFaultsTest::signalStopsTheSolver_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    // Both end the program when not caught: the solver died, its folder
    // stayed.
    QTest::newRow("SIGQUIT") << SIGQUIT;
    QTest::newRow("SIGUSR1") << SIGUSR1;
    // Nothing can be done on SIGKILL but the system's end of the child.
    QTest::newRow("SIGKILL") << SIGKILL;
}

// A scheduler or `kill` signals only the command; its solver went on alone
// on every core, its folder left behind.
void CliFullwaveFaultsTest::signalStopsTheSolver()
{
    QFETCH(int, signal);
    QTemporaryDir bin, home;
    QVERIFY(writeFakeSolver(bin.path(), FakeSolverEnd::RunsUntilAborted));
    QProcess command;
    command.setProcessEnvironment(environmentWith(bin.path(), home.path()));
    command.start(CALYXON_CLI, QStringList{"--fullwave", "coarse", "--quiet", "--csv",
                                           home.filePath("out.csv")} +
                                   smallSweep);
    QTRY_VERIFY_WITH_TIMEOUT(!fileBytes(pidFile(bin.path())).isEmpty(), 60000);
    const qint64 solver = fileBytes(pidFile(bin.path())).trimmed().toLongLong();
    QVERIFY(processRuns(solver));

    QCOMPARE(::kill(pid_t(command.processId()), signal), 0);
    QVERIFY(command.waitForFinished(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(solver), 20000);
    QVERIFY(!QFile::exists(home.filePath("out.csv")));
    if (signal == SIGKILL) {
        QCOMPARE(command.exitStatus(), QProcess::CrashExit);
        return;
    }
    QCOMPARE(command.exitStatus(), QProcess::NormalExit);
    QCOMPARE(command.exitCode(), 128 + signal);
    QCOMPARE(fileBytes(stoppedFile(bin.path())), QByteArray("stopped\n"));
    QCOMPARE(entries(home.filePath("tmp")), QStringList());
    QVERIFY2(command.readAllStandardError().contains("stopped by SIG"),
             command.readAllStandardError());
}

// The run's folder is gone with the check: the message carries the end of
// the solver's log instead of its path.
void CliFullwaveFaultsTest::solverFailureQuotesItsLog()
{
    QTemporaryDir bin, home;
    QVERIFY(writeFakeSolver(bin.path(), FakeSolverEnd::Fails));
    const CommandRun run = runCommand(QStringList{"--fullwave", "coarse", "--quiet"} + smallSweep,
                                      environmentWith(bin.path(), home.path()));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.standardError.contains("Error File-Loading failed"), run.standardError);
    QCOMPARE(entries(home.filePath("tmp")), QStringList());
}

// After a SIGKILL nothing can clean up: the next run removes the folders
// whose process is gone, and nothing else.
void CliFullwaveFaultsTest::abandonedRunFoldersAreRemovedAtStart()
{
    QTemporaryDir bin, home, outside;
    QVERIFY(writeFakeSolver(bin.path(), FakeSolverEnd::Finishes));
    const QProcessEnvironment environment = environmentWith(bin.path(), home.path());
    const QDir tmp(home.filePath("tmp"));
    // A process that has ended: its number is free.
    QProcess ended;
    ended.start("sleep", QStringList{"0.1"});
    QVERIFY(ended.waitForStarted());
    const QString gone = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    const QString live = QString::number(QCoreApplication::applicationPid());
    QVERIFY(tmp.mkpath("calyxon-" + gone + "-AbCdEf/sub"));
    QVERIFY(writeBytes(tmp.filePath("calyxon-" + gone + "-AbCdEf/sub/probe_0"), "0 0 0 0\n"));
    QVERIFY(tmp.mkpath("calyxon-" + live + "-GhIjKl"));
    QVERIFY(tmp.mkpath("calyxon-MnOpQr"));
    // A link in a run folder's name, and one inside an abandoned folder,
    // lead to files that must stay.
    QVERIFY(writeBytes(outside.filePath("keep"), "keep"));
    QVERIFY(QFile::link(outside.path(), tmp.filePath("calyxon-" + gone + "-StUvWx")));
    QVERIFY(QFile::link(outside.path(), tmp.filePath("calyxon-" + gone + "-AbCdEf/link")));

    const QStringList arguments =
        QStringList{"--fullwave", "coarse", "--quiet", "--csv", home.filePath("out.csv")} +
        smallSweep;
    const CommandRun run = runCommand(arguments, environment);
    QVERIFY2(run.exitCode == 0, run.standardError);
    QStringList left = entries(tmp.path()),
                kept{"calyxon-" + live + "-GhIjKl", "calyxon-" + gone + "-StUvWx",
                     "calyxon-MnOpQr"};
    left.sort();
    kept.sort();
    QVERIFY2(left == kept, qPrintable(left.join(QLatin1Char(' '))));
    QCOMPARE(fileBytes(outside.filePath("keep")), QByteArray("keep"));
}

void CliFullwaveFaultsTest::damagedCacheEntryIsRecomputed_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fewer frequencies") << "frequencies"
                                       << "other frequencies";
    QTest::newRow("other positions") << "positions"
                                     << "other frequencies or observation points";
    QTest::newRow("a word among the values") << "word"
                                             << "not a full-wave record";
    QTest::newRow("NaN stored as null") << "null"
                                        << "not a full-wave record";
    QTest::newRow("not JSON") << "garbage"
                              << "not a full-wave record";
    // Each of these was used silently.
    QTest::newRow("valid band swapped") << "swapped band"
                                        << "its valid band runs from ";
    QTest::newRow("negative step count") << "negative steps"
                                         << "step counts or its run time are out of range";
    // The new result was written into the pipe, which waited for a reader
    // forever, deaf to SIGINT, SIGTERM and SIGHUP.
    QTest::newRow("pipe in the entry's place") << "fifo"
                                               << "not a regular file";
}

// An entry of another grid was read past its end (a crash in the CSV
// writer) or drawn as this run's curve.
void CliFullwaveFaultsTest::damagedCacheEntryIsRecomputed()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QTemporaryDir bin, home;
    QVERIFY(writeFakeSolver(bin.path(), FakeSolverEnd::Finishes));
    const QProcessEnvironment environment = environmentWith(bin.path(), home.path());
    const QString csv = home.filePath("out.csv");
    const QStringList arguments = QStringList{"--fullwave", "coarse", "--csv", csv} + smallSweep;
    QCOMPARE(runCommand(arguments, environment).exitCode, 0);
    QCOMPARE(solverStarts(bin.path()), 1);

    const QString entry = cacheEntry(home.path());
    QVERIFY(!entry.isEmpty());
    QJsonObject record = QJsonDocument::fromJson(fileBytes(entry)).object();
    QByteArray damaged;
    if (damage == "frequencies") {
        record["frequencies_hz"] = QJsonArray{1e8, 2e8};
        record["se_db"] = column(record["se_db"].toArray(), 2);
        record["noise_floor_db"] = column(record["noise_floor_db"].toArray(), 2);
    } else if (damage == "positions") {
        QJsonArray positions;
        for (const QJsonValue &x : record["positions_m"].toArray())
            positions.append(x.toDouble() + 0.01);
        record["positions_m"] = positions;
    } else if (damage == "word" || damage == "null") {
        QJsonArray table = record["se_db"].toArray();
        QJsonArray row = table[0].toArray();
        row[0] = damage == "word" ? QJsonValue("twenty") : QJsonValue(QJsonValue::Null);
        table[0] = row;
        record["se_db"] = table;
    } else if (damage == "swapped band") {
        const QJsonValue low = record["valid_low_hz"];
        record["valid_low_hz"] = record["valid_high_hz"];
        record["valid_high_hz"] = low;
    } else if (damage == "negative steps") {
        record["time_steps"] = -5;
    } else if (damage != "fifo") {
        damaged = "{\"frequencies_hz\": [1e8, ";
    }
    if (damage == "fifo") {
        QVERIFY(QFile::remove(entry));
        QVERIFY(::mkfifo(QFile::encodeName(entry).constData(), 0600) == 0);
    } else {
        if (damaged.isEmpty())
            damaged = QJsonDocument(record).toJson();
        QVERIFY(writeBytes(entry, damaged));
    }

    RunBounds bounds;
    bounds.seconds = 60;
    const CommandRun again = runCommandsBounded({arguments}, bounds, environment)[0];
    QCOMPARE(again.exitCode, 0);
    // The message names the entry (it named none: "the cached full-wave
    // result  is not used").
    QVERIFY2(again.standardError.contains("the cached full-wave result " + entry.toUtf8() +
                                          " is not used: ") &&
                 again.standardError.contains(reason.toUtf8()),
             again.standardError);
    QCOMPARE(solverStarts(bin.path()), 2);
    const QList<QByteArray> lines = fileBytes(csv).trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 2 * 20);
    for (const QByteArray &line : lines.mid(1))
        QVERIFY2(std::fabs(line.split(',').value(3).toDouble() - 20.0) < 0.05, line);
}

// A job written over an earlier run's folder was collected with the old
// probes against the new manifest: another aperture's curve, marked valid.
void CliFullwaveFaultsTest::usedJobFolderIsRefused()
{
    QTemporaryDir dir;
    const QString job = dir.filePath("job");
    QCOMPARE(runCommand(QStringList{"--fullwave-job", job, "--quiet"} + smallSweep).exitCode, 0);
    finishJob(job);
    const QByteArray oldProbe = fileBytes(probe(job, 0));

    const CommandRun again =
        runCommand(QStringList{"--fullwave-job", job, "--set", "lVal=0.05"} + smallSweep);
    QCOMPARE(again.exitCode, 2);
    QVERIFY2(again.standardError.contains("is not empty"), again.standardError);
    QCOMPARE(fileBytes(probe(job, 0)), oldProbe);
}

void CliFullwaveFaultsTest::damagedJobIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("intact") << "none" << 0 << "";
    QTest::newRow("probe header below its probe") << "header below" << 0 << "";
    QTest::newRow("probe header above its probe") << "header above" << 0 << "";
    QTest::newRow("solver killed mid-run") << "log cut" << 1 << "does not end with its summary";
    QTest::newRow("empty log") << "log empty" << 1 << "is empty";
    QTest::newRow("NaN sample") << "nan sample" << 1 << "line 11: a value that is not a finite";
    QTest::newRow("probe cut to 2 samples") << "cut" << 1 << "its record was cut";
    QTest::newRow("all times equal") << "equal times" << 1 << "line 3: the time does not increase";
    QTest::newRow("NaN excitation") << "nan excitation" << 1 << "/et, line 2: a value that is not";
    QTest::newRow("probe older than the job") << "stale" << 1 << "older than simulation.xml";
    QTest::newRow("probe sampled elsewhere") << "header elsewhere" << 1 << "sampled elsewhere";
    // Opening a pipe to read waits for a writer: collecting hung forever.
    QTest::newRow("pipe in a probe's place") << "fifo" << 1 << "not a regular file";
    // An SE of -5996 dB, marked valid.
    QTest::newRow("sample of 1e300")
        << "huge sample" << 1 << "line 11: a sample of 1e+300, beyond ";
    // The sweep read the edited file and set its curve beside another
    // enclosure's full-wave one.
    QTest::newRow("parameter file edited in the job")
        << "edited parameters" << 2 << "parameters.json was changed after the job was written";
}

// Collecting took what a killed, unstable or damaged run left as good
// points, exit 0.
void CliFullwaveFaultsTest::damagedJobIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString job = dir.filePath("job");
    QCOMPARE(runCommand(QStringList{"--fullwave-job", job, "--quiet"} + smallSweep).exitCode, 0);
    finishJob(job);
    const QString log = job + "/" + fullwave::solverLogFileName;
    if (damage == "log cut")
        QVERIFY(writeBytes(log, "Running FDTD engine... this may take a while...\n"));
    else if (damage == "log empty")
        QVERIFY(writeBytes(log, ""));
    else if (damage == "nan sample")
        rewriteSamples(probe(job, 1), [](int i, const QByteArray &line) {
            return i == 9 ? QByteArray("4.5e-10 0 nan 0") : line;
        });
    else if (damage == "cut")
        rewriteSamples(probe(job, 1),
                       [](int i, const QByteArray &line) { return i < 2 ? line : QByteArray(); });
    else if (damage == "equal times")
        rewriteSamples(probe(job, 0), [](int, const QByteArray &line) {
            return "0 " + line.mid(line.indexOf(' ') + 1);
        });
    else if (damage == "huge sample")
        rewriteSamples(probe(job, 1), [](int i, const QByteArray &line) {
            return i == 9 ? QByteArray("4.5e-10 0 1e300 0") : line;
        });
    else if (damage == "edited parameters") {
        const QString parameters = job + "/parameters.json";
        QVERIFY(writeBytes(parameters, withParameter(fileBytes(parameters), "lVal", 0.05)));
    } else if (damage == "nan excitation")
        rewriteSamples(job + "/" + fullwave::excitationFileName, [](int i, const QByteArray &line) {
            return i == 0 ? QByteArray("0 nan") : line;
        });
    else if (damage == "stale") {
        QFile file(probe(job, 0));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime input = QFileInfo(job + "/" + fullwave::simulationFileName).lastModified();
        QVERIFY(file.setFileTime(input.addSecs(-3600), QFileDevice::FileModificationTime));
    } else if (damage.startsWith("header")) {
        const QByteArray header = coordinatesHeader(job, 0, damage != "header below",
                                                    damage == "header elsewhere" ? 3 : 0);
        QVERIFY(!header.isEmpty());
        QVERIFY(writeBytes(probe(job, 0), header + fileBytes(probe(job, 0))));
    } else if (damage == "fifo") {
        QVERIFY(QFile::remove(probe(job, 0)));
        QVERIFY(::mkfifo(QFile::encodeName(probe(job, 0)).constData(), 0600) == 0);
    }

    RunBounds bounds;
    bounds.seconds = 60;
    const CommandRun run = runCommandsBounded(
        {{"--fullwave-collect", job, "--quiet", "--csv", dir.filePath("out.csv")}}, bounds)[0];
    QVERIFY2(run.exitCode == exitCode, run.standardError);
    QVERIFY2(run.standardError.contains(reason.toUtf8()), run.standardError);
    QCOMPARE(QFile::exists(dir.filePath("out.csv")), exitCode == 0);
}

void CliFullwaveFaultsTest::collectWithOtherParametersIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("its own parameters") << QStringList() << 0 << "";
    // Which field is written is no part of the enclosure.
    QTest::newRow("another field written") << QStringList{"--field", "magnetic"} << 0 << "";
    QTest::newRow("another aperture length")
        << QStringList{"--set", "lVal=0.05"} << 2 << "other parameters: lVal=0.05 (the job's: ";
    QTest::newRow("another wall") << QStringList{"--set", "tVal=0.002", "--set", "sigmaVal=1e6"}
                                  << 2 << "other parameters: tVal=0.002 (the job's: ";
    QTest::newRow("another method") << QStringList{"--method", "ren"} << 2 << "funcVal=";
    QTest::newRow("another parameter file") << QStringList{"--params", "@/other.json"} << 2
                                            << "other parameters: aVal=0.4 (the job's: ";
}

// The formula of one box was written beside the full-wave curve of
// another, exit 0.
void CliFullwaveFaultsTest::collectWithOtherParametersIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString job = dir.filePath("job");
    QCOMPARE(runCommand(QStringList{"--fullwave-job", job, "--quiet"} + smallSweep).exitCode, 0);
    finishJob(job);
    QVERIFY(writeBytes(dir.filePath("other.json"),
                       withParameter(fileBytes(job + "/parameters.json"), "aVal", 0.4)));
    arguments.replaceInStrings("@", dir.path());
    const CommandRun run = runCommand(
        QStringList{"--fullwave-collect", job, "--quiet", "--csv", dir.filePath("out.csv")} +
        arguments);
    QVERIFY2(run.exitCode == exitCode, run.standardError);
    QVERIFY2(run.standardError.contains(reason.toUtf8()), run.standardError);
    QCOMPARE(QFile::exists(dir.filePath("out.csv")), exitCode == 0);
}

// A job whose input fitted on the disk and whose manifest did not left a
// folder holding simulation.xml alone.
void CliFullwaveFaultsTest::fullDiskLeavesNoHalfJob()
{
    QTemporaryDir dir;
    QCOMPARE(runCommand(QStringList{"--fullwave-job", dir.filePath("job"), "--quiet"} + smallSweep)
                 .exitCode,
             0);
    const qint64 input = QFileInfo(dir.filePath("job/" + fullwave::simulationFileName)).size();
    SmallDisk disk(1024);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    // Room for the input's pages and less than one more.
    QVERIFY(disk.fill((input + 4095) / 4096 * 4096 + 1024));

    const CommandRun run =
        runCommand(QStringList{"--fullwave-job", disk.filePath("job"), "--quiet"} + smallSweep);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.standardError.contains("No space left on device"), run.standardError);
    QCOMPARE(disk.entries(), QStringList());
}

QTEST_GUILESS_MAIN(CliFullwaveFaultsTest)
#include "tst_clifullwavefaults.moc"
