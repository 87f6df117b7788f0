// calyxon-cli --estimate: the expected cost of the sweep, the figures of the
// estimates table for the command line, printed without running anything.
#include "clirunner.h"
#include "estimates.h"
#include "numbertext.h"

#include <methodcatalogue.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class CliEstimateTest : public QObject
{
    Q_OBJECT
private slots:
    void printsTheTableFigures_data();
    void printsTheTableFigures();
    void refusesWhatItCannotEstimate();
    void tellsWhyARunWouldBeRefused_data();
    void tellsWhyARunWouldBeRefused();
};

void CliEstimateTest::printsTheTableFigures_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("frequencies");
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        for (const int frequencies : {1000, 100000})
            QTest::addRow("%s, %d frequencies", method.commandLineName, frequencies)
                << QString::fromLatin1(method.commandLineName) << 10 << frequencies;
    }
}

// One line with the figures the estimates table gives, and no output
// written: the sweep did not run.
void CliEstimateTest::printsTheTableFigures()
{
    QFETCH(QString, method);
    QFETCH(int, positions);
    QFETCH(int, frequencies);
    QTemporaryDir dir;
    const QString csv = dir.filePath("points.csv");
    const CommandRun run = runCommand(
        {"--estimate", "--method", method, "--set", QStringLiteral("pstepVal=%1").arg(positions),
         "--set", QStringLiteral("nPointsVal=%1").arg(frequencies), "--csv", csv});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QByteArray());
    SweepRequest request;
    for (const shielding::MethodInfo &info : shielding::methodCatalogue()) {
        if (method == QLatin1String(info.commandLineName))
            request.params.funcVal = info.index;
    }
    request.pstepVal = positions;
    request.params.nPointsVal = frequencies;
    const RunEstimate expected = estimateRun(request, EstimateFace::CommandLine);
    QCOMPARE(QString::fromUtf8(run.standardOutput),
             QStringLiteral("seconds=%1 megabytes=%2\n")
                 .arg(decimalText(expected.seconds, 2, QLocale::c()),
                      decimalText(expected.megabytes, 2, QLocale::c())));
    QVERIFY(QRegularExpression(QStringLiteral("^seconds=[0-9.]+ megabytes=[0-9.]+\n$"))
                .match(QString::fromUtf8(run.standardOutput))
                .hasMatch());
    QVERIFY(!QFileInfo::exists(csv));
}

void CliEstimateTest::refusesWhatItCannotEstimate()
{
    for (const QStringList &arguments :
         {QStringList{"--data-file", "data.txt"}, QStringList{"--compare-methods"},
          QStringList{"--method", "power-balance"}}) {
        const CommandRun run = runCommand(QStringList{"--estimate"} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains("--estimate tells the cost of a method sweep"),
                 run.standardError.constData());
        QCOMPARE(run.standardOutput, QByteArray());
    }
}

void CliEstimateTest::tellsWhyARunWouldBeRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // 10^9 points: beyond any machine's point bound.
    QTest::newRow("varied past the point bound")
        << QStringList{"--vary", "lVal=0.001:0.29:100000", "--set", "nPointsVal=100000"}
        << "nPointsVal: ";
    QTest::newRow("no varied value accepted")
        << QStringList{"--vary", "lVal=1:2:3"} << "no value of lVal from 1 to 2 can be computed";
    QTest::newRow("varied parameter the method does not read")
        << QStringList{"--vary", "mVal=1:5:5"} << "--vary: ";
    QTest::newRow("with --strict, one value refused")
        << QStringList{"--strict", "--vary", "lVal=0.1:1:3"}
        << "--strict: 2 of 3 values of lVal are refused";
    QTest::newRow("frequencies past the point bound")
        << QStringList{"--set", "nPointsVal=1e9"} << "nPointsVal: ";
}

// The figures of a run that would then be refused, exit 0, told nothing
// of the refusal.
void CliEstimateTest::tellsWhyARunWouldBeRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const CommandRun run = runCommand(QStringList{"--estimate"} + arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.contains(reason.toUtf8()), run.standardError.constData());
    QCOMPARE(run.standardOutput, QByteArray());
    // The run itself refuses it for the same reason.
    const CommandRun refused = runCommand(arguments + QStringList{"--quiet"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.standardError.contains(reason.toUtf8()), refused.standardError.constData());
}

QTEST_GUILESS_MAIN(CliEstimateTest)
#include "tst_cliestimate.moc"
