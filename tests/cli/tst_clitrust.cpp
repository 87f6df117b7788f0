// calyxon-cli --trust and the bias lines of --compare-methods: the figures of
// the measured table, for the methods of the chosen method's kind.
#include "clirunner.h"

#include <methodbias.h>
#include <methodcatalogue.h>

#include <QtTest>
#include <cmath>

class CliTrustTest : public QObject
{
    Q_OBJECT
private slots:
    void printsTheKindsMethods_data();
    void printsTheKindsMethods();
    void comparisonTellsEachBias();
    void refusedBesideARun();
};

void CliTrustTest::printsTheKindsMethods_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("kind");
    QTest::newRow("one aperture") << "vessik" << int(shielding::SingleAperture);
    QTest::newRow("array") << "nie-array" << int(shielding::ApertureArray);
    QTest::newRow("cylinder") << "wamg" << int(shielding::Cylinder);
}

// One line per method of the kind, in catalogue order: the name and the
// three band means as the table gives them, nan for none.
void CliTrustTest::printsTheKindsMethods()
{
    QFETCH(QString, method);
    QFETCH(int, kind);
    const CommandRun run = runCommand({"--trust", "--method", method});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QByteArray());
    const QStringList lines = QString::fromUtf8(run.standardOutput).split('\n', Qt::SkipEmptyParts);
    int row = 0;
    for (const shielding::MethodInfo &info : shielding::methodCatalogue()) {
        if (info.kind != kind)
            continue;
        QVERIFY2(row < lines.size(), "a method is missing");
        const QStringList fields = lines[row++].split(' ');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QString::fromLatin1(info.commandLineName));
        const MethodBias bias = methodBias(info.index);
        const BandBias *bands[] = {&bias.below, &bias.around, &bias.above};
        for (int i = 0; i < 3; ++i) {
            bool number = false;
            const double printed = fields[i + 1].toDouble(&number);
            QVERIFY(number || fields[i + 1] == "nan");
            if (bands[i]->points == 0)
                QCOMPARE(fields[i + 1], QStringLiteral("nan"));
            else
                QVERIFY2(std::abs(printed - bands[i]->mean) <= 0.05, qPrintable(lines[row - 1]));
        }
    }
    QCOMPARE(lines.size(), row);
}

// Standard error names every compared method with its bias line, and says
// plainly which are for trends only.
void CliTrustTest::comparisonTellsEachBias()
{
    const CommandRun run = runCommand({"--compare-methods", "--language", "en", "--csv", "-"});
    QCOMPARE(run.exitCode, 0);
    for (const shielding::MethodInfo &info : shielding::methodCatalogue()) {
        if (info.kind != shielding::SingleAperture)
            continue;
        const QByteArray prefix =
            QByteArray("calyxon-cli: ") + info.commandLineName + ": against full-wave on ";
        const int at = run.standardError.indexOf(prefix);
        QVERIFY2(at >= 0, run.standardError.constData());
        const QByteArray line = run.standardError.mid(at, run.standardError.indexOf('\n', at) - at);
        QCOMPARE(line.contains("for trends between designs"), trendsOnly(methodBias(info.index)));
    }
}

void CliTrustTest::refusedBesideARun()
{
    for (const QStringList &arguments :
         {QStringList{"--compare-methods"}, QStringList{"--estimate"},
          QStringList{"--method", "power-balance"}, QStringList{"--fullwave", "coarse"}}) {
        const CommandRun run = runCommand(QStringList{"--trust"} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains("--trust tells how far"),
                 run.standardError.constData());
        QCOMPARE(run.standardOutput, QByteArray());
    }
}

QTEST_GUILESS_MAIN(CliTrustTest)
#include "tst_clitrust.moc"
