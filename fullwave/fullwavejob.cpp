#include "fullwavejob.h"

#include "fdtdsetup.h"
#include "openemsxml.h"
#include "shieldingspectrum.h"

#include <checkedsavefile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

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
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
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

bool writeJob(const QString &folder, const EnclosureModel &model, int threads,
              RunEstimate *estimate, QString *error)
{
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
    };
    const QDir dir(folder);
    return writeFile(dir.filePath(simulationFileName), openEmsXml(setup), error) &&
           writeFile(dir.filePath(manifestFileName),
                     QJsonDocument(manifest).toJson(QJsonDocument::Indented), error);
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
    const std::optional<QByteArray> log = readFile(dir.filePath(solverLogFileName), error);
    if (!log)
        return std::nullopt;
    if (solverDroppedGeometry(*log)) {
        *error = droppedGeometryProblem(dir.filePath(solverLogFileName));
        return std::nullopt;
    }
    const std::optional<TimeSignal> excitation =
        readTimeSignal(dir.filePath(excitationFileName), 1, error);
    if (!excitation)
        return std::nullopt;
    std::vector<TimeSignal> probes;
    for (std::size_t i = 0; i < model->positions.size(); ++i) {
        const std::optional<TimeSignal> probe =
            readTimeSignal(dir.filePath(probeFileName(int(i))), probeEyColumn, error);
        if (!probe)
            return std::nullopt;
        probes.push_back(*probe);
    }
    CollectedJob job{*model,
                     shieldingSpectrum(*excitation, probes, model->frequencies, model->positions)};
    // A job written before the H probes has none: its result stays electric.
    std::vector<TimeSignal> magneticProbes;
    for (std::size_t i = 0; i < model->positions.size(); ++i) {
        const QString path = dir.filePath(magneticProbeFileName(int(i)));
        if (!QFileInfo::exists(path))
            break;
        const std::optional<TimeSignal> probe = readTimeSignal(path, probeHxColumn, error);
        if (!probe)
            return std::nullopt;
        magneticProbes.push_back(*probe);
    }
    if (magneticProbes.size() == model->positions.size())
        addMagneticSpectrum(job.result, *excitation, magneticProbes);
    const QJsonObject estimate = manifest.value("estimate").toObject();
    job.result.cells = (long long)(estimate.value("cells").toDouble());
    job.result.timeSteps = (long long)(estimate.value("time_steps").toDouble());
    return job;
}

} // namespace fullwave
