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
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("modeM");
    QTest::addColumn<int>("modeN");
    QTest::newRow("one aperture") << QStringList{"--method", "vessik"}
                                  << int(shielding::SingleAperture) << 3 << 2;
    QTest::newRow("one aperture, Shi and Po'ad at TE10")
        << QStringList{"--method", "shi", "--set", "mVal=1", "--set", "nVal=0"}
        << int(shielding::SingleAperture) << 1 << 0;
    QTest::newRow("one aperture, a mode not measured")
        << QStringList{"--method", "poad", "--set", "mVal=2", "--set", "nVal=1"}
        << int(shielding::SingleAperture) << 2 << 1;
    QTest::newRow("array") << QStringList{"--method", "nie-array"} << int(shielding::ApertureArray)
                           << 3 << 2;
    QTest::newRow("cylinder") << QStringList{"--method", "wamg"} << int(shielding::Cylinder) << 3
                              << 2;
}

// A header naming the columns, then one line per method of the kind in
// catalogue order: the name, the mode, the enclosures and cases, and per
// band the lowest and highest per-case mean, the mean |difference| and the
// cases, as the table gives them ("nan" and 0 for none).
void CliTrustTest::printsTheKindsMethods()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(int, modeM);
    QFETCH(int, modeN);
    const CommandRun run = runCommand(QStringList{"--trust"} + arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QByteArray());
    const QStringList lines = QString::fromUtf8(run.standardOutput).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    const QStringList header = lines.first().split(' ');
    QCOMPARE(header.size(), 16);
    QCOMPARE(header.mid(0, 4), (QStringList{"method", "mode", "enclosures", "cases"}));
    int row = 1;
    for (const shielding::MethodInfo &info : shielding::methodCatalogue()) {
        if (info.kind != kind)
            continue;
        QVERIFY2(row < lines.size(), "a method is missing");
        const QStringList fields = lines[row++].split(' ');
        QCOMPARE(fields.size(), header.size());
        QCOMPARE(fields[0], QString::fromLatin1(info.commandLineName));
        QCOMPARE(fields[1], takesChosenMode(info.index)
                                ? QStringLiteral("TE%1%2").arg(modeM).arg(modeN)
                                : QStringLiteral("-"));
        const MethodBias bias = methodBias(info.index, modeM, modeN);
        QCOMPARE(fields[2].toInt(), bias.enclosures);
        QCOMPARE(fields[3].toInt(), bias.cases);
        const BandRange *bands[] = {&bias.below, &bias.around, &bias.above};
        for (int i = 0; i < 3; ++i) {
            const QStringList band = fields.mid(4 + 4 * i, 4);
            QCOMPARE(header[4 + 4 * i].section('_', 1), QStringLiteral("lowest"));
            QCOMPARE(band[3].toInt(), bands[i]->cases);
            if (bands[i]->cases == 0) {
                QCOMPARE(band.mid(0, 3), (QStringList{"nan", "nan", "nan"}));
                continue;
            }
            const double expected[] = {bands[i]->lowest, bands[i]->highest, bands[i]->meanAbs};
            for (int k = 0; k < 3; ++k)
                QVERIFY2(std::abs(band[k].toDouble() - expected[k]) <= 0.05,
                         qPrintable(lines[row - 1]));
            QVERIFY(band[0].toDouble() <= band[1].toDouble());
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
        const QByteArray prefix = QByteArray("calyxon-cli: ") + info.commandLineName + ": ";
        const int at = run.standardError.indexOf(prefix);
        QVERIFY2(at >= 0, run.standardError.constData());
        const QByteArray line = run.standardError.mid(at, run.standardError.indexOf('\n', at) - at);
        QCOMPARE(line.contains("for trends between designs"), trendsOnly(methodBias(info.index)));
        QVERIFY2(line.contains("against full-wave, ") && line.contains(" dB (|Δ| "),
                 line.constData());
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
