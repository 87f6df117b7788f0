#include "fullwavecheck.h"

#include "fullwavejob.h"
#include "runfolders.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace fullwave
{

FullwaveCheck::FullwaveCheck(const ResultCache &cache, QObject *parent)
    : QObject(parent), m_cache(cache)
{
    qRegisterMetaType<FullwaveResult>();
    qRegisterMetaType<RunEstimate>();
    connect(&m_run, &OpenEmsRun::progressed, this, &FullwaveCheck::progressed);
    connect(&m_run, &OpenEmsRun::finished, this, &FullwaveCheck::runEnded);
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

} // namespace

// Reading the probe files and their Fourier transforms at every frequency
// of the sweep take seconds for a long record, so they run on a pool thread
// and the caller's event loop keeps turning.
void FullwaveCheck::runEnded(OpenEmsRun::End end, const QString &message)
{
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
