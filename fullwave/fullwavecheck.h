#pragma once

#include "enclosuremodel.h"
#include "fullwaveresult.h"
#include "openemsrun.h"
#include "resultcache.h"
#include "runestimate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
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

    ResultCache m_cache;
    // Declared before the run, so that the run (whose end stops the solver
    // and waits for it) ends first and the folder is removed after.
    std::unique_ptr<QTemporaryDir> m_folder;
    OpenEmsRun m_run;
    EnclosureModel m_model;
    QElapsedTimer m_clock; // the solver's wall-clock time
};

} // namespace fullwave
