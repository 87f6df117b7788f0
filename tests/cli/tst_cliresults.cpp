// What calyxon-cli writes is what the window's controller computes and
// saves, to the last bit.
#include "calculationrun.h"
#include "calculationrunner.h"
#include "clirunner.h"
#include "commandline.h"
#include "configurecontroller.h"
#include "fuzzy.h"
#include "resultreading.h"
#include "sweepcontroller.h"

#include <dispatch.h>
#include <filedata.h>

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace
{

// The points the calculation computes in-process for the same options.
SurfacePoints computeInProcess(const QStringList &arguments)
{
    CommandLine commandLine;
    if (commandLine.parse(QStringList{"calyxon-cli"} + arguments).failed())
        return {};
    CliCalculation calculation;
    if (configureCalculation(calculation, commandLine.options()).failed())
        return {};
    CalculationRunner runner;
    return runCalculation(runner, calculation.request, {}).points;
}

} // namespace

class CliResultsTest : public QObject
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
    void undefinedSEIsNotPassedOffAsZero_data();
    void undefinedSEIsNotPassedOffAsZero();
    void fileModeEvaluatesEveryLineAtEveryPosition();
    void parameterFileRoundTrip();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CliResultsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CliResultsTest::defaultSweepMatchesTheWindowsSave_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Russian") << "ru_RU";
    QTest::newRow("English") << "en_US";
    QTest::newRow("French") << "fr_FR";
}

void CliResultsTest::defaultSweepMatchesTheWindowsSave()
{
    QFETCH(QString, locale);
    const QString commandFile = m_dir->filePath("command.txt");
    const CommandRun run = runCommand({"--out", commandFile, "--locale", locale, "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());

    SweepController window;
    window.setLocale(locale);
    QSignalSpy finished(&window, &SweepController::runFinished);
    window.recalculate();
    QVERIFY(finished.wait(60000));
    const QString windowFile = m_dir->filePath("window.txt");
    window.save(windowFile);

    const QByteArray saved = readFile(windowFile);
    QCOMPARE(saved.count('\n'), 10000);
    QVERIFY(readFile(commandFile) == saved);
}

void CliResultsTest::oneEvaluationEqualsTheMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("frequency");
    // NaN: no value known beforehand, only the comparison with the method.
    QTest::addColumn<double>("expected");
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        const QString name = QLatin1String(method.commandLineName);
        QTest::newRow(method.commandLineName) << int(method.index) << name << 1e6 << qQNaN();
    }
    QTest::newRow("robinson at 100 MHz") << 0 << "robinson" << 1e8 << 87.88;
}

void CliResultsTest::oneEvaluationEqualsTheMethod()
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
    shielding::IterationCount iterations = 0;
    shielding::MethodWorkspace workspace;
    double direct = shielding::evaluateMethod(2 * method + 1, frequency, parameters.pVal,
                                              parameters, iterations, workspace);
    if (std::isnan(direct))
        direct = 0.0; // as the sweep stores it
    QVERIFY(sameBits(points[0].frequency, frequency));
    QVERIFY(sameBits(points[0].position, parameters.pVal));
    QVERIFY2(sameBits(points[0].se, direct),
             qPrintable(testing_support::describe(points[0].se, direct, 0)));
    if (!std::isnan(expected))
        FUZZY_COMPARE(points[0].se, expected, 0.01);
}

void CliResultsTest::csvHoldsTheSweepBitForBit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("defaults") << QStringList{};
    QTest::newRow("aperture array, odd sizes")
        << QStringList{"--method",      "nie-array", "--set",      "nPointsVal=37", "--set",
                       "fMaxVal=3.3e9", "--set",     "pstepVal=7", "--set",         "aVal=0.3333"};
}

void CliResultsTest::csvHoldsTheSweepBitForBit()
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
        const bool same = sameBits(written[i].frequency, computed[i].frequency) &&
                          sameBits(written[i].se, computed[i].se) &&
                          sameBits(written[i].position, computed[i].position);
        QVERIFY2(same,
                 qPrintable(describePoint(i, written[i]) + " / " + describePoint(i, computed[i])));
    }
}

void CliResultsTest::undefinedSEIsNotPassedOffAsZero_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("undefined");
    // On the back wall (pVal = dVal = 0.3 m) Robinson's load voltage and
    // its reference both vanish: the SE is 0/0 at every frequency.
    QTest::newRow("observation point on the back wall")
        << QStringList{"--set", "pVal=0.3", "--set", "pstepVal=1", "--set", "nPointsVal=4"} << 4;
    QTest::newRow("varied up to the back wall")
        << QStringList{"--vary", "pVal=0.1:0.3:3", "--set", "nPointsVal=4"} << 4;
}

// The CSV says "nan" where the SE is not a number, as its format says, and
// --strict refuses such a run; only the result file keeps its rule of 0.
// The sweep stored 0, and the CSV passed it off as 0 dB.
void CliResultsTest::undefinedSEIsNotPassedOffAsZero()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, undefined);
    const QString csv = m_dir->filePath("r.csv"), result = m_dir->filePath("r.txt");
    const CommandRun run = runCommand(arguments + QStringList{"--csv", csv, "--out", result});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QList<QByteArray> csvLines = readFile(csv).trimmed().split('\n');
    csvLines.removeFirst();
    QStringList undefinedLines;
    for (const QByteArray &line : csvLines) {
        if (line.split(',').value(1) == "nan")
            undefinedLines << QString(line);
    }
    QCOMPARE(undefinedLines.size(), undefined);
    for (const QString &line : undefinedLines)
        QVERIFY2(line.endsWith(",0.29999999999999999"), qPrintable(line));
    const QList<QByteArray> resultLines = readFile(result).split('\n');
    QCOMPARE(resultLines.count("1e+06\t0\t0,3"), 1);
    QVERIFY(!readFile(result).contains("nan"));

    const CommandRun strict = runCommand(arguments + QStringList{"--strict", "--csv", csv + "2"});
    QCOMPARE(strict.exitCode, 2);
    QVERIFY2(strict.standardError.contains(QByteArray::number(undefined) + " of " +
                                           QByteArray::number(csvLines.size()) +
                                           " points have no defined SE (not a number)"),
             strict.standardError.constData());
    QVERIFY(!QFile::exists(csv + "2"));
}

void CliResultsTest::fileModeEvaluatesEveryLineAtEveryPosition()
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
        QVERIFY2(sameBits(points[i].frequency, line[0] * 1e6) &&
                     sameBits(points[i].position, position) && sameBits(points[i].se, se),
                 qPrintable(describePoint(i, points[i])));
    }
}

void CliResultsTest::parameterFileRoundTrip()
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

QTEST_GUILESS_MAIN(CliResultsTest)
#include "tst_cliresults.moc"
