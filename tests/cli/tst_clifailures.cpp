// calyxon-cli's failures are one clear line with the right exit code and
// leave no file behind; a good run says one summary line, and --help lists
// what can be set.
#include "clirunner.h"
#include "parametertable.h"
#include "parametertext.h"
#include "pointlimit.h"
#include "resultreading.h"
#include "smalldisk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// A socket in the file system: no file to replace nor to write in.  The
// name stays after the socket is closed.
bool bindSocket(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= int(sizeof address.sun_path))
        return false;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (handle >= 0)
        ::close(handle);
    return bound;
}

} // namespace

class CliFailuresTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void failuresAreOneLineAndLeaveNoFile_data();
    void failuresAreOneLineAndLeaveNoFile();
    void summaryLine_data();
    void summaryLine();
    void helpListsEveryParameterWithItsDefault();
    void oddResultsAreTold_data();
    void oddResultsAreTold();
    void memoryThatRunsOutEndsTheRunAsStopped();
    void fullDiskFailsAndKeepsEveryOldFile_data();
    void fullDiskFailsAndKeepsEveryOldFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CliFailuresTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CliFailuresTest::failuresAreOneLineAndLeaveNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // "@" is the test's folder; the outputs go to @/out, which must stay empty.
    const auto row = [](const char *name, const QStringList &arguments, int exitCode,
                        const char *message) {
        QTest::newRow(name) << arguments << exitCode << QString(message);
    };
    row("unknown option", {"--frobnicate"}, 2, "Unknown option 'frobnicate'");
    row("option without value", {"--csv"}, 2, "Missing value after '--csv'");
    row("stray argument", {"sweep"}, 2, "unexpected argument \"sweep\"");
    row("unknown method", {"--method", "maxwell"}, 2, "unknown method \"maxwell\"");
    row("method index too large", {"--method", "9"}, 2, "unknown method \"9\"");
    row("unknown parameter", {"--set", "zVal=1"}, 2, "unknown parameter \"zVal\"");
    row("status is no parameter", {"--set", "progress=5"}, 2, "unknown parameter \"progress\"");
    row("not NAME=VALUE", {"--set", "aVal"}, 2, "--set \"aVal\" is not NAME=VALUE");
    row("not a number", {"--set", "aVal=wide"}, 2, "aVal: \"wide\" is not a number");
    row("decimal comma", {"--set", "aVal=0,3"}, 2, "aVal: \"0,3\" is not a number");
    row("empty number", {"--set", "fMinVal="}, 2, "fMinVal: \"\" is not a number");
    row("infinite number", {"--set", "dVal=inf"}, 2, "dVal: \"inf\" is not a number");
    row("fractional index", {"--set", "funcVal=1.5"}, 2, "is not a whole number");
    row("method index out of range", {"--set", "funcVal=9"}, 2,
        "funcVal: Нет метода с таким номером");
    row("unit index out of range", {"--set", "funcValS=3"}, 2,
        "funcValS: Нет единицы частоты с таким номером");
    // The parameter table's rules, as the window's fields show them.
    row("frequencies in the wrong order", {"--set", "fMinVal=2e9"}, 2,
        "fMinVal: Нижняя частота должна быть меньше верхней; fMaxVal: Верхняя частота должна "
        "быть больше нижней");
    row("in the interface's language", {"--language", "en", "--set", "fMinVal=2e9"}, 2,
        "fMinVal: The lowest frequency must be below the highest");
    row("fractional count", {"--set", "pstepVal=2.5"}, 2,
        "pstepVal: Количество должно быть целым положительным числом");
    row("no frequencies", {"--set", "nPointsVal=0"}, 2, "nPointsVal: Количество должно быть");
    row("observation point behind the back wall", {"--set", "pVal=0.4"}, 2,
        "pVal: Точка наблюдения должна лежать внутри корпуса");
    row("negative size", {"--set", "aVal=-0.3"}, 2, "aVal: Размер должен быть положительным");
    row("array wider than the wall", {"--method", "ren", "--set", "mapVal=30"}, 2,
        "mapVal: Столбцы апертур не помещаются по ширине стенки");
    row("square holes wider than their pitch",
        {"--method", "dehkhoda", "--set", "wVal=0.03", "--set", "dvVal=0.05", "--set", "napVal=2"},
        2,
        "wVal: Апертуры соседних столбцов касаются друг друга; dhVal: Апертуры соседних "
        "столбцов касаются друг друга");
    row("aperture over the side edge", {"--method", "vessik", "--set", "xVal=0.299"}, 2,
        "lVal: Апертура выходит за край стенки корпуса; xVal: Апертура выходит за край "
        "стенки корпуса");
    row("aperture over the top edge", {"--method", "nie-waveguide", "--set", "yVal=0.1199"}, 2,
        "wVal: Апертура выходит за край стенки корпуса; yVal: Апертура выходит за край "
        "стенки корпуса");
    row("cylinder's aperture too wide", {"--method", "wamg", "--set", "apVal=0.2"}, 2,
        "rVal: Апертура шире торца цилиндра; apVal: Апертура шире торца цилиндра");
    row("not a flag", {"--set", "RungeVal=yes"}, 2, "is not true, false, 1 or 0");
    row("unknown unit", {"--unit", "kHz"}, 2, "unknown frequency unit \"kHz\"");
    row("unknown locale", {"--locale", "de_DE"}, 2, "unknown locale \"de_DE\"");
    row("unknown language", {"--language", "de"}, 2, "unknown language \"de\"");
    row("plot format", {"--plot", "@/out/plot.gif"}, 2, "does not end in .png, .pdf or .svg");
    row("--at without --plot", {"--at", "0.2"}, 2, "--at and --plot-size need --plot");
    row("--at not a number", {"--plot", "@/out/p.png", "--at", "near"}, 2,
        "--at: \"near\" is not a number");
    row("plot size", {"--plot", "@/out/p.png", "--plot-size", "0x300"}, 2,
        "--plot-size: \"0x300\"");
    row("nothing to plot", {"--plot", "@/out/p.png", "--data-file", "@/comments.txt"}, 2,
        "nothing to plot");
    // Work beyond any bound: 10^9 points grew past 4 GB, a mode bound past
    // 2^53 never ended, 10^12 intervals ran for hours.
    row("10^9 frequencies", {"--set", "nPointsVal=1e9"}, 2,
        "nPointsVal: Слишком много точек: частоты × точки наблюдения не поместятся в память");
    row("mode index past 2^53", {"--method", "ren", "--set", "mVal=1e308"}, 2,
        "mVal: Индекс моды должен быть от 0 до 10 000");
    row("10^12 integration intervals", {"--method", "poad", "--set", "integralVal=1e12"}, 2,
        "integralVal: Интервалов интегрирования должно быть не больше 100 000 000");
    // So many observation points that only one data line fits beside them.
    const QString positions = QString::number(std::floor(maximumPointCount() / 2.0), 'f', 0);
    QTest::newRow("data file longer than memory allows")
        << QStringList{"--data-file", "@/three-lines.txt", "--set", "pstepVal=" + positions} << 2
        << "Файл данных не прочитан: при этом числе точек наблюдения в память поместится не "
           "больше 1 строк данных.";
    row("missing parameter file", {"--params", "@/none.json"}, 1, "cannot read parameter file");
    row("broken parameter file", {"--params", "@/broken.json"}, 2,
        "broken.json: файл не в формате JSON (позиция ");
    row("broken parameter file in English", {"--language", "en", "--params", "@/broken.json"}, 2,
        "broken.json: not valid JSON at offset ");
    row("missing data file", {"--data-file", "@/none.txt"}, 1, "cannot read data file");
    row("result file in a missing folder", {"--out", "@/out/missing/r.txt"}, 1, "cannot write");
    row("CSV onto a folder", {"--csv", "@/folder"}, 1, "cannot write");
    row("parameter file in a missing folder", {"--save-params", "@/out/missing/p.json"}, 1,
        "cannot write");
    // An unset variable in a script gives an empty name: never a silent no-op.
    row("empty CSV name", {"--csv", ""}, 2, "--csv: the file name is empty");
    row("empty result file name", {"--out", ""}, 2, "--out: the file name is empty");
    row("empty parameter file name", {"--save-params", ""}, 2,
        "--save-params: the file name is empty");
    row("empty plot name", {"--plot", ""}, 2, "--plot: the file name is empty");
    row("empty input name", {"--params", ""}, 2, "--params: the file name is empty");
    row("empty job folder", {"--fullwave-job", ""}, 2, "--fullwave-job: the file name is empty");
    row("two outputs to standard output", {"--csv", "-", "--out", "-"}, 2,
        "--out and --csv: only one output can go to standard output");
    row("standard output by two names", {"--csv", "-", "--save-params", "/dev/stdout"}, 2,
        "--save-params and --csv: only one output can go to standard output");
    // One output was lost under the other.
    row("CSV and result file in one file", {"--csv", "@/out/same.txt", "--out", "@/out/same.txt"},
        2, "--out and --csv name one file");
    row("CSV and plot in one file", {"--csv", "@/out/x.png", "--plot", "@/out/x.png"}, 2,
        "--csv and --plot name one file");
    row("one file by two spellings",
        {"--out", "@/out/r.txt", "--save-params", "@/out/../out/r.txt"}, 2,
        "--save-params and --out name one file");
    // The field is one fact: fieldVal=1 with --field electric wrote sm_db,
    // fieldVal=2 wrote the electric SE into the result file, a magnetic
    // design question was answered for the electric field.
    row("--field against fieldVal", {"--set", "fieldVal=1", "--field", "electric"}, 2,
        "--field electric and fieldVal=1 (magnetic) disagree");
    row("both fields into the result file by fieldVal", {"--set", "fieldVal=2"}, 2,
        "--out holds one SE per point, not the both field (fieldVal=2)");
    row("magnetic varied run by fieldVal", {"--set", "fieldVal=1", "--vary", "lVal=0.05:0.1:2"}, 2,
        "--vary and --design give the electric SE only, not the magnetic field (fieldVal=1)");
    // Every magnetic value was nan, and the warning spoke of "5 of 9 points".
    row("magnetic field of a data file",
        {"--field", "magnetic", "--data-file", "@/three-lines.txt"}, 2,
        "--data-file gives the electric SE only (from the file's R), not the magnetic field");
    // The last of two took effect without a word.
    row("method given twice", {"--method", "ren", "--method", "wamg"}, 2,
        "--method given 2 times: give it once");
    row("design question given twice",
        {"--design", "lVal:max", "--design", "wVal:max", "--required-se", "40"}, 2,
        "--design given 2 times: give it once");
    // 10^9 values were blamed on "fewer than two values".
    row("varied count of 10^9", {"--vary", "lVal=0.05:0.1:1e9"}, 2,
        "must be a whole number from 2 to 1000000: more values than one run may hold");
    row("output onto a socket", {"--csv", "@/socket"}, 1,
        "cannot write @/socket: it is neither a regular file, a character device nor a pipe");
    // JSON readers keep the last of two equal keys without a word.
    row("parameter given twice", {"--params", "@/twice.json"}, 2,
        "\"aVal\" задан больше одного раза");
    // The key's NUL cut the message short.
    row("NUL in a parameter's name", {"--params", "@/nul.json"}, 2,
        "неизвестный параметр \"a\\u0000Val\"\n");
}

void CliFailuresTest::failuresAreOneLineAndLeaveNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QDir folder(m_dir->path());
    QVERIFY(folder.mkpath("out") && folder.mkpath("folder"));
    QFile broken(folder.filePath("broken.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{\"format\": ") > 0);
    broken.close();
    QFile twice(folder.filePath("twice.json"));
    QVERIFY(twice.open(QIODevice::WriteOnly) &&
            twice.write("{\"format\": \"calyxon-parameters\", \"version\": 1, \"parameters\": "
                        "{\"aVal\": 0.3, \"bVal\": 0.2, \"aVal\": 0.5}}") > 0);
    twice.close();
    QFile nul(folder.filePath("nul.json"));
    QVERIFY(nul.open(QIODevice::WriteOnly) &&
            nul.write("{\"format\": \"calyxon-parameters\", \"version\": 1, \"parameters\": "
                      "{\"a\\u0000Val\": 0.3}}") > 0);
    nul.close();
    QVERIFY(bindSocket(folder.filePath("socket")));
    QFile comments(folder.filePath("comments.txt"));
    QVERIFY(comments.open(QIODevice::WriteOnly) && comments.write("# no data\n") > 0);
    comments.close();
    QFile threeLines(folder.filePath("three-lines.txt"));
    QVERIFY(threeLines.open(QIODevice::WriteOnly) &&
            threeLines.write("1e6\t0.5\n2e6\t0.5\n3e6\t0.5\n") > 0);
    threeLines.close();

    arguments.replaceInStrings("@", m_dir->path());
    const QString out = folder.filePath("out");
    // Every output the command may write, before the row's own arguments so
    // that a row can point one of them elsewhere.
    const QStringList outputs = {"--out",        out + "/r.txt",  "--csv",
                                 out + "/r.csv", "--save-params", out + "/p.json"};
    const CommandRun run = runCommand(outputs + arguments);

    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.standardOutput, QByteArray());
    const QString error = QString::fromLocal8Bit(run.standardError);
    QVERIFY2(error.startsWith("calyxon-cli: ") && error.endsWith('\n') && error.count('\n') == 1,
             qPrintable(error));
    QVERIFY2(error.contains(message.replace("@", m_dir->path())), qPrintable(error));
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void CliFailuresTest::summaryLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    QTest::newRow("default sweep")
        << QStringList{} << "^10000 points, 10001 iterations, \\d+ ms\\n$"
        << "^$";
    QTest::newRow("quiet") << QStringList{"--quiet"} << "^$"
                           << "^$";
    // Dehkhoda et al. read only w (square holes): l is not the method's.
    QTest::newRow("square holes whatever the aperture width")
        << QStringList{"--method",   "dehkhoda", "--set",     "lVal=0.05", "--set",
                       "dhVal=0.03", "--set",    "wVal=0.01", "--set",     "nPointsVal=10"}
        << "^100 points, \\d+ iterations, \\d+ ms\\n$"
        << "^$";
    QTest::newRow("verbose shows the log") << QStringList{"--verbose", "--set", "pstepVal=2"}
                                           << "^2000 points, 2001 iterations, \\d+ ms\\n$"
                                           << "The calcSomeRob took";
}

void CliFailuresTest::summaryLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    const CommandRun run = runCommand(arguments);
    QCOMPARE(run.exitCode, 0);
    const QString out = QString::fromLocal8Bit(run.standardOutput);
    const QString error = QString::fromLocal8Bit(run.standardError);
    QVERIFY2(QRegularExpression(standardOutput).match(out).hasMatch(), qPrintable(out));
    QVERIFY2(QRegularExpression(standardError).match(error).hasMatch(), qPrintable(error));
}

void CliFailuresTest::helpListsEveryParameterWithItsDefault()
{
    const CommandRun run = runCommand({"--help"});
    QCOMPARE(run.exitCode, 0);
    const QString help = QString::fromLocal8Bit(run.standardOutput);
    for (const ParameterRow &parameter : parameterTable()) {
        QString value = parameterValueText(parameter.defaultValue());
        if (value.isEmpty())
            value = "\"\"";
        const QString unit = QLatin1String(parameter.unit);
        const QString line =
            QStringLiteral("\\n  %1 +%2%3 ")
                .arg(parameter.name, QRegularExpression::escape(value),
                     unit.isEmpty() ? QString() : " " + QRegularExpression::escape(unit));
        QVERIFY2(QRegularExpression(line).match(help).hasMatch(), qPrintable(line));
    }
    for (const char *option :
         {"--method", "--set", "--params", "--save-params", "--data-file", "--unit", "--out",
          "--csv", "--plot", "--at", "--locale", "--language", "--quiet"})
        QVERIFY2(help.contains(option), option);
}

void CliFailuresTest::oddResultsAreTold_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("warning");
    const QStringList fourFrequencies = {"--set", "pstepVal=1", "--set", "nPointsVal=4"};
    QTest::newRow("no points") << QStringList{"--csv", "@/r.csv", "--data-file", "@/comments.txt"}
                               << "the run computed no points; the outputs hold no result";
    // On the back wall Robinson's voltage vanishes: every point is 0/0.
    QTest::newRow("undefined points")
        << QStringList{"--csv", "@/r.csv", "--set", "pVal=0.3"} + fourFrequencies
        << "4 of 4 points have no defined SE (not a number); the CSV holds them as nan, the "
           "result file as 0";
    // Ren's sum without a guide mode: SE = +inf everywhere.
    const QStringList noMode = {"--method", "ren", "--set", "mVal=0"};
    QTest::newRow("infinite points") << QStringList{"--csv", "@/r.csv"} + noMode + fourFrequencies
                                     << "4 of 4 points have an infinite SE";
    QTest::newRow("empty plot") << QStringList{"--plot", "@/p.png"} + noMode + fourFrequencies
                                << "the plotted curve has no finite value; the plot is empty";
}

void CliFailuresTest::oddResultsAreTold()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    QFile comments(m_dir->filePath("comments.txt"));
    QVERIFY(comments.open(QIODevice::WriteOnly) && comments.write("# frequency\tR\n") > 0);
    comments.close();
    arguments.replaceInStrings("@", m_dir->path());
    const CommandRun run = runCommand(arguments);
    QCOMPARE(run.exitCode, 0);
    const QString error = QString::fromLocal8Bit(run.standardError);
    QVERIFY2(error.contains("calyxon-cli: warning: " + warning + "\n"), qPrintable(error));
}

// The rules keep a run within the machine's memory; when the memory runs
// out all the same (here a bound on the process), the run ends as a stopped
// one, says why and writes nothing.
void CliFailuresTest::memoryThatRunsOutEndsTheRunAsStopped()
{
    if (underAddressSanitizer())
        QSKIP("AddressSanitizer reserves more address space than the bound allows");
    const double points = maximumPointCount();
    if (points < 2e7)
        QSKIP("this machine's memory allows too few points to outgrow the bound");
    const QString csv = m_dir->filePath("r.csv");
    const QStringList arguments = {
        "--csv",      csv,     "--set",
        "pstepVal=9", "--set", "nPointsVal=" + QString::number(std::floor(points / 10.0), 'f', 0)};
    RunBounds bounds;
    bounds.addressSpaceBytes = qint64(256) << 20;
    const CommandRun run = runCommandsBounded({arguments}, bounds).first();
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(QString::fromLocal8Bit(run.standardError),
             "calyxon-cli: Расчёт прерван: не хватило памяти для его точек. Уменьшите число "
             "частот или точек наблюдения.\n");
    QVERIFY(!QFile::exists(csv));
}

void CliFailuresTest::fullDiskFailsAndKeepsEveryOldFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("bytesLeft");
    // "%" is a small disk filled to the brim, "@" the test's ordinary folder;
    // every file named exists beforehand and must keep its old text.
    const QStringList small = {"--set", "nPointsVal=3", "--set", "pstepVal=1"};
    QTest::newRow("parameter file") << QStringList{"--save-params", "%/p.json"} << 0;
    QTest::newRow("result file") << QStringList{"--out", "%/r.txt"} + small << 0;
    QTest::newRow("small CSV") << QStringList{"--csv", "%/r.csv"} + small << 0;
    QTest::newRow("small PNG") << QStringList{"--plot", "%/p.png", "--plot-size", "20x20"} + small
                               << 0;
    QTest::newRow("small SVG") << QStringList{"--plot", "%/p.svg", "--plot-size", "20x20"} + small
                               << 0;
    QTest::newRow("10 000-point CSV, 48 KB free")
        << QStringList{"--csv", "%/r.csv", "--set", "pstepVal=1", "--set", "nPointsVal=10000"}
        << 48 * 1024;
    QTest::newRow("an earlier output on a good disk")
        << QStringList{"--save-params", "@/p.json", "--out", "@/r.txt", "--csv", "%/r.csv"} + small
        << 0;
    QTest::newRow("method comparison, plot after a good CSV")
        << QStringList{"--compare-methods", "--csv", "@/c.csv", "--plot", "%/c.png"} + small << 0;
}

void CliFailuresTest::fullDiskFailsAndKeepsEveryOldFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, bytesLeft);
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");

    QStringList named;
    for (QString &argument : arguments) {
        argument.replace('%', disk.filePath(QString())).replace('@', m_dir->path() + '/');
        if (argument.contains('/'))
            named << argument;
    }
    const QByteArray old = "old text\n";
    for (const QString &path : named) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QVERIFY(disk.fill(bytesLeft));

    const CommandRun run = runCommand(arguments + QStringList{"--quiet"});

    QCOMPARE(run.exitCode, 1);
    const QString error = QString::fromLocal8Bit(run.standardError);
    QVERIFY2(error.endsWith(": No space left on device\n") && error.count('\n') == 1,
             qPrintable(error));
    for (const QString &path : named) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == old, qPrintable(path));
    }
    // No new file either, on the small disk or beside the earlier outputs.
    QCOMPARE(disk.entries().size(), named.filter(disk.filePath(QString())).size());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(),
             named.filter(m_dir->path()).size());
}

QTEST_GUILESS_MAIN(CliFailuresTest)
#include "tst_clifailures.moc"
