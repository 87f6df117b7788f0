// Where calyxon-cli's outputs go: only a regular file (or a new name) is
// replaced by a file written whole beside it; standard output, a character
// device and a pipe are written in place, every write checked.  As root a
// "/dev/null" and a "/dev/full" are made in the test's folder (mknod); the
// pipe needs no privilege.
#include "clirunner.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{

enum class Node { CharacterDevice, Pipe, Other };

Node nodeKind(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Node::Other;
    if (S_ISCHR(status.st_mode))
        return Node::CharacterDevice;
    return S_ISFIFO(status.st_mode) ? Node::Pipe : Node::Other;
}

const QStringList smallSweep{"--set", "nPointsVal=5", "--set", "pstepVal=2"};

// The output option of a row and the first bytes of what it writes.
struct OutputKind {
    const char *option;
    QByteArray start;
};

const OutputKind outputKinds[] = {
    {"--csv", "frequency_hz,se_db,position_m\n"},
    {"--out", ""},
    {"--save-params", "{"},
    {"--plot", "\x89PNG"},
};

} // namespace

class CliOutputTargetsTest : public QObject
{
    Q_OBJECT
private slots:
    void devicesAreWrittenNotReplaced_data();
    void devicesAreWrittenNotReplaced();
    void pipeIsWrittenNotReplaced_data();
    void pipeIsWrittenNotReplaced();
    void standardOutputTakesTheFile_data();
    void standardOutputTakesTheFile();
    void streamAppendedToALogKeepsTheLog_data();
    void streamAppendedToALogKeepsTheLog();
};

void CliOutputTargetsTest::devicesAreWrittenNotReplaced_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<unsigned>("minor");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    for (const OutputKind &kind : outputKinds) {
        QTest::addRow("%s to a null device", kind.option)
            << QString(kind.option) << 3u << 0 << QString();
        // A full disk's answer, which the program must pass on.
        QTest::addRow("%s to a full device", kind.option)
            << QString(kind.option) << 7u << 1 << "No space left on device";
    }
}

void CliOutputTargetsTest::devicesAreWrittenNotReplaced()
{
    QFETCH(QString, option);
    QFETCH(unsigned, minor);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString device = dir.filePath("device.png");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        QSKIP("making a device node needs root");
    const CommandRun run = runCommand(QStringList{option, device, "--quiet"} + smallSweep);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromLocal8Bit(run.standardError).contains(message), run.standardError);
    QCOMPARE(nodeKind(device), Node::CharacterDevice);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"device.png"});
}

void CliOutputTargetsTest::pipeIsWrittenNotReplaced_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("start");
    for (const OutputKind &kind : outputKinds)
        QTest::newRow(kind.option) << QString(kind.option) << kind.start;
}

void CliOutputTargetsTest::pipeIsWrittenNotReplaced()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.png");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QProcess reader;
    reader.start("cat", {pipe});
    QVERIFY(reader.waitForStarted());
    const CommandRun run = runCommand(QStringList{option, pipe, "--quiet"} + smallSweep);
    // A reader whose pipe was replaced waits for a writer forever.
    const bool readerEnded = reader.waitForFinished(20000);
    if (!readerEnded)
        reader.kill();
    QCOMPARE(run.exitCode, 0);
    QVERIFY(readerEnded);
    const QByteArray received = reader.readAllStandardOutput();
    QVERIFY(received.size() > 100);
    QVERIFY(received.startsWith(start));
    QCOMPARE(nodeKind(pipe), Node::Pipe);
}

void CliOutputTargetsTest::standardOutputTakesTheFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("start");
    for (const OutputKind &kind : outputKinds) {
        if (QByteArray(kind.option) == "--plot")
            continue; // its format comes from the name's ending
        QTest::addRow("%s -", kind.option) << QString(kind.option) << "-" << kind.start;
        QTest::addRow("%s /dev/stdout", kind.option)
            << QString(kind.option) << "/dev/stdout" << kind.start;
    }
}

// Piped into another program: the file and nothing else, no summary line
// mixed in, and no file named "-".
void CliOutputTargetsTest::standardOutputTakesTheFile()
{
    QFETCH(QString, option);
    QFETCH(QString, target);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(CALYXON_CLI, QStringList{option, target} + smallSweep);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray written = process.readAllStandardOutput();
    QVERIFY2(written.startsWith(start) && written.size() > 100, written.left(200));
    QVERIFY2(!written.contains(" points, "), written.right(200));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void CliOutputTargetsTest::streamAppendedToALogKeepsTheLog_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("errorStream");
    QTest::addColumn<QByteArray>("start");
    // Every name of the log behind a standard stream; "@" is the log's own
    // path.
    const QVector<QPair<const char *, bool>> names = {
        {"/dev/stdout", false}, {"/dev/fd/1", false}, {"/proc/self/fd/1", false}, {"@", false},
        {"/dev/stderr", true},  {"/dev/fd/2", true},  {"/proc/self/fd/2", true}};
    for (const OutputKind &kind : outputKinds) {
        if (QByteArray(kind.option) == "--plot")
            continue; // its format comes from the name's ending
        for (const auto &[name, errorStream] : names)
            QTest::addRow("%s %s", kind.option, name)
                << QString(kind.option) << QString(name) << errorStream << kind.start;
    }
}

// `calyxon-cli --csv /dev/stdout >> app.log`: the output is appended to
// the log through the stream.  Renamed over, the log lost its earlier
// lines (a new file took its name); opened by name, it was cut to nothing.
void CliOutputTargetsTest::streamAppendedToALogKeepsTheLog()
{
    QFETCH(QString, option);
    QFETCH(QString, target);
    QFETCH(bool, errorStream);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString log = dir.filePath("app.log");
    const QByteArray earlier = "an earlier line of the log\n";
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(log).constData(), &before) == 0);

    QProcess process;
    process.setWorkingDirectory(dir.path());
    if (errorStream)
        process.setStandardErrorFile(log, QIODevice::Append);
    else
        process.setStandardOutputFile(log, QIODevice::Append);
    process.start(CALYXON_CLI, QStringList{option, target == "@" ? log : target} + smallSweep);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    struct stat after;
    QVERIFY(::stat(QFile::encodeName(log).constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY2(written.startsWith(earlier + start) && written.size() > 100, written.left(200));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"app.log"});
}

QTEST_GUILESS_MAIN(CliOutputTargetsTest)
#include "tst_clioutputtargets.moc"
