#include "fullwavejob.h"

#include "fdtdsetup.h"
#include "openemsxml.h"
#include "ringdown.h"
#include "shieldingspectrum.h"

#include <checkedsavefile.h>
#include <missingfolder.h>
#include <regularfile.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

const QString jobFormat = QStringLiteral("calyxon-fullwave-job");
const int jobFormatVersion = 1;

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QString reason;
    if (writeWholeFile(path, bytes, &reason))
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
    return false;
}

std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    QString reason;
    if (!openRegularFile(file, QIODevice::ReadOnly, &reason)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, reason);
        return std::nullopt;
    }
    return file.readAll();
}

// Whether the solver's header puts the probe on a corner of the mesh cell
// that holds the job's probe: the solver snaps a probe to a mesh line, and
// a probe halfway between two lines goes to either.  The header rounds the
// coordinates to a few digits; the line they name is exact.
bool sampledAtProbe(const TimeSignal &probe, const FdtdSetup &setup, std::size_t index)
{
    if (!probe.at)
        return true;
    for (int axis = 0; axis < 3; ++axis) {
        const std::vector<double> &lines = setup.lines[axis];
        const double at = setup.probes[index].at[axis];
        const std::size_t sampled = nearestLineIndex(lines, (*probe.at)[axis] * 1e3);
        const bool nextPastProbe = sampled + 1 >= lines.size() || lines[sampled + 1] >= at;
        const bool previousBeforeProbe = sampled == 0 || lines[sampled - 1] <= at;
        if (!(nextPastProbe && previousBeforeProbe))
            return false;
    }
    return true;
}

// An output of the solver must be newer than the input it was made from.
bool olderThan(const QString &path, const QDateTime &input)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime) < input;
}

QString nanoseconds(double seconds)
{
    return QString::number(seconds * 1e9, 'g', 6);
}

// The checksum the manifest keeps of a companion file.
QString checksumOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

const QString checksumsKey = QStringLiteral("checksums");

// The largest sample a probe may hold against the excitation's peak.  A
// resonant box stores the field of many periods, but not a million times
// the incident one (120 dB); a larger sample is a damaged file, whose
// spectrum would give an SE of thousands of dB below zero.
const double largestGainOverExcitation = 1e6;

double peakOf(const TimeSignal &signal)
{
    double peak = 0.0;
    for (double value : signal.values)
        peak = std::max(peak, std::fabs(value));
    return peak;
}

QString commandText(int threads)
{
    return QStringLiteral("openEMS %1 > %2 2>&1")
        .arg(solverArguments(threads).join(' '), solverLogFileName);
}

} // namespace

QStringList solverArguments(int threads)
{
    return {simulationFileName, QStringLiteral("--engine=multithreaded"),
            QStringLiteral("--numThreads=%1").arg(threads), QStringLiteral("--dump-statistics"),
            QStringLiteral("--disable-dumps")};
}

bool solverDroppedGeometry(const QByteArray &log)
{
    return log.contains("Unused primitive");
}

QString droppedGeometryProblem(const QString &logPath)
{
    return QCoreApplication::translate("fullwave", "решатель исключил часть корпуса из "
                                                   "моделирования («Unused primitive» в %1)")
        .arg(logPath);
}

bool solverFinishedRun(const QByteArray &log)
{
    const int summary = log.lastIndexOf("Time for ");
    return summary >= 0 && log.indexOf(" iterations with ", summary) > summary;
}

long long solverStepsRun(const QByteArray &log)
{
    const int summary = log.lastIndexOf("Time for ");
    if (summary < 0)
        return 0;
    const int end = log.indexOf(" iterations", summary);
    const int start = summary + int(qstrlen("Time for "));
    return end > start ? log.mid(start, end - start).trimmed().toLongLong() : 0;
}

QString jobFolderProblem(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists() ||
        dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QString();
    return QStringLiteral("the job folder %1 is not empty; give a new or empty folder, so that "
                          "no output of an earlier run is taken for this job's")
        .arg(folder);
}

bool writeJob(const QString &folder, const EnclosureModel &model, int threads,
              RunEstimate *estimate, QString *error, const std::vector<JobCompanion> &companions)
{
    *error = jobFolderProblem(folder);
    if (!error->isEmpty())
        return false;
    const QString madeFolder = firstMissingFolder(folder);
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    const FdtdSetup setup = buildFdtdSetup(model);
    *estimate = estimateRun(setup, threads);
    const QJsonObject manifest{
        {"format", jobFormat},
        {"version", jobFormatVersion},
        {"model", model.toJson()},
        {"estimate", QJsonObject{{"cells", double(estimate->cells)},
                                 {"time_steps", double(estimate->timeSteps)},
                                 {"seconds", estimate->seconds},
                                 {"threads", threads}}},
        {"run_in_this_folder", commandText(threads)},
        {checksumsKey,
         [&companions] {
             QJsonObject checksums;
             for (const JobCompanion &companion : companions)
                 checksums.insert(companion.name, checksumOf(companion.bytes));
             return checksums;
         }()},
    };
    std::vector<JobCompanion> files{
        {simulationFileName, openEmsXml(setup)},
        {manifestFileName, QJsonDocument(manifest).toJson(QJsonDocument::Indented)}};
    files.insert(files.end(), companions.begin(), companions.end());
    const QDir dir(folder);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (writeFile(dir.filePath(files[i].name), files[i].bytes, error))
            continue;
        // The folder was empty: what is in it now is ours.
        for (std::size_t written = 0; written < i; ++written)
            QFile::remove(dir.filePath(files[written].name));
        if (!madeFolder.isEmpty())
            QDir(madeFolder).removeRecursively();
        return false;
    }
    return true;
}

QString changedCompanionProblem(const QString &folder)
{
    const QDir dir(folder);
    QString error;
    const std::optional<QByteArray> manifestBytes =
        readFile(dir.filePath(manifestFileName), &error);
    if (!manifestBytes)
        return QString();
    const QJsonObject checksums =
        QJsonDocument::fromJson(*manifestBytes).object().value(checksumsKey).toObject();
    for (auto entry = checksums.constBegin(); entry != checksums.constEnd(); ++entry) {
        const QString path = dir.filePath(entry.key());
        const std::optional<QByteArray> bytes = readFile(path, &error);
        if (!bytes)
            return error;
        if (checksumOf(*bytes) != entry.value().toString())
            return QStringLiteral("%1 was changed after the job was written (its checksum is not "
                                  "the one in %2)")
                .arg(path, manifestFileName);
    }
    return QString();
}

std::optional<CollectedJob> collectJob(const QString &folder, QString *error)
{
    const QDir dir(folder);
    const std::optional<QByteArray> manifestBytes = readFile(dir.filePath(manifestFileName), error);
    if (!manifestBytes)
        return std::nullopt;
    const QJsonObject manifest = QJsonDocument::fromJson(*manifestBytes).object();
    if (manifest.value("format").toString() != jobFormat ||
        manifest.value("version").toInt() != jobFormatVersion) {
        *error = QStringLiteral("%1 is not a full-wave job manifest of this version")
                     .arg(dir.filePath(manifestFileName));
        return std::nullopt;
    }
    const std::optional<EnclosureModel> model =
        EnclosureModel::fromJson(manifest.value("model").toObject());
    if (!model) {
        *error = QStringLiteral("the manifest's model is incomplete");
        return std::nullopt;
    }
    const QString changed = changedCompanionProblem(folder);
    if (!changed.isEmpty()) {
        *error = changed;
        return std::nullopt;
    }
    const QString input = dir.filePath(simulationFileName);
    if (!QFileInfo(input).isFile()) {
        *error = QStringLiteral("cannot read %1: the solver's input is missing").arg(input);
        return std::nullopt;
    }
    const QDateTime inputTime = QFileInfo(input).fileTime(QFileDevice::FileModificationTime);
    const QString logPath = dir.filePath(solverLogFileName);
    const std::optional<QByteArray> log = readFile(logPath, error);
    if (!log)
        return std::nullopt;
    if (log->trimmed().isEmpty()) {
        *error = QStringLiteral("the solver's log %1 is empty: the solver has not run here")
                     .arg(logPath);
        return std::nullopt;
    }
    if (solverDroppedGeometry(*log)) {
        *error = droppedGeometryProblem(logPath);
        return std::nullopt;
    }
    if (!solverFinishedRun(*log)) {
        *error = QStringLiteral("the solver's log %1 does not end with its summary (\"Time for "
                                "... iterations\"): the run was stopped before its end")
                     .arg(logPath);
        return std::nullopt;
    }
    // Only the step count ends a run: a log of fewer steps is of a run
    // stopped on purpose (an interrupt, an ABORT file), whose record is cut.
    const QJsonObject estimate = manifest.value("estimate").toObject();
    const long long timeSteps = (long long)(estimate.value("time_steps").toDouble());
    const long long stepsRun = solverStepsRun(*log);
    // A fitted record may have been stopped once its fit agreed; whether it
    // had is known once the signals are read.
    const QString stoppedEarly =
        stepsRun == timeSteps
            ? QString()
            : QStringLiteral("the solver's log %1 says it ran %2 of the job's %3 time steps: "
                             "the run was stopped before the end of its record")
                  .arg(logPath)
                  .arg(stepsRun)
                  .arg(timeSteps);
    if (!stoppedEarly.isEmpty() && model->record != RecordChoice::Fitted) {
        *error = stoppedEarly;
        return std::nullopt;
    }
    std::vector<QString> outputs{logPath, dir.filePath(excitationFileName)};
    for (std::size_t i = 0; i < model->positions.size(); ++i)
        outputs.push_back(dir.filePath(probeFileName(int(i))));
    for (const QString &output : outputs) {
        if (QFileInfo::exists(output) && olderThan(output, inputTime)) {
            *error = QStringLiteral("%1 is older than %2: it was left by an earlier run in this "
                                    "folder")
                         .arg(output, simulationFileName);
            return std::nullopt;
        }
    }
    const std::optional<TimeSignal> excitation =
        readTimeSignal(dir.filePath(excitationFileName), 1, error);
    if (!excitation)
        return std::nullopt;
    const FdtdSetup setup = buildFdtdSetup(*model);
    const double largestSample = largestGainOverExcitation * peakOf(*excitation);
    std::vector<TimeSignal> probes;
    for (std::size_t i = 0; i < model->positions.size(); ++i) {
        const QString path = dir.filePath(probeFileName(int(i)));
        std::optional<TimeSignal> probe = readTimeSignal(path, probeEyColumn, error, largestSample);
        if (!probe)
            return std::nullopt;
        if (*error = noFieldProblem(*probe, path); !error->isEmpty())
            return std::nullopt;
        if (!sampledAtProbe(*probe, setup, i)) {
            *error = QStringLiteral("%1 was sampled elsewhere than this job's probe %2: it "
                                    "belongs to another job")
                         .arg(path)
                         .arg(i);
            return std::nullopt;
        }
        probes.push_back(std::move(*probe));
    }
    // The probes of one run are sampled together; one that ends early was
    // cut (a full disk, a copy broken off).
    const auto longest = std::max_element(
        probes.cbegin(), probes.cend(),
        [](const TimeSignal &a, const TimeSignal &b) { return a.times.back() < b.times.back(); });
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const std::vector<double> &times = probes[i].times;
        const double step = times[1] - times[0];
        if (longest->times.back() - times.back() > 1.5 * step) {
            *error = QStringLiteral("%1 ends at %2 ns, another probe at %3 ns: its record was cut")
                         .arg(dir.filePath(probeFileName(int(i))), nanoseconds(times.back()),
                              nanoseconds(longest->times.back()));
            return std::nullopt;
        }
    }
    // A job written before the H probes has none: its result stays electric.
    std::vector<TimeSignal> magneticProbes;
    for (std::size_t i = 0; i < model->positions.size(); ++i) {
        const QString path = dir.filePath(magneticProbeFileName(int(i)));
        if (!QFileInfo::exists(path))
            break;
        const std::optional<TimeSignal> probe =
            readTimeSignal(path, probeHxColumn, error, largestSample);
        if (!probe)
            return std::nullopt;
        if (*error = noFieldProblem(*probe, path); !error->isEmpty())
            return std::nullopt;
        magneticProbes.push_back(*probe);
    }
    if (magneticProbes.size() != model->positions.size())
        magneticProbes.clear();
    std::optional<FullwaveResult> fitted;
    if (model->record == RecordChoice::Fitted)
        fitted =
            CheckpointSequence(*model, timeSteps).advance({*excitation, probes, magneticProbes});
    if (!fitted && !stoppedEarly.isEmpty()) {
        *error = stoppedEarly + QStringLiteral(", and no fit of its ring-down agreed before");
        return std::nullopt;
    }
    CollectedJob job{*model, fitted ? std::move(*fitted)
                                    : shieldingSpectrum(*excitation, probes, model->frequencies,
                                                        model->positions)};
    if (!fitted && !magneticProbes.empty())
        addMagneticSpectrum(job.result, *excitation, magneticProbes);
    job.result.cells = (long long)(estimate.value("cells").toDouble());
    job.result.timeSteps = timeSteps;
    job.result.timeStepsRun = stepsRun;
    // A curve that is not a number everywhere is no result.
    if (*error = job.result.problemOnGrid(model->frequencies, model->positions);
        !error->isEmpty()) {
        *error = QStringLiteral("the curves of %1 are not used: %2").arg(folder, *error);
        return std::nullopt;
    }
    return job;
}

} // namespace fullwave
