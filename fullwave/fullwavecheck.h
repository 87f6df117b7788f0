#pragma once

#include "enclosuremodel.h"
#include "fullwaveresult.h"
#include "openemsrun.h"
#include "resultcache.h"
#include "ringdown.h"
#include "runestimate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace fullwave
{

// One full-wave check from model to curves: the cached result when there is
// one, otherwise a solver run in a temporary folder, collected and cached.
class FullwaveCheck : public QObject
{
    Q_OBJECT
public:
    explicit FullwaveCheck(const ResultCache &cache, QObject *parent = nullptr);

    // Reports through progressed() and exactly one finished() or failed(),
    // always from the event loop.
    void start(const EnclosureModel &model, int threads);
    void cancel();
    bool isRunning() const;

signals:
    void estimated(const fullwave::RunEstimate &estimate);
    // A remark on the way that is no failure (a damaged cache entry set
    // aside).
    void noticed(const QString &message);
    void progressed(double fraction, double secondsLeft);
    void finished(const fullwave::FullwaveResult &result, bool fromCache);
    void failed(const QString &message, bool cancelled);

private:
    void runEnded(OpenEmsRun::End end, const QString &message);
    // A fitted record: once the solver has passed the next checkpoint, the
    // signals written so far are fitted on a pool thread; when a fit agrees
    // with the previous one the solver is stopped.  The curves themselves
    // are then collected from the files as a finished job's are, so they
    // do not depend on when the solver stopped.
    void fitWhatIsWritten();

    ResultCache m_cache;
    // Declared before the run, so that the run (whose end stops the solver
    // and waits for it) ends first and the folder is removed after.
    std::unique_ptr<QTemporaryDir> m_folder;
    OpenEmsRun m_run;
    EnclosureModel m_model;
    QElapsedTimer m_clock;                             // the solver's wall-clock time
    std::shared_ptr<CheckpointSequence> m_checkpoints; // only on one thread at a time
    QTimer m_fitTimer;
    bool m_fitting = false;
    long long m_timeSteps = 0;
    double m_fractionDone = 0.0;
};

} // namespace fullwave
