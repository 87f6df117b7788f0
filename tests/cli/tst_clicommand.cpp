// calyxon-cli end to end: what it writes is what the window's controller
// computes and saves, its failures are one clear line with the right exit
// code and leave no file behind.
#include "calculationrun.h"
#include "clirunner.h"
#include "commandline.h"
#include "configurecontroller.h"
#include "fuzzy.h"
#include "methodnames.h"
#include "parametertable.h"
#include "parametertext.h"
#include "surfacemodellist.h"

#include <dispatch.h>
#include <filedata.h>

#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <cstring>

namespace
{

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data lines of a CSV written by the command, as numbers.
SurfacePoints readCsv(const QString &path)
{
    QList<QByteArray> lines = readFile(path).split('\n');
    SurfacePoints points;
    if (lines.isEmpty() || lines.takeFirst() != "frequency_hz,se_db,position_m")
        return points;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() == 3)
            points.append({std::strtod(fields[0].constData(), nullptr),
                           std::strtod(fields[1].constData(), nullptr),
                           std::strtod(fields[2].constData(), nullptr)});
    }
    return points;
}

// The points the window's controller computes for the same options.
SurfacePoints computeInProcess(const QStringList &arguments)
{
    CommandLine commandLine;
    if (commandLine.parse(QStringList{"calyxon-cli"} + arguments).failed())
        return {};
    surfaceModelList controller;
    if (configureController(controller, commandLine.options()).failed())
        return {};
    runCalculation(controller, {});
    return controller.items();
}

QString describePoint(int index, const surfaceModelItem &point)
{
    return QStringLiteral("point %1: %2, %3, %4")
        .arg(index)
        .arg(point.x, 0, 'g', 17)
        .arg(point.y, 0, 'g', 17)
        .arg(point.z, 0, 'g', 17);
}

} // namespace

class CliCommandTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void defaultSweepMatchesTheWindowsSave_data();
    void defaultSweepMatchesTheWindowsSave();
    void oneEvaluationEqualsTheMethod_data();
    void oneEvaluationEqualsTheMethod();
    void csvHoldsTheSweepBitForBit_data();
    void csvHoldsTheSweepBitForBit();
    void fileModeEvaluatesEveryLineAtEveryPosition();
    void parameterFileRoundTrip();
    void failuresAreOneLineAndLeaveNoFile_data();
    void failuresAreOneLineAndLeaveNoFile();
    void summaryLine_data();
    void summaryLine();
    void helpListsEveryParameterWithItsDefault();
    void plotFile_data();
    void plotFile();
    void axisTitlesFollowTheLanguage_data();
    void axisTitlesFollowTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CliCommandTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CliCommandTest::defaultSweepMatchesTheWindowsSave_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Russian") << "ru_RU";
    QTest::newRow("English") << "en_US";
    QTest::newRow("French") << "fr_FR";
}

void CliCommandTest::defaultSweepMatchesTheWindowsSave()
{
    QFETCH(QString, locale);
    const QString commandFile = m_dir->filePath("command.txt");
    const CommandRun run = runCommand({"--out", commandFile, "--locale", locale, "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());

    surfaceModelList window;
    window.setLocale(locale);
    runCalculation(window, {});
    const QString windowFile = m_dir->filePath("window.txt");
    window.save(windowFile);

    const QByteArray saved = readFile(windowFile);
    QCOMPARE(saved.count('\n'), 10000);
    QVERIFY(readFile(commandFile) == saved);
}

void CliCommandTest::oneEvaluationEqualsTheMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("frequency");
    // NaN: no value known beforehand, only the comparison with the method.
    QTest::addColumn<double>("expected");
    for (int index = 0; index < shielding::methodCount; ++index) {
        const QString name = methodNames().at(index);
        QTest::newRow(qPrintable(name)) << index << name << 1e6 << qQNaN();
    }
    QTest::newRow("robinson at 100 MHz") << 0 << "robinson" << 1e8 << 87.88;
}

void CliCommandTest::oneEvaluationEqualsTheMethod()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    QFETCH(double, frequency);
    QFETCH(double, expected);
    const QString csv = m_dir->filePath("one.csv");
    const CommandRun run =
        runCommand({"--method", name, "--set", "nPointsVal=1", "--set", "pstepVal=1", "--set",
                    "fMinVal=" + QString::number(frequency, 'g', 17), "--csv", csv, "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    const SurfacePoints points = readCsv(csv);
    QCOMPARE(points.size(), 1);

    shielding::MethodParameters parameters;
    parameters.funcVal = method;
    parameters.fMinVal = frequency;
    parameters.nPointsVal = 1;
    parameters.positionStep = parameters.dVal - parameters.pVal;
    shielding::IterationCount iterations = 0;
    shielding::MethodWorkspace workspace;
    double direct = shielding::evaluateMethod(2 * method + 1, frequency, parameters.pVal,
                                              parameters, iterations, workspace);
    if (std::isnan(direct))
        direct = 0.0; // as the sweep stores it
    QVERIFY(sameBits(points[0].x, frequency));
    QVERIFY(sameBits(points[0].z, parameters.pVal));
    QVERIFY2(sameBits(points[0].y, direct),
             qPrintable(testing_support::describe(points[0].y, direct, 0)));
    if (!std::isnan(expected))
        FUZZY_COMPARE(points[0].y, expected, 0.01);
}

void CliCommandTest::csvHoldsTheSweepBitForBit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("defaults") << QStringList{};
    QTest::newRow("aperture array, odd sizes")
        << QStringList{"--method",      "nie-array", "--set",      "nPointsVal=37", "--set",
                       "fMaxVal=3.3e9", "--set",     "pstepVal=7", "--set",         "aVal=0.3333"};
}

void CliCommandTest::csvHoldsTheSweepBitForBit()
{
    QFETCH(QStringList, arguments);
    const QString csv = m_dir->filePath("sweep.csv");
    const CommandRun run = runCommand(arguments + QStringList{"--csv", csv});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());

    const SurfacePoints written = readCsv(csv);
    const SurfacePoints computed = computeInProcess(arguments);
    QVERIFY(!computed.isEmpty());
    QCOMPARE(written.size(), computed.size());
    for (int i = 0; i < computed.size(); ++i) {
        const bool same = sameBits(written[i].x, computed[i].x) &&
                          sameBits(written[i].y, computed[i].y) &&
                          sameBits(written[i].z, computed[i].z);
        QVERIFY2(same,
                 qPrintable(describePoint(i, written[i]) + " / " + describePoint(i, computed[i])));
    }
}

void CliCommandTest::fileModeEvaluatesEveryLineAtEveryPosition()
{
    const QString data = m_dir->filePath("measured.txt");
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# frequency, MHz\tvalue\n100\t0.5\n250.5\t0.25\n# a note\n600\t2\n");
    file.close();

    const QString csv = m_dir->filePath("file.csv");
    const CommandRun run = runCommand({"--data-file", data, "--unit", "MHz", "--set", "pstepVal=2",
                                       "--set", "pVal=0.1", "--set", "dVal=0.2", "--csv", csv});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    const SurfacePoints points = readCsv(csv);
    QCOMPARE(points.size(), 9);

    const double lines[][2] = {{100, 0.5}, {250.5, 0.25}, {600, 2}};
    const double positions[] = {0.1, 0.1 + 0.05, 0.1 + 0.05 + 0.05};
    for (int i = 0; i < points.size(); ++i) {
        const double *line = lines[i % 3];
        const double position = positions[i / 3];
        const double se = shielding::fileSE(0.3, 0.2, position, line[0], 1e6, line[1]);
        QVERIFY2(sameBits(points[i].x, line[0] * 1e6) && sameBits(points[i].z, position) &&
                     sameBits(points[i].y, se),
                 qPrintable(describePoint(i, points[i])));
    }
}

void CliCommandTest::parameterFileRoundTrip()
{
    const QString saved = m_dir->filePath("saved.json");
    const QString again = m_dir->filePath("again.json");
    const QString first = m_dir->filePath("first.csv");
    const QString second = m_dir->filePath("second.csv");
    const CommandRun written =
        runCommand({"--method", "ren", "--set", "aVal=0.31", "--set", "nPointsVal=20", "--set",
                    "fileBool=false", "--save-params", saved, "--csv", first});
    QVERIFY2(written.exitCode == 0, written.standardError.constData());
    const CommandRun read =
        runCommand({"--params", saved, "--save-params", again, "--csv", second});
    QVERIFY2(read.exitCode == 0, read.standardError.constData());

    QVERIFY(readFile(saved).contains("\"funcVal\": 5"));
    QCOMPARE(readFile(again), readFile(saved));
    QCOMPARE(readCsv(second).size(), 200);
    QVERIFY(readFile(second) == readFile(first));
}

void CliCommandTest::failuresAreOneLineAndLeaveNoFile_data()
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
    row("nothing to plot", {"--plot", "@/out/p.png", "--set", "nPointsVal=0"}, 2,
        "nothing to plot");
    row("missing parameter file", {"--params", "@/none.json"}, 1, "cannot read parameter file");
    row("broken parameter file", {"--params", "@/broken.json"}, 2, "not valid JSON");
    row("missing data file", {"--data-file", "@/none.txt"}, 1, "cannot read data file");
    row("result file in a missing folder", {"--out", "@/out/missing/r.txt"}, 1, "cannot write");
    row("CSV onto a folder", {"--csv", "@/folder"}, 1, "cannot write");
    row("parameter file in a missing folder", {"--save-params", "@/out/missing/p.json"}, 1,
        "cannot write");
}

void CliCommandTest::failuresAreOneLineAndLeaveNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QDir folder(m_dir->path());
    QVERIFY(folder.mkpath("out") && folder.mkpath("folder"));
    QFile broken(folder.filePath("broken.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{\"format\": ") > 0);
    broken.close();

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
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void CliCommandTest::summaryLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    QTest::newRow("default sweep")
        << QStringList{} << "^10000 points, 10001 iterations, \\d+ ms\\n$"
        << "^$";
    QTest::newRow("quiet") << QStringList{"--quiet"} << "^$"
                           << "^$";
    QTest::newRow("verbose shows the log") << QStringList{"--verbose", "--set", "pstepVal=2"}
                                           << "^2000 points, 2001 iterations, \\d+ ms\\n$"
                                           << "The calcSomeRob took";
}

void CliCommandTest::summaryLine()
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

void CliCommandTest::helpListsEveryParameterWithItsDefault()
{
    const CommandRun run = runCommand({"--help"});
    QCOMPARE(run.exitCode, 0);
    const QString help = QString::fromLocal8Bit(run.standardOutput);
    const surfaceModelList defaults;
    for (const QMetaProperty &property : parameterProperties()) {
        QString value = parameterValueText(property.read(&defaults));
        if (value.isEmpty())
            value = "\"\"";
        const QString unit = describeParameter(property.name()).unit;
        const QString line = QStringLiteral("\\n  %1 +%2%3 ")
                                 .arg(property.name(), QRegularExpression::escape(value),
                                      unit.isEmpty() ? QString() : " " + unit);
        QVERIFY2(QRegularExpression(line).match(help).hasMatch(), qPrintable(line));
    }
    for (const char *option :
         {"--method", "--set", "--params", "--save-params", "--data-file", "--unit", "--out",
          "--csv", "--plot", "--at", "--locale", "--language", "--quiet"})
        QVERIFY2(help.contains(option), option);
}

void CliCommandTest::plotFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG") << "plot.png" << QSize(640, 400);
    QTest::newRow("PDF") << "plot.PDF" << QSize(500, 300);
    QTest::newRow("SVG") << "plot.svg" << QSize(320, 200);
}

void CliCommandTest::plotFile()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = m_dir->filePath(name);
    // No display and no platform chosen: the command must pick one itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    const CommandRun run =
        runCommand({"--plot", path, "--at", "0.2", "--plot-size",
                    QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "--quiet"},
                   environment);
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    const QByteArray contents = readFile(path);

    if (name.endsWith(".png")) {
        QVERIFY(contents.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = QImage::fromData(contents, "PNG");
        QCOMPARE(image.size(), size);
        int red = 0; // the curve, antialiased against the white background
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                red += pixel.red() > pixel.green() + 64 && pixel.red() > pixel.blue() + 64;
            }
        }
        QVERIFY2(red > size.width() / 2, qPrintable(QString::number(red)));
    } else if (name.endsWith(".PDF")) {
        QVERIFY(contents.startsWith("%PDF-"));
        QVERIFY(contents.trimmed().endsWith("%%EOF"));
        const QRegularExpression mediaBox(QStringLiteral("MediaBox \\[0 0 %1(\\.0*)? %2(\\.0*)?\\]")
                                              .arg(size.width())
                                              .arg(size.height()));
        // The whole file: a QByteArray converts only up to its first NUL.
        QVERIFY(
            mediaBox.match(QString::fromLatin1(contents.constData(), contents.size())).hasMatch());
    } else {
        QXmlStreamReader svg(contents);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name().toString(), QStringLiteral("svg"));
        QCOMPARE(svg.attributes().value("viewBox").toString(),
                 QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(contents.contains("stroke=\"#ff0000\""));
    }
}

void CliCommandTest::axisTitlesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("Russian") << "ru" << QString();
    QTest::newRow("English") << "en"
                             << "QtLanguage_en";
    QTest::newRow("French") << "fr"
                            << "QtLanguage_fr";
}

void CliCommandTest::axisTitlesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    const char *const titles[] = {"Частота, Гц", "ЭЭ, дБ"};
    QTranslator translator;
    QVERIFY(catalogue.isEmpty() || translator.load(catalogue, CATALOGUE_DIR));

    const QString path = m_dir->filePath("titles.svg");
    const CommandRun run = runCommand({"--plot", path, "--language", language, "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(run.standardError, QByteArray());
    const QString svg = QString::fromUtf8(readFile(path));
    for (const char *title : titles) {
        const QString expected = catalogue.isEmpty()
                                     ? QString::fromUtf8(title)
                                     : translator.translate("CustomPlotItem", title);
        QVERIFY2(!expected.isEmpty() && svg.contains(expected), qPrintable(expected));
        if (!catalogue.isEmpty())
            QVERIFY(!svg.contains(QString::fromUtf8(title)));
    }
}

QTEST_GUILESS_MAIN(CliCommandTest)
#include "tst_clicommand.moc"
