// Job folders: written self-contained, collected into curves, refused when
// the solver's output is missing or says it dropped geometry.
#include <enclosuremodel.h>
#include <fdtdsetup.h>
#include <fullwavejob.h>
#include <openemsxml.h>
#include <resultcache.h>

#include <constants.h>
#include <fuzzy.h>
#include <smalldisk.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace fullwave;

namespace
{

EnclosureModel smallModel()
{
    shielding::MethodParameters params;
    return *buildEnclosureModel(params, {0.15, 0.2}, {2e8, 4e8}, Preset::Coarse).model;
}

// The solver's closing summary, which the log of a run of `steps` steps
// holds; by default those of smallModel()'s job, its whole record.
QByteArray finishedLog(long long steps = buildFdtdSetup(smallModel()).timeSteps)
{
    return "Running FDTD engine...\nTime for " + QByteArray::number(steps) +
           " iterations with 5000 cells : 1.2 sec\n";
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// What the solver leaves behind: the excitation, one probe per position
// (Ey a tenth of the excitation: 20 dB), its log.
void writeSolverOutput(const QString &folder, const QByteArray &log)
{
    QByteArray et = "% excitation\n";
    QByteArray probe = "% t/s\tEx/(V/m)\tEy/(V/m)\tEz/(V/m)\n";
    for (int i = 0; i < 16000; ++i) {
        const double t = i * 5e-12;
        const double value = std::exp(-std::pow((t - 1e-9) / 3e-10, 2));
        et += QByteArray::number(t, 'g', 12) + '\t' + QByteArray::number(value, 'g', 12) + '\n';
        probe += QByteArray::number(t, 'g', 12) + "\t0\t" +
                 QByteArray::number(0.1 * value, 'g', 12) + "\t0\n";
    }
    writeText(folder + "/et", et);
    writeText(folder + "/" + probeFileName(0), probe);
    writeText(folder + "/" + probeFileName(1), probe);
    writeText(folder + "/" + solverLogFileName, log);
}

} // namespace

class FullwaveJobTest : public QObject
{
    Q_OBJECT
private slots:
    void writesASelfContainedJob();
    void collectsAFinishedJob();
    void refusesIncompleteOrBrokenJobs_data();
    void refusesIncompleteOrBrokenJobs();
    void refusesAFolderWithFiles();
    void failedWriteLeavesNothingOfItsOwn();
    void cacheKeysOnEveryInput();
    void fullDiskIsToldAndStoresNothing();
};

void FullwaveJobTest::writesASelfContainedJob()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("job/nested");
    RunEstimate estimate;
    QString error;
    QVERIFY2(writeJob(folder, smallModel(), 2, &estimate, &error), qPrintable(error));
    QVERIFY(QFile::exists(folder + "/" + simulationFileName));
    QFile manifestFile(folder + "/" + manifestFileName);
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    QVERIFY(EnclosureModel::fromJson(manifest.value("model").toObject()).has_value());
    QVERIFY(manifest.value("run_in_this_folder").toString().contains("--numThreads=2"));
    QVERIFY(estimate.cells > 0 && estimate.timeSteps > 0 && estimate.seconds > 0.0);
}

void FullwaveJobTest::collectsAFinishedJob()
{
    QTemporaryDir dir;
    RunEstimate estimate;
    QString error;
    QVERIFY(writeJob(dir.path(), smallModel(), 1, &estimate, &error));
    writeSolverOutput(dir.path(), finishedLog());

    const std::optional<CollectedJob> job = collectJob(dir.path(), &error);
    QVERIFY2(job, qPrintable(error));
    QCOMPARE(job->result.positions, (std::vector<double>{0.15, 0.2}));
    QCOMPARE(job->result.frequencies, (std::vector<double>{2e8, 4e8}));
    QCOMPARE(job->result.cells, estimate.cells);
    for (const std::vector<double> &curve : job->result.se) {
        for (double se : curve)
            FUZZY_COMPARE(se, 20.0, 0.01);
    }
}

void FullwaveJobTest::refusesIncompleteOrBrokenJobs_data()
{
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("reason");
    QTest::newRow("dropped sheet")
        << QString()
        << QByteArray("Warning: Unused primitive (type: Box) detected in property: "
                      "enclosure!\n")
        << "исключил часть корпуса";
    QTest::newRow("no log") << solverLogFileName << QByteArray() << solverLogFileName;
    QTest::newRow("no probe") << probeFileName(1) << finishedLog() << probeFileName(1);
    QTest::newRow("no manifest") << manifestFileName << finishedLog() << manifestFileName;
    QTest::newRow("stopped short")
        << QString() << finishedLog(1000) << "says it ran 1000 of the job's";
}

void FullwaveJobTest::refusesIncompleteOrBrokenJobs()
{
    QFETCH(QString, remove);
    QFETCH(QByteArray, log);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    RunEstimate estimate;
    QString error;
    QVERIFY(writeJob(dir.path(), smallModel(), 1, &estimate, &error));
    writeSolverOutput(dir.path(), log);
    if (!remove.isEmpty())
        QVERIFY(QFile::remove(dir.filePath(remove)));
    QVERIFY(!collectJob(dir.path(), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// Another run's output left in the folder would be collected as this job's.
void FullwaveJobTest::refusesAFolderWithFiles()
{
    QTemporaryDir dir;
    writeText(dir.filePath(probeFileName(0)), "old probe\n");
    RunEstimate estimate;
    QString error;
    QVERIFY(!writeJob(dir.path(), smallModel(), 1, &estimate, &error));
    QVERIFY2(error.contains("is not empty"), qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{probeFileName(0)});
}

// A write that fails half-way (here the third file, into a folder that is
// not there) takes back the files and the folders it made.
void FullwaveJobTest::failedWriteLeavesNothingOfItsOwn()
{
    QTemporaryDir dir;
    RunEstimate estimate;
    QString error;
    QVERIFY(!writeJob(dir.filePath("job/nested"), smallModel(), 1, &estimate, &error,
                      {{"missing/parameters.json", "{}"}}));
    QVERIFY2(error.contains("missing/parameters.json"), qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void FullwaveJobTest::cacheKeysOnEveryInput()
{
    QTemporaryDir dir;
    const ResultCache cache(dir.path());
    const EnclosureModel model = smallModel();
    FullwaveResult result;
    result.frequencies = model.frequencies;
    result.positions = model.positions;
    result.se = {{10.0, 20.0}, {30.0, 40.0}};
    result.noiseFloor = {{90.0, 90.0}, {90.0, 90.0}};
    result.validLow = 1e8;
    result.validHigh = 4e8;
    result.recordSeconds = 1e-7;
    result.cells = 5000;
    result.timeSteps = result.timeStepsRun = 16000;
    QVERIFY(!cache.find(model));
    QVERIFY(cache.store(model, result));
    const std::optional<FullwaveResult> found = cache.find(model);
    QVERIFY(found);
    QCOMPARE(found->se, result.se);
    QCOMPARE(found->validLow, result.validLow);

    EnclosureModel other = model;
    other.apertures.front().x1 += 1e-9;
    QVERIFY(!cache.find(other));
    other = model;
    other.preset = Preset::Fine;
    QVERIFY(!cache.find(other));
}

// A job or a cached record written onto a full disk was taken as written.
void FullwaveJobTest::fullDiskIsToldAndStoresNothing()
{
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    QVERIFY(QDir().mkpath(disk.filePath("cache")));
    QVERIFY(disk.fill());
    const EnclosureModel model = smallModel();

    RunEstimate estimate;
    QString error;
    QVERIFY(!writeJob(disk.filePath("job"), model, 1, &estimate, &error));
    QVERIFY2(error.endsWith(": No space left on device"), qPrintable(error));
    QVERIFY(!QFileInfo::exists(disk.filePath("job")));

    const ResultCache cache(disk.filePath("cache"));
    FullwaveResult result;
    result.frequencies = model.frequencies;
    result.positions = model.positions;
    result.se = {{10.0, 20.0}, {30.0, 40.0}};
    result.noiseFloor = {{90.0, 90.0}, {90.0, 90.0}};
    QVERIFY(!cache.store(model, result));
    QVERIFY(!cache.find(model));
    QVERIFY(QDir(disk.filePath("cache")).isEmpty());
}

QTEST_GUILESS_MAIN(FullwaveJobTest)
#include "tst_fullwavejob.moc"
