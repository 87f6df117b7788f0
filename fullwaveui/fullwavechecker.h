#pragma once

#include <enclosuremodel.h>
#include <fullwavecheck.h>
#include <fullwaveresult.h>

#include <QObject>
#include <QVariantMap>
#include <optional>

class SweepController;

// The window's full-wave check of the shown calculation: what a run would
// cost before it starts, the solver run in the background (a separate
// process) with progress, time left and cancel, and its result kept with
// the shown points: drawn over the formula's curve on the 2D plot (the
// controller's plotCurves), written beside the result file when the
// results are saved and read back with it.
// The result is dropped once other points are shown.
class FullwaveChecker : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(bool solverInstalled  READ solverInstalled NOTIFY stateChanged)
    Q_PROPERTY(QString installCommand READ installCommand CONSTANT)
    Q_PROPERTY(bool running          READ running         NOTIFY stateChanged)
    // Of the running check: the fraction done and the seconds left
    // (negative while unknown).
    Q_PROPERTY(double progress       READ progress        NOTIFY progressChanged)
    Q_PROPERTY(double secondsLeft    READ secondsLeft     NOTIFY progressChanged)
    // Why the last check, or the saving of its result, failed; empty when
    // nothing failed.
    Q_PROPERTY(QString failure       READ failure         NOTIFY stateChanged)
    Q_PROPERTY(bool cancelled        READ cancelled       NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult        READ hasResult       NOTIFY resultChanged)
    Q_PROPERTY(bool fromCache        READ fromCache       NOTIFY resultChanged)
    // The solver's wall-clock time for the shown result, 0 when unknown.
    Q_PROPERTY(double runSeconds     READ runSeconds      NOTIFY resultChanged)
    // The fit's estimated error (dB) of a result fitted from the ring-down,
    // -1 for one of the whole record.
    Q_PROPERTY(double fitChangeDb    READ fitChangeDb     NOTIFY resultChanged)
    // clang-format on

public:
    // `cacheFolder` empty: the user's cache folder.
    explicit FullwaveChecker(SweepController &controller, const QString &cacheFolder = QString(),
                             QObject *parent = nullptr);

    // The check of the shown calculation with preset 0 (coarse) or 1
    // (fine): {cells, timeSteps, seconds}, or {problem} when there is
    // nothing it can check.
    Q_INVOKABLE QVariantMap estimate(int preset) const;
    Q_INVOKABLE void start(int preset);
    Q_INVOKABLE void cancel();

    // The file beside a result file that holds its full-wave result.
    static QString sidecarPath(const QString &resultFile);

    const std::optional<fullwave::FullwaveResult> &result() const { return m_result; }
    bool solverInstalled() const;
    QString installCommand() const;
    bool running() const { return m_running; }
    double progress() const { return m_progress; }
    double secondsLeft() const { return m_secondsLeft; }
    QString failure() const { return m_failure; }
    bool cancelled() const { return m_cancelled; }
    bool hasResult() const { return m_result.has_value(); }
    bool fromCache() const { return m_fromCache; }
    double runSeconds() const { return m_result ? m_result->runSeconds : 0.0; }
    double fitChangeDb() const
    {
        return m_result && m_result->isFitted() ? m_result->fitChangeDb : -1.0;
    }

signals:
    void stateChanged();
    void progressChanged();
    void resultChanged();

private:
    fullwave::ModelOutcome modelOfShownPoints(fullwave::Preset preset) const;
    bool showsModelOf(const fullwave::EnclosureModel &model) const;
    void showsOtherPoints();
    void drawOverlay();
    void checkFinished(const fullwave::FullwaveResult &result, bool fromCache);
    void checkFailed(const QString &message, bool cancelled);
    void setResult(const std::optional<fullwave::FullwaveResult> &result, bool fromCache);
    void setFailure(const QString &message, bool cancelled);
    void writeSidecar(const QString &resultFile);
    void readSidecar(const QString &resultFile);

    SweepController &m_controller;
    fullwave::FullwaveCheck m_check;
    std::optional<fullwave::EnclosureModel> m_runningModel;
    std::optional<fullwave::FullwaveResult> m_result;
    // The model of a result the check gave; none for one read from a file.
    std::optional<fullwave::EnclosureModel> m_resultModel;
    // Read with a result file, shown once its points are.
    std::optional<fullwave::FullwaveResult> m_sidecar;
    bool m_running = false;
    double m_progress = 0.0;
    double m_secondsLeft = -1.0;
    QString m_failure;
    bool m_cancelled = false;
    bool m_fromCache = false;
};
