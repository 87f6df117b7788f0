#include "fullwavecheck.h"

#include "fullwavejob.h"
#include "openemsxml.h"
#include "runfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace fullwave
{

namespace
{

// How often a fitted run looks whether the solver has passed a checkpoint.
const int fitIntervalMs = 2000;

} // namespace

FullwaveCheck::FullwaveCheck(const ResultCache &cache, QObject *parent)
    : QObject(parent), m_cache(cache)
{
    qRegisterMetaType<FullwaveResult>();
    qRegisterMetaType<RunEstimate>();
    connect(&m_run, &OpenEmsRun::progressed, this, &FullwaveCheck::progressed);
    connect(&m_run, &OpenEmsRun::finished, this, &FullwaveCheck::runEnded);
    connect(&m_run, &OpenEmsRun::progressed, this,
            [this](double fraction, double) { m_fractionDone = fraction; });
    m_fitTimer.setInterval(fitIntervalMs);
    connect(&m_fitTimer, &QTimer::timeout, this, &FullwaveCheck::fitWhatIsWritten);
}

void FullwaveCheck::start(const EnclosureModel &model, int threads)
{
    m_model = model;
    QString ignored;
    const std::optional<FullwaveResult> cached = m_cache.find(model, &ignored);
    if (!ignored.isEmpty())
        emit noticed(ignored);
    if (cached) {
        QMetaObject::invokeMethod(
            this, [this, result = *cached] { emit finished(result, true); }, Qt::QueuedConnection);
        return;
    }
    const auto reportFailure = [this](const QString &message) {
        QMetaObject::invokeMethod(
            this, [this, message] { emit failed(message, false); }, Qt::QueuedConnection);
    };
    if (solverExecutable().isEmpty()) {
        reportFailure(solverInstallHint());
        return;
    }
    // What a run killed by SIGKILL left behind goes before a new one starts.
    removeAbandonedRunFolders();
    m_folder = std::make_unique<QTemporaryDir>(runFolderTemplate());
    if (!m_folder->isValid()) {
        reportFailure(
            QCoreApplication::translate("fullwave", "не удаётся создать временную папку: %1")
                .arg(m_folder->errorString()));
        return;
    }
    RunEstimate estimate;
    QString error;
    if (!writeJob(m_folder->path(), model, threads, &estimate, &error)) {
        reportFailure(error);
        return;
    }
    emit estimated(estimate);
    m_clock.start();
    m_timeSteps = estimate.timeSteps;
    m_fractionDone = 0.0;
    m_checkpoints.reset();
    if (model.record == RecordChoice::Fitted) {
        m_checkpoints = std::make_shared<CheckpointSequence>(model, estimate.timeSteps);
        m_fitTimer.start();
    }
    m_run.start(m_folder->path(), threads, estimate.timeSteps, estimate.cells);
}

void FullwaveCheck::cancel()
{
    m_run.cancel();
}

bool FullwaveCheck::isRunning() const
{
    return m_run.isRunning();
}

namespace
{

struct Collected {
    std::optional<CollectedJob> job;
    QString error;
};

// The signals of a running solver: its files up to their last whole line
// (the solver writes them through a buffer).  Nothing while one is not
// readable yet.
std::optional<RunSignals> writtenSignals(const QString &folder, std::size_t probes)
{
    const QDir dir(folder);
    const auto written = [&dir](const QString &name, int column) -> std::optional<TimeSignal> {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray text = file.readAll();
        text.truncate(text.lastIndexOf('\n') + 1);
        QString ignored;
        return parseTimeSignal(text, name, column, &ignored);
    };
    RunSignals recorded;
    const std::optional<TimeSignal> excitation = written(excitationFileName, 1);
    if (!excitation)
        return std::nullopt;
    recorded.excitation = *excitation;
    for (std::size_t i = 0; i < probes; ++i) {
        std::optional<TimeSignal> electric = written(probeFileName(int(i)), probeEyColumn);
        std::optional<TimeSignal> magnetic = written(magneticProbeFileName(int(i)), probeHxColumn);
        if (!electric || !magnetic)
            return std::nullopt;
        recorded.electric.push_back(std::move(*electric));
        recorded.magnetic.push_back(std::move(*magnetic));
    }
    return recorded;
}

} // namespace

void FullwaveCheck::fitWhatIsWritten()
{
    const long long next = m_checkpoints ? m_checkpoints->nextStep() : 0;
    if (m_fitting || !m_run.isRunning() || next == 0 ||
        m_fractionDone * double(m_timeSteps) < double(next))
        return;
    m_fitting = true;
    auto *fit = new QFutureWatcher<bool>(this);
    connect(fit, &QFutureWatcher<bool>::finished, this, [this, fit] {
        fit->deleteLater();
        m_fitting = false;
        if (fit->result()) {
            m_fitTimer.stop();
            m_run.stopEarly();
        }
    });
    fit->setFuture(QtConcurrent::run([folder = m_folder->path(), probes = m_model.positions.size(),
                                      checkpoints = m_checkpoints] {
        const std::optional<RunSignals> recorded = writtenSignals(folder, probes);
        return recorded && checkpoints->advance(*recorded).has_value();
    }));
}

// Reading the probe files and their Fourier transforms at every frequency
// of the sweep take seconds for a long record, so they run on a pool thread
// and the caller's event loop keeps turning.
void FullwaveCheck::runEnded(OpenEmsRun::End end, const QString &message)
{
    m_fitTimer.stop();
    if (end != OpenEmsRun::End::Completed) {
        emit failed(message, end == OpenEmsRun::End::Cancelled);
        return;
    }
    const double runSeconds = double(m_clock.nsecsElapsed()) * 1e-9;
    auto *collection = new QFutureWatcher<Collected>(this);
    connect(collection, &QFutureWatcher<Collected>::finished, this, [this, collection, runSeconds] {
        collection->deleteLater();
        Collected collected = collection->result();
        if (!collected.job) {
            emit failed(collected.error, false);
            return;
        }
        collected.job->result.runSeconds = runSeconds;
        m_cache.store(m_model, collected.job->result);
        emit finished(collected.job->result, false);
    });
    collection->setFuture(QtConcurrent::run([folder = m_folder->path()] {
        Collected collected;
        collected.job = collectJob(folder, &collected.error);
        return collected;
    }));
}

} // namespace fullwave
