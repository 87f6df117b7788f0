#include "studyfolder.h"

#include "fdtdsetup.h"
#include "jsonvalues.h"

#include <checkedsavefile.h>
#include <missingfolder.h>
#include <regularfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

const QString studyFormat = QStringLiteral("calyxon-fullwave-study");
const int studyFormatVersion = 1;
// What a task may take beyond its estimate before the scheduler ends it: the
// estimate is a guide, and a cluster's core may be slower than this one's.
const double timeLimitFactor = 3.0;
const double shortestTimeLimit = 600.0; // s
// The solver's memory: its fields and update coefficients per cell, and
// the program itself.
const double bytesPerCell = 200.0;
const double solverBaseBytes = 256.0 * 1024 * 1024;

QString quotedForShell(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// D-HH:MM:SS, as sbatch --time reads it.
QString slurmDuration(double seconds)
{
    const long long total = (long long)(std::ceil(seconds));
    return QStringLiteral("%1-%2:%3:%4")
        .arg(total / 86400)
        .arg((total / 3600) % 24, 2, 10, QLatin1Char('0'))
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

// Takes back a study written half-way: the folder was new or empty, so
// what is in it now is ours.
void removeStudy(const QString &folder, const QString &madeFolder)
{
    if (!madeFolder.isEmpty()) {
        QDir(madeFolder).removeRecursively();
        return;
    }
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

QString studyTaskFolder(const QString &folder, int index)
{
    return QDir(folder).filePath(QStringLiteral("task-%1").arg(index, 3, 10, QLatin1Char('0')));
}

bool isStudyFolder(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(studyManifestFileName));
}

QByteArray studyBatchScript(const QString &folder, const std::vector<RunEstimate> &estimates,
                            int threads)
{
    double longest = 0.0;
    long long largest = 0;
    for (const RunEstimate &estimate : estimates) {
        longest = std::max(longest, estimate.seconds);
        largest = std::max(largest, estimate.cells);
    }
    const double megabytes = (solverBaseBytes + bytesPerCell * double(largest)) / (1024.0 * 1024.0);
    QStringList command{QStringLiteral("openEMS")};
    command += solverArguments(threads);
    // The task's folder name is printf's, kept out of QString::arg's markers.
    const QString text =
        QStringLiteral(
            "#!/bin/bash\n"
            "# A full-wave parameter study: one array task per folder task-NNN, each a\n"
            "# self-contained solver run.  Submit with `sbatch %1`; when the tasks\n"
            "# have ended, collect them with `calyxon-cli --fullwave-collect FOLDER`.\n"
            "#SBATCH --job-name=calyxon-study\n"
            "#SBATCH --array=0-%2\n"
            "#SBATCH --ntasks=1\n"
            "#SBATCH --cpus-per-task=%3\n"
            "#SBATCH --mem=%4M\n"
            "#SBATCH --time=%5\n"
            "#SBATCH --output=slurm-%A_%a.out\n"
            "set -eu\n"
            "# The folder the study was written to, unless it is submitted from its own\n"
            "# folder (a copy on the cluster).\n"
            "study=%6\n"
            "if [ -f \"${SLURM_SUBMIT_DIR:-}/%7\" ]; then study=$SLURM_SUBMIT_DIR; fi\n")
            .arg(studyScriptFileName)
            .arg(int(estimates.size()) - 1)
            .arg(threads)
            .arg(std::ceil(megabytes), 0, 'f', 0)
            .arg(slurmDuration(std::max(shortestTimeLimit, timeLimitFactor * longest)))
            .arg(quotedForShell(QDir(folder).absolutePath()))
            .arg(studyManifestFileName) +
        QStringLiteral("cd \"$study/$(printf 'task-%03d' \"$SLURM_ARRAY_TASK_ID\")\"\n") +
        command.join(QLatin1Char(' ')) + QStringLiteral(" > ") + solverLogFileName +
        QStringLiteral(" 2>&1\n");
    return text.toUtf8();
}

bool writeStudy(const QString &folder, const QString &parameter,
                const std::vector<StudyTask> &tasks, int threads, QString *error,
                const std::vector<JobCompanion> &companions)
{
    *error = jobFolderProblem(folder);
    if (!error->isEmpty())
        return false;
    const QString madeFolder = firstMissingFolder(folder);
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    std::vector<RunEstimate> estimates;
    std::vector<double> values;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        RunEstimate estimate;
        if (!writeJob(studyTaskFolder(folder, int(i)), tasks[i].model, threads, &estimate, error,
                      tasks[i].companions)) {
            removeStudy(folder, madeFolder);
            return false;
        }
        estimates.push_back(estimate);
        values.push_back(tasks[i].value);
    }
    const QJsonObject manifest{
        {"format", studyFormat},
        {"version", studyFormatVersion},
        {"parameter", parameter},
        {"values", toJsonArray(values)},
    };
    std::vector<JobCompanion> files{
        {studyManifestFileName, QJsonDocument(manifest).toJson(QJsonDocument::Indented)},
        {studyScriptFileName, studyBatchScript(folder, estimates, threads)}};
    files.insert(files.end(), companions.begin(), companions.end());
    const QDir dir(folder);
    for (const JobCompanion &file : files) {
        QString reason;
        if (!writeWholeFile(dir.filePath(file.name), file.bytes, &reason)) {
            *error = QStringLiteral("cannot write %1: %2").arg(dir.filePath(file.name), reason);
            removeStudy(folder, madeFolder);
            return false;
        }
    }
    return true;
}

std::optional<StudyManifest> readStudy(const QString &folder, QString *error)
{
    const QString path = QDir(folder).filePath(studyManifestFileName);
    QFile file(path);
    QString reason;
    if (!openRegularFile(file, QIODevice::ReadOnly, &reason)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, reason);
        return std::nullopt;
    }
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    if (manifest.value("format").toString() != studyFormat ||
        manifest.value("version").toInt() != studyFormatVersion) {
        *error = QStringLiteral("%1 is not a full-wave study manifest of this version of the "
                                "program; write the study again with --fullwave-job")
                     .arg(path);
        return std::nullopt;
    }
    StudyManifest study;
    study.parameter = manifest.value("parameter").toString();
    study.values = fromJsonArray(manifest.value("values").toArray());
    const bool numbers = std::all_of(study.values.begin(), study.values.end(),
                                     [](double v) { return std::isfinite(v); });
    if (study.parameter.isEmpty() || study.values.size() < 2 || !numbers) {
        *error = QStringLiteral("%1 names no parameter or fewer than two values").arg(path);
        return std::nullopt;
    }
    return study;
}

} // namespace fullwave
