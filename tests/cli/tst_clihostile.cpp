// Hostile input through calyxon-cli: every number parameter a method reads
// at 0, -1, a huge and a tiny value, for every method.  Each case must end
// on its own within a time and memory bound, with exit code 2 when the
// parameter rules refuse the set and 0 when they accept it: never a crash,
// an abort, a hang or an allocation failure.
#include "clirunner.h"
#include "parameterrules.h"
#include "parametertable.h"

#include <methodcatalogue.h>

#include <QTemporaryDir>
#include <QtTest>

namespace
{

struct HostileCase {
    QString name;
    QStringList arguments;
    int exitCode = 0;
};

// Each run may take this long and, without AddressSanitizer (which
// reserves far more), this much address space.
RunBounds caseBounds()
{
    RunBounds bounds;
    bounds.seconds = 120;
    bounds.addressSpaceBytes = underAddressSanitizer() ? 0 : qint64(4) << 30;
    return bounds;
}

QVector<HostileCase> everyParameterAtEveryExtreme()
{
    const QVector<QPair<const char *, double>> extremes = {
        {"0", 0.0}, {"-1", -1.0}, {"1e308", 1e308}, {"1e-300", 1e-300}};
    // Each case is a short sweep: 3 frequencies at 2 observation points.
    const QStringList smallSweep = {"--set", "nPointsVal=3", "--set", "pstepVal=1"};
    QVector<HostileCase> cases;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        for (const ParameterRow &row : parameterTable()) {
            if (row.type != QMetaType::Double || !(row.usage.methods & (1u << method.index)))
                continue;
            for (const auto &[text, value] : extremes) {
                SweepRequest request;
                request.params.funcVal = method.index;
                request.params.nPointsVal = 3;
                request.pstepVal = 1;
                row.write(request, value);
                // The rules' verdict is the expected exit code: a set they
                // accept must run to its end.
                const int exitCode = parameterProblems(request).isEmpty() ? 0 : 2;
                cases.append(
                    {QStringLiteral("%1, %2=%3").arg(method.commandLineName, row.name, text),
                     QStringList{"--method", QString::number(method.index)} + smallSweep +
                         QStringList{"--set", QStringLiteral("%1=%2").arg(row.name, text)},
                     exitCode});
            }
        }
    }
    return cases;
}

} // namespace

class CliHostileTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyExtremeEndsWithTheRulesVerdict();
    void unboundedWorkIsRefused_data();
    void unboundedWorkIsRefused();

private:
    QTemporaryDir m_dir;
};

void CliHostileTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// One test over the whole table, the cases run a few at a time, so that
// every failure of the few hundred runs is listed at once.
void CliHostileTest::everyExtremeEndsWithTheRulesVerdict()
{
    const QVector<HostileCase> cases = everyParameterAtEveryExtreme();
    QVector<QStringList> argumentLists;
    for (int k = 0; k < cases.size(); ++k)
        argumentLists.append(cases[k].arguments +
                             QStringList{"--quiet", "--csv", m_dir.filePath(QString::number(k))});
    const QVector<CommandRun> runs = runCommandsBounded(argumentLists, caseBounds());
    QStringList failures;
    int refused = 0;
    for (int k = 0; k < cases.size(); ++k) {
        const HostileCase &hostile = cases[k];
        const CommandRun &run = runs[k];
        if (run.exitCode != hostile.exitCode)
            failures << QStringLiteral("%1: exit %2, expected %3: %4")
                            .arg(hostile.name)
                            .arg(run.exitCode)
                            .arg(hostile.exitCode)
                            .arg(QString::fromLocal8Bit(run.standardError).trimmed());
        refused += hostile.exitCode == 2;
    }
    qInfo("%d cases, %d refused by the rules", int(cases.size()), refused);
    // Every method has cases, and the rules both refuse and accept some.
    QVERIFY(cases.size() > 100 && refused > 0 && refused < cases.size());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void CliHostileTest::unboundedWorkIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("parameter");
    // Each of these grew past 4 GB or ran for hours before any check.
    QTest::newRow("10^9 frequencies") << QStringList{"--set", "nPointsVal=1e9"} << "nPointsVal";
    QTest::newRow("10^9 positions") << QStringList{"--set", "pstepVal=1e9"} << "pstepVal";
    QTest::newRow("mode bound past 2^53")
        << QStringList{"--method", "ren", "--set", "mVal=1e308"} << "mVal";
    QTest::newRow("10^6 modes a side")
        << QStringList{"--method", "nie-array", "--set", "nVal=1e6"} << "nVal";
    QTest::newRow("Po'ad, 10^12 intervals")
        << QStringList{"--method", "poad", "--set", "integralVal=1e12"} << "integralVal";
    QTest::newRow("Shi, 2^31 - 1 intervals")
        << QStringList{"--method", "shi", "--set", "integralVal=2147483647"} << "integralVal";
}

void CliHostileTest::unboundedWorkIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, parameter);
    const CommandRun run =
        runCommandsBounded({arguments + QStringList{"--quiet"}}, caseBounds()).first();
    QCOMPARE(run.exitCode, 2);
    const QString error = QString::fromLocal8Bit(run.standardError);
    QVERIFY2(error.startsWith("calyxon-cli: ") && error.contains(parameter + ": "),
             qPrintable(error));
}

QTEST_GUILESS_MAIN(CliHostileTest)
#include "tst_clihostile.moc"
