// calyxon-cli's full-wave options end to end without running the solver:
// the install hint when it is missing, a job folder written, a finished job
// (its solver output made up here) collected into the CSV's full-wave
// columns and the plot's second curve.
#include "clirunner.h"
#include "fakesolver.h"

#include <fullwavejob.h>
#include <openemsxml.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace
{

const QStringList smallSweep{"--set",      "nPointsVal=20", "--set",
                             "pstepVal=2", "--set",         "fMinVal=1e8"};

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A finished job: the stand-in solver's output and its log.
void finishJob(const QString &folder, int probes)
{
    QVERIFY(writeSolverOutput(folder, probes));
    writeText(folder + "/" + fullwave::solverLogFileName, finishedLogText(folder));
}

} // namespace

class CliFullwaveTest : public QObject
{
    Q_OBJECT
private slots:
    void missingSolverSaysHowToInstallIt();
    void jobIsWrittenAndCollected();
    void magneticCurveIsCollected();
    void cylinderHasNoFullwaveModel_data();
    void cylinderHasNoFullwaveModel();
    void modelIsNamedInTheLanguage_data();
    void modelIsNamedInTheLanguage();
    void comparisonRefusesFullwave_data();
    void comparisonRefusesFullwave();
};

void CliFullwaveTest::missingSolverSaysHowToInstallIt()
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", dir.path());
    const CommandRun run = runCommand(
        QStringList{"--fullwave", "coarse", "--csv", dir.filePath("out.csv")} + smallSweep,
        environment);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.contains("apt-get install openems"), run.standardError);
    QVERIFY(!QFile::exists(dir.filePath("out.csv")));
}

void CliFullwaveTest::jobIsWrittenAndCollected()
{
    QTemporaryDir dir;
    const QString job = dir.filePath("job");
    const CommandRun written =
        runCommand(QStringList{"--fullwave-job", job, "--set", "lVal=0.05"} + smallSweep);
    QCOMPARE(written.exitCode, 0);
    QVERIFY2(written.standardOutput.contains("full-wave job written"), written.standardOutput);
    QVERIFY(QFile::exists(job + "/" + fullwave::simulationFileName));
    QVERIFY(QFile::exists(job + "/parameters.json"));
    finishJob(job, 2);

    // The parameters come from the job's own file.
    const QString csv = dir.filePath("out.csv");
    const QString plot = dir.filePath("out.png");
    const CommandRun collected = runCommand(
        {"--fullwave-collect", job, "--csv", csv, "--plot", plot, "--plot-size", "400x300"});
    QVERIFY2(collected.exitCode == 0, collected.standardError);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.first(),
             QByteArray("frequency_hz,se_db,position_m,fullwave_se_db,fullwave_valid"));
    QCOMPARE(lines.size(), 1 + 2 * 20);
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        QCOMPARE(cells.size(), 5);
        QVERIFY(std::fabs(cells[3].toDouble() - 20.0) < 0.05);
    }
    QCOMPARE(QImage(plot).size(), QSize(400, 300));

    // Another sweep than the job's is refused, naming the difference.
    const CommandRun other =
        runCommand({"--fullwave-collect", job, "--set", "nPointsVal=30", "--csv", csv});
    QCOMPARE(other.exitCode, 2);
    QVERIFY2(other.standardError.contains("other parameters: nPointsVal=30 (the job's: 20)"),
             other.standardError);
}

// The H probes give the magnetic SE beside the electric one: the stand-in
// solver's H is 40 dB below the incident H, its E 20 dB below.
void CliFullwaveTest::magneticCurveIsCollected()
{
    QTemporaryDir dir;
    const QString job = dir.filePath("job");
    QCOMPARE(runCommand(QStringList{"--fullwave-job", job} + smallSweep).exitCode, 0);
    finishJob(job, 2);
    const QString csv = dir.filePath("both.csv");
    const CommandRun collected = runCommand({"--fullwave-collect", job, "--field", "both", "--csv",
                                             csv, "--plot", dir.filePath("h.png")});
    QVERIFY2(collected.exitCode == 0, collected.standardError);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.first(), QByteArray("frequency_hz,se_db,sm_db,position_m,fullwave_se_db,"
                                       "fullwave_valid,fullwave_sm_db,fullwave_sm_valid"));
    QCOMPARE(lines.size(), 1 + 2 * 20);
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        QCOMPARE(cells.size(), 8);
        QVERIFY(std::fabs(cells[4].toDouble() - 20.0) < 0.05);
        QVERIFY(std::fabs(cells[6].toDouble() - 40.0) < 0.05);
    }
}

// The reason comes in the language of --language, as the parameter
// problems do.
void CliFullwaveTest::cylinderHasNoFullwaveModel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ru") << "ru"
                        << "цилиндрический не моделируется";
    QTest::newRow("en") << "en"
                        << "the cylindrical one is not modelled";
    QTest::newRow("fr") << "fr"
                        << "le cylindre n’est pas modélisé";
}

void CliFullwaveTest::cylinderHasNoFullwaveModel()
{
    QFETCH(QString, language);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const CommandRun run = runCommand(QStringList{"--method", "8", "--language", language,
                                                  "--fullwave-job", dir.filePath("job")} +
                                      smallSweep);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.standardError).contains(reason), run.standardError);
}

void CliFullwaveTest::modelIsNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QTest::newRow("ru") << "ru"
                        << "четверть корпуса (магнитная стенка x = a/2, электрическая y = b/2)";
    QTest::newRow("en") << "en"
                        << "a quarter of the box (magnetic wall at x = a/2, electric wall at y "
                           "= b/2)";
    QTest::newRow("fr") << "fr"
                        << "un quart du boîtier (paroi magnétique en x = a/2, paroi électrique "
                           "en y = b/2)";
}

// The line of a written job names the model in the language asked for.  A
// program that finds no catalogue for it (copied away from its catalogues,
// or built without them) says so, even with no plot to draw: the Russian
// line it writes instead ends up in files.
void CliFullwaveTest::modelIsNamedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    QTemporaryDir dir;
    const QStringList arguments =
        QStringList{"--method", "robinson", "--language", language} + smallSweep;
    const CommandRun run =
        runCommand(arguments + QStringList{"--fullwave-job", dir.filePath("job")});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(run.standardError, QByteArray());
    QVERIFY2(QString::fromUtf8(run.standardOutput).contains(": " + model + ", "),
             run.standardOutput.constData());

    const QString alone = dir.filePath("alone/calyxon-cli");
    QVERIFY(QDir().mkpath(dir.filePath("alone")) && QFile::copy(CALYXON_CLI, alone));
    QProcess copied;
    copied.setWorkingDirectory(dir.filePath("alone"));
    copied.start(alone, arguments + QStringList{"--fullwave-job", dir.filePath("job-alone")});
    QVERIFY(copied.waitForFinished(-1));
    QCOMPARE(copied.exitCode(), 0);
    const QString error = QString::fromUtf8(copied.readAllStandardError());
    const QString output = QString::fromUtf8(copied.readAllStandardOutput());
    QVERIFY2(output.contains(QStringLiteral("четверть корпуса")), qPrintable(output));
    if (language == QLatin1String("ru"))
        QCOMPARE(error, QString());
    else
        QVERIFY2(error.contains(QStringLiteral("calyxon-cli: warning: no translation catalogue "
                                               "for %1_")
                                    .arg(language)),
                 qPrintable(error));
}

void CliFullwaveTest::comparisonRefusesFullwave_data()
{
    QTest::addColumn<QStringList>("fullwaveOption");
    QTest::newRow("run") << QStringList{"--fullwave", "coarse"};
    QTest::newRow("job") << QStringList{"--fullwave-job", "job"};
    QTest::newRow("collect") << QStringList{"--fullwave-collect", "job"};
}

// A comparison is one curve per method at one position; there is no run for
// a full-wave check to stand beside, so the command says so before working.
void CliFullwaveTest::comparisonRefusesFullwave()
{
    QFETCH(QStringList, fullwaveOption);
    QTemporaryDir dir;
    const CommandRun run =
        runCommand(QStringList{"--compare-methods", "--csv", dir.filePath("out.csv")} +
                   fullwaveOption + smallSweep);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.contains("--compare-methods"), run.standardError);
    QVERIFY(!QFile::exists(dir.filePath("out.csv")));
}

QTEST_GUILESS_MAIN(CliFullwaveTest)
#include "tst_clifullwave.moc"
