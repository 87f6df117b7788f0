// The model's assumptions on the command line: warnings on standard error,
// and --strict refusing the run.
#include "clirunner.h"

#include <QTemporaryDir>
#include <QtTest>

class CliModelWarningsTest : public QObject
{
    Q_OBJECT
private slots:
    void warnings_data();
    void warnings();
};

void CliModelWarningsTest::warnings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expectedLines");

    const QStringList quick{"--quiet", "--set", "nPointsVal=20", "--set", "pstepVal=1"};
    QTest::newRow("default box with Robinson: nothing to say") << quick << 0 << QStringList{};
    QTest::newRow("Robinson to 2 GHz: the mode above TE10, the run goes on")
        << quick + QStringList{"--set", "fMaxVal=2e9"} << 0
        << QStringList{"calyxon-cli: warning: Выше 1499 МГц в корпусе распространяется мода TE30, "
                       "которой нет в модели"};
    QTest::newRow("in English, two warnings")
        << quick + QStringList{"--language", "en", "--set", "fMaxVal=2e9", "--set", "tVal=0.004"}
        << 0
        << QStringList{"calyxon-cli: warning: Above 1499 MHz the mode TE30, which the model leaves "
                       "out, propagates in the box",
                       "calyxon-cli: warning: The wall is thicker than 3.0 mm: the model takes it "
                       "as thin beside the aperture"};
    // A quarter of a 29.3 micrometre slot: the limit keeps its digits.
    QTest::newRow("a slot thinner than the wall, its limit readable")
        << quick + QStringList{"--language", "en", "--set", "lVal=0.0000293"} << 0
        << QStringList{"calyxon-cli: warning: The wall is thicker than 0.0073 mm: the model takes "
                       "it as thin beside the aperture"};
    QTest::newRow("--strict refuses")
        << quick + QStringList{"--strict", "--language", "en", "--set", "tVal=0.004"} << 2
        << QStringList{"calyxon-cli: warning: The wall is thicker than 3.0 mm: the model takes it "
                       "as thin beside the aperture",
                       "calyxon-cli: --strict: the results would not be trustworthy"};
    QTest::newRow("--strict with nothing to say runs")
        << quick + QStringList{"--strict"} << 0 << QStringList{};
}

void CliModelWarningsTest::warnings()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expectedLines);

    QTemporaryDir dir;
    const QString csv = dir.filePath("points.csv");
    const CommandRun run = runCommand(arguments + QStringList{"--csv", csv});
    QCOMPARE(run.exitCode, exitCode);
    const QString standardError = QString::fromUtf8(run.standardError);
    QCOMPARE(standardError.split('\n', Qt::SkipEmptyParts), expectedLines);
    // A refused run writes nothing.
    QCOMPARE(QFileInfo::exists(csv), exitCode == 0);
}

QTEST_GUILESS_MAIN(CliModelWarningsTest)
#include "tst_climodelwarnings.moc"
