// calyxon-cli's --vary, --design and --rules-of-thumb: what they write and
// print against the core computed in process, and their failures, each one
// clear line with its exit code and no file left behind.
#include "clirunner.h"
#include "designquestion.h"
#include "fakesolver.h"
#include "parametersweep.h"
#include "resultreading.h"

#include <rulesofthumb.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QStringList lines(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The default Robinson box with 10 frequencies from 100 MHz.
const QStringList smallSweep = {"--method",    "robinson", "--set",
                                "fMinVal=1e8", "--set",    "nPointsVal=10"};

} // namespace

class CliStudyTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void varyWritesTheParameterAsTheSecondAxis();
    void refusedValuesAreToldAndSkipped();
    void cutAtFrequencyIsTheSweepAcross();
    void failuresAreOneLineAndLeaveNoFile_data();
    void failuresAreOneLineAndLeaveNoFile();
    void designPrintsTheAnswerAndItsLimit();
    void designWithoutAnswerExitsWithThree_data();
    void designWithoutAnswerExitsWithThree();
    void designAnswerIsCheckedByTheSolver();
    void rulesOfThumbAreColumnsOfTheComparison();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CliStudyTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CliStudyTest::varyWritesTheParameterAsTheSecondAxis()
{
    const QString csv = m_dir->filePath("vary.csv");
    const QString result = m_dir->filePath("vary.txt");
    const CommandRun run =
        runCommand(smallSweep + QStringList{"--vary", "lVal=0.01:0.05:5", "--csv", csv, "--out",
                                            result, "--locale", "en_US"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.standardOutput.startsWith("50 points, 5 values of lVal, "),
             run.standardOutput.constData());
    QCOMPARE(run.standardError, QByteArray());

    SweepRequest request;
    request.params.fMinVal = 1e8;
    request.params.nPointsVal = 10;
    request.varied = {QStringLiteral("lVal"), evenlySpaced(0.01, 0.05, 5)};
    SurfacePoints expected;
    runParameterSweep(request, expected, {});

    const QStringList csvLines = lines(readFile(csv));
    QCOMPARE(csvLines.size(), 51);
    QCOMPARE(csvLines.first(), QStringLiteral("frequency_hz,se_db,lVal"));
    for (int k = 0; k < expected.size(); ++k) {
        const QStringList cells = csvLines[k + 1].split(QLatin1Char(','));
        QVERIFY(sameBits(cells[0].toDouble(), expected[k].frequency));
        QVERIFY(sameBits(cells[1].toDouble(), expected[k].se));
        QVERIFY(sameBits(cells[2].toDouble(), expected[k].position));
    }
    const QStringList resultLines = lines(readFile(result));
    QCOMPARE(resultLines.size(), 51);
    QCOMPARE(resultLines[0], QStringLiteral("# frequency\tSE\tlVal"));
    QCOMPARE(resultLines[1], QString::asprintf("%g\t%g\t%g", expected[0].frequency, expected[0].se,
                                               expected[0].position));
}

void CliStudyTest::refusedValuesAreToldAndSkipped()
{
    const QString csv = m_dir->filePath("vary.csv");
    const QStringList arguments =
        smallSweep + QStringList{"--vary", "lVal=0.1:0.4:4", "--csv", csv, "--language", "en"};
    CommandRun run = runCommand(arguments);
    QCOMPARE(run.exitCode, 0);
    const QStringList told = lines(run.standardError);
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].startsWith("calyxon-cli: warning: lVal=0.3 m refused, not computed: lVal: "),
             qPrintable(told[0]));
    QVERIFY2(told[1].startsWith("calyxon-cli: warning: lVal=0.4 m refused"), qPrintable(told[1]));
    const QStringList csvLines = lines(readFile(csv));
    QCOMPARE(csvLines.size(), 21);
    QVERIFY(csvLines.last().endsWith(",0.20000000000000001"));

    QFile::remove(csv);
    run = runCommand(arguments + QStringList{"--strict"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(
        lines(run.standardError).last().contains("--strict: 2 of 4 values of lVal are refused"));
    QVERIFY(!QFile::exists(csv));
}

void CliStudyTest::cutAtFrequencyIsTheSweepAcross()
{
    // The sweep's frequencies are 100 MHz + k 90 MHz: 370 MHz is the one
    // nearest 330 MHz.
    const QString whole = m_dir->filePath("whole.csv");
    const QString cut = m_dir->filePath("cut.csv");
    const QString plot = m_dir->filePath("cut.png");
    const QStringList vary = smallSweep + QStringList{"--vary", "lVal=0.01:0.05:5"};
    QCOMPARE(runCommand(vary + QStringList{"--csv", whole}).exitCode, 0);
    const CommandRun run =
        runCommand(vary + QStringList{"--at-frequency", "3.3e8", "--csv", cut, "--plot", plot,
                                      "--plot-size", "300x200", "--language", "en"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QVERIFY2(run.standardOutput.startsWith(
                 "SE against lVal at 370 MHz (the computed frequency nearest 330000000 Hz)\n"),
             run.standardOutput.constData());

    // The cut holds the whole sweep's lines at that frequency, value by
    // value, as they are.
    QStringList expected{QStringLiteral("frequency_hz,se_db,lVal")};
    for (const QString &line : lines(readFile(whole))) {
        if (line.startsWith(QStringLiteral("370000000,")))
            expected.append(line);
    }
    QCOMPARE(expected.size(), 6);
    QCOMPARE(lines(readFile(cut)), expected);
    QCOMPARE(QImage(plot).size(), QSize(300, 200));

    // The nearer end of the sweep, and the sweep's own bounds, are
    // accepted.
    for (const char *frequency : {"1e8", "1e9"}) {
        const CommandRun end =
            runCommand(vary + QStringList{"--at-frequency", frequency, "--csv", cut});
        QVERIFY2(end.exitCode == 0, end.standardError.constData());
        QCOMPARE(lines(readFile(cut)).size(), 6);
    }
    QVERIFY(lines(readFile(cut)).at(1).startsWith(QStringLiteral("910000000,")));
}

void CliStudyTest::failuresAreOneLineAndLeaveNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const QStringList &arguments, int exitCode,
                        const char *message) {
        QTest::newRow(name) << arguments << exitCode << QString(message);
    };
    const QStringList design = {"--design", "lVal:max", "--required-se", "40", "--band", "1e8:4e8"};
    row("one value", {"--vary", "lVal=0.01:0.02:1", "--csv", "@/v.csv"}, 2,
        "COUNT of \"lVal=0.01:0.02:1\" must be a whole number from 2");
    row("no value", {"--vary", "lVal=0.01:0.02:0", "--csv", "@/v.csv"}, 2, "must be a whole");
    row("the same value twice", {"--vary", "lVal=0.02:0.02:3", "--csv", "@/v.csv"}, 2,
        "are the same value");
    row("not the form", {"--vary", "lVal=0.01-0.02", "--csv", "@/v.csv"}, 2,
        "is not NAME=FROM:TO:COUNT");
    row("a value no number", {"--vary", "lVal=small:0.02:3", "--csv", "@/v.csv"}, 2,
        "must be numbers");
    row("a parameter the method does not read",
        {"--method", "robinson", "--vary", "xVal=0.1:0.2:3", "--csv", "@/v.csv"}, 2,
        "--vary: Выбранный метод не читает параметр «xVal»");
    row("the frequency axis", {"--vary", "fMinVal=1e6:1e7:3", "--csv", "@/v.csv"}, 2,
        "«fMinVal» задаёт оси самого расчёта");
    row("a flag", {"--method", "shi", "--vary", "RungeVal=0:1:2", "--csv", "@/v.csv"}, 2,
        "«RungeVal» — не числовой параметр");
    row("every value refused", {"--vary", "lVal=0.4:0.5:3", "--csv", "@/v.csv"}, 2,
        "no value of lVal from 0.4 to 0.5 can be computed: lVal: Апертура шире стенки корпуса");
    row("the rest of the set wrong",
        {"--method", "shi", "--set", "sigmaVal=-1", "--vary", "lVal=0.01:0.02:3", "--csv",
         "@/v.csv"},
        2, "can be computed: sigmaVal: Проводимость должна быть положительным числом");
    row("more points than memory holds",
        {"--vary", "lVal=0.01:0.02:100000", "--set", "nPointsVal=1e5", "--csv", "@/v.csv"}, 2,
        "can be computed: nPointsVal: Слишком много точек");
    row("vary and a data file", {"--data-file", "@/d.txt", "--vary", "lVal=0.01:0.02:3"}, 2,
        "a data file has no method parameters to vary");
    row("vary and a comparison", {"--compare-methods", "--vary", "lVal=0.01:0.02:3"}, 2,
        "--compare-methods makes its own sweep; leave out --vary");
    row("vary and a collected job",
        {"--vary", "lVal=0.01:0.02:3", "--fullwave-collect", "@/job", "--csv", "@/v.csv"}, 2,
        "leave out --vary");
    row("design without a band", {"--design", "lVal:max", "--required-se", "40"}, 2,
        "--design needs --required-se DB and --band F1:F2");
    row("design of no end", QStringList{"--design", "lVal:most"} + design.mid(2), 2,
        "--design \"lVal:most\" is not NAME:max or NAME:min");
    row("required SE no number",
        {"--design", "lVal:max", "--required-se", "a lot", "--band", "1e8:4e8"}, 2,
        "--required-se: \"a lot\" is not a number");
    row("band upside down", {"--design", "lVal:max", "--required-se", "40", "--band", "4e8:1e8"}, 2,
        "--band: \"4e8:1e8\" is not LOW:HIGH");
    row("band without design", {"--band", "1e8:4e8"}, 2, "belong to --design");
    row("design and a CSV", design + QStringList{"--csv", "@/v.csv"}, 2,
        "--design answers with one value");
    row("design and vary", design + QStringList{"--vary", "lVal=0.01:0.02:3"}, 2,
        "leave out --vary");
    row("design of a parameter the method does not read",
        {"--design", "xVal:max", "--required-se", "40", "--band", "1e8:4e8"}, 2,
        "--design: Выбранный метод не читает параметр «xVal»");
    row("design of an unbounded parameter",
        {"--design", "tVal:max", "--required-se", "40", "--band", "1e8:4e8", "--language", "en"}, 2,
        "--design: ");
    row("design within refused values", design + QStringList{"--within", "0.01:0.5"}, 2,
        "--design: Правила не принимают конец диапазона поиска");
    row("rules of thumb with nothing to draw on", {"--rules-of-thumb", "--csv", "@/v.csv"}, 2,
        "--rules-of-thumb draws into --plot");
    const QStringList vary{"--set", "fMinVal=1e8", "--vary", "lVal=0.01:0.02:3",
                           "--csv", "@/v.csv"};
    row("cut at no number", vary + QStringList{"--at-frequency", "often"}, 2,
        "--at-frequency: \"often\" is not a frequency in Hz above 0");
    row("cut at no frequency", vary + QStringList{"--at-frequency", "0"}, 2,
        "--at-frequency: \"0\" is not a frequency in Hz above 0");
    row("cut at infinity", vary + QStringList{"--at-frequency", "inf"}, 2,
        "--at-frequency: \"inf\" is not a frequency in Hz above 0");
    row("cut below the sweep", vary + QStringList{"--at-frequency", "5e7"}, 2,
        "--at-frequency: 5e+07 Hz lies outside the sweep, 1e+08 to 1e+09 Hz");
    row("cut above the sweep", vary + QStringList{"--at-frequency", "1.5e9"}, 2,
        "--at-frequency: 1.5e+09 Hz lies outside the sweep");
    row("cut without a study", {"--at-frequency", "5e8", "--csv", "@/v.csv"}, 2,
        "--at-frequency cuts a parameter study across at one frequency: it needs --vary");
    row("cut with nothing to write", {"--vary", "lVal=0.01:0.02:3", "--at-frequency", "5e8"}, 2,
        "--at-frequency cuts the study's --plot and --csv");
    row("cut and one value's curve",
        {"--vary", "lVal=0.01:0.02:3", "--at-frequency", "5e8", "--plot", "@/v.png", "--at",
         "0.01"},
        2, "give one of them");
    row("cut and the rules of thumb",
        {"--vary", "lVal=0.01:0.02:3", "--at-frequency", "5e8", "--plot", "@/v.png",
         "--rules-of-thumb"},
        2, "--rules-of-thumb draws against frequency");
}

void CliStudyTest::failuresAreOneLineAndLeaveNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QDir folder(m_dir->path());
    QFile data(folder.filePath("d.txt"));
    QVERIFY(data.open(QIODevice::WriteOnly) && data.write("1e6\t0.5\n") > 0);
    data.close();
    arguments.replaceInStrings("@", m_dir->path());
    const CommandRun run = runCommand(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.standardOutput, QByteArray());
    const QString error = QString::fromUtf8(run.standardError);
    QVERIFY2(error.startsWith("calyxon-cli: ") && error.count('\n') == 1, qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!QFile::exists(folder.filePath("v.csv")));
}

void CliStudyTest::designPrintsTheAnswerAndItsLimit()
{
    const CommandRun run = runCommand({"--method", "robinson", "--design", "lVal:max",
                                       "--required-se", "40", "--band", "1e8:4e8"});
    QCOMPARE(run.exitCode, 0);
    DesignQuestion question;
    question.name = QStringLiteral("lVal");
    question.requiredSE = 40.0;
    question.bandLow = 1e8;
    question.bandHigh = 4e8;
    const DesignAnswer answer = answerDesignQuestion(SweepRequest(), question);
    QCOMPARE(answer.outcome, DesignAnswer::Outcome::Found);
    // Six digits, rounded down: the printed slot is no longer than the answer.
    const QByteArray printed = run.standardOutput.trimmed();
    QVERIFY2(printed.startsWith("lVal="), printed.constData());
    const double value = printed.mid(5).toDouble();
    QVERIFY(value <= answer.value && answer.value - value < 1e-6 * answer.value);
    const QStringList told = lines(run.standardError);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].startsWith(QStringLiteral("calyxon-cli: limited at %1 Hz: SE 40.")
                                    .arg(answer.limitingFrequency, 0, 'g', 6)),
             qPrintable(told[0]));
}

// Exit 3 and nothing on standard output: no value meets the requirement
// (Ren's rows give at most about 60 dB); the box's resonance at 706.6 MHz,
// between the grid's frequencies, defeats every slot or hole whatever the
// grid; 200 dB needs a slot thinner than the wall, which the method does
// not model.
void CliStudyTest::designWithoutAnswerExitsWithThree_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("told");
    const auto none = [](const char *name, const char *range, const char *se, const char *band) {
        return QStringLiteral("calyxon-cli: no value of %1 from %2 gives SE >= %3 dB at every "
                              "frequency from %4 at pVal = 0.15 m")
            .arg(name, range, se, band);
    };
    const QStringList resonance{"--required-se", "40", "--band", "1e8:1e9"};
    const char *wide = "1e+08 Hz to 1e+09 Hz";
    QTest::newRow("Ren, 100 dB") << QStringList{"--method",      "ren", "--design", "napVal:max",
                                                "--required-se", "100", "--band",   "1e8:5e8"}
                                 << QStringList{
                                        none("napVal", "1 to 9", "100", "1e+08 Hz to 5e+08 Hz")};
    QTest::newRow("Robinson over the resonance")
        << QStringList{"--design", "lVal:max"} + resonance
        << QStringList{none("lVal", "1.09139e-14 to 0.3", "40", wide)};
    QTest::newRow("Robinson over the resonance, 1001 points")
        << QStringList{"--design", "lVal:max", "--set", "nPointsVal=1001"} + resonance
        << QStringList{none("lVal", "1.09139e-14 to 0.3", "40", wide)};
    QTest::newRow("Robinson over the resonance, 997 points")
        << QStringList{"--design", "lVal:max", "--set", "nPointsVal=997"} + resonance
        << QStringList{none("lVal", "1.09139e-14 to 0.3", "40", wide)};
    QTest::newRow("Wamg over the resonance")
        << QStringList{"--method", "wamg", "--design", "apVal:max", "--set", "tVal=1e-6"} +
               resonance
        << QStringList{none("apVal", "7.27596e-14 to 0.15", "40", wide)};
    QTest::newRow("Dehkhoda over the resonance")
        << QStringList{"--method", "dehkhoda", "--design", "wVal:max", "--set", "tVal=1e-6"} +
               resonance
        << QStringList{none("wVal", "1.09139e-14 to 0.02", "40", wide)};
    QTest::newRow("200 dB only outside the thin-wall model")
        << QStringList{"--design", "lVal:max", "--required-se", "200",
                       "--band",   "1e8:5e8",  "--language",    "en"}
        << QStringList{none("lVal", "1.09139e-14 to 0.3", "200", "1e+08 Hz to 5e+08 Hz"),
                       "calyxon-cli: only outside the method's validity: at lVal=1.09139e-14 the "
                       "requirement is met, but there The wall is thicker than 2.7e-12 mm: the "
                       "model takes it as thin beside the aperture"};
}

void CliStudyTest::designWithoutAnswerExitsWithThree()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, told);
    const CommandRun run = runCommand(arguments);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.standardOutput, QByteArray());
    const QStringList said = lines(run.standardError);
    // One line, or two when the requirement is met outside the method's
    // validity: a hole of 1e-13 m keeps 40 dB even at the resonance.
    QVERIFY2(!said.isEmpty() && said.size() <= 2, qPrintable(said.join('\n')));
    QCOMPARE(said.first(), told.first());
    if (told.size() > 1)
        QCOMPARE(said, told);
    else if (said.size() > 1)
        QVERIFY2(said[1].startsWith(QStringLiteral("calyxon-cli: only outside the method's "
                                                   "validity: at ")),
                 qPrintable(said[1]));
}

// A stand-in solver whose probes see a tenth of the excitation (20 dB):
// the answer, good for 40 dB by the formula, fails the full-wave check, and
// the command still answers with the formula's value.
void CliStudyTest::designAnswerIsCheckedByTheSolver()
{
    const QString bin = m_dir->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(writeFakeSolver(bin, FakeSolverEnd::Finishes, 1));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", bin + ":" + environment.value("PATH"));
    environment.insert("XDG_CACHE_HOME", m_dir->filePath("cache"));
    const CommandRun run =
        runCommand({"--method", "robinson", "--design", "lVal:max", "--required-se", "40", "--band",
                    "1e8:4e8", "--fullwave", "coarse", "--quiet"},
                   environment);
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QVERIFY(run.standardOutput.startsWith("lVal=0.07"));
    QCOMPARE(solverStarts(bin), 1);
    const QStringList told = lines(run.standardError);
    QVERIFY2(told.last().startsWith("calyxon-cli: full-wave check: lowest SE 20.0") &&
                 told.last().endsWith("the requirement of 40 dB does not hold"),
             qPrintable(told.join('\n')));
}

void CliStudyTest::rulesOfThumbAreColumnsOfTheComparison()
{
    const QString csv = m_dir->filePath("compare.csv");
    const CommandRun run =
        runCommand({"--method", "ren", "--compare-methods", "--rules-of-thumb", "--set",
                    "fMinVal=1e8", "--set", "nPointsVal=3", "--csv", csv});
    QCOMPARE(run.exitCode, 0);
    const QStringList csvLines = lines(readFile(csv));
    QCOMPARE(csvLines.size(), 4);
    QCOMPARE(csvLines[0], QStringLiteral("frequency_hz,ren,dehkhoda,nie-array,ott_slot_db,"
                                         "ott_line_db,white_array_db"));
    // The default array: 7 x 3 holes of 12 mm in a 1.5 mm wall.
    const QStringList cells = csvLines[1].split(QLatin1Char(','));
    const double one =
        shielding::slotRuleSE(1e8, 0.012) + shielding::rectangularDepthGain(0.0015, 0.012);
    QCOMPARE(cells[0].toDouble(), 1e8);
    QVERIFY(sameBits(cells[4].toDouble(), one));
    QVERIFY(sameBits(cells[5].toDouble(), one + shielding::holesInLineChange(7)));
    QVERIFY(sameBits(cells[6].toDouble(), one + shielding::holeArrayChange(21)));
}

QTEST_GUILESS_MAIN(CliStudyTest)
#include "tst_clistudy.moc"
