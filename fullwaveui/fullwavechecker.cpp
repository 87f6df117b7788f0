#include "fullwavechecker.h"

#include "curve.h"
#include "curvestyle.h"
#include "plotfile.h"
#include "sweepcontroller.h"
#include "sweepgrid.h"

#include <checkedsavefile.h>
#include <openemsrun.h>
#include <runestimate.h>

#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace
{

fullwave::Preset presetOf(int index)
{
    return index == 1 ? fullwave::Preset::Fine : fullwave::Preset::Coarse;
}

// A result file keeps six significant digits of each number.
bool sameToSixDigits(const std::vector<double> &read, const std::vector<double> &exact)
{
    return read.size() == exact.size() &&
           std::equal(read.begin(), read.end(), exact.begin(), [](double a, double b) {
               return std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b));
           });
}

// The points of a result file belong to the full-wave result saved with
// them.
bool holdsGridOf(const fullwave::FullwaveResult &result, const SurfacePoints &points)
{
    const SweepGrid grid = sweepGridOf(points);
    return grid.complete && sameToSixDigits(grid.positions, result.positions) &&
           sameToSixDigits(grid.frequencies, result.frequencies);
}

} // namespace

FullwaveChecker::FullwaveChecker(SweepController &controller, const QString &cacheFolder,
                                 QObject *parent)
    : QObject(parent), m_controller(controller), m_check(fullwave::ResultCache(cacheFolder))
{
    connect(&m_check, &fullwave::FullwaveCheck::progressed, this,
            [this](double fraction, double secondsLeft) {
                m_progress = fraction;
                m_secondsLeft = secondsLeft;
                emit progressChanged();
            });
    connect(&m_check, &fullwave::FullwaveCheck::finished, this, &FullwaveChecker::checkFinished);
    connect(&m_check, &fullwave::FullwaveCheck::failed, this, &FullwaveChecker::checkFailed);
    // Whatever replaces the shown points (a run, a file, a snapshot, Clear)
    // takes the result off with them, unless it is the same calculation.
    connect(m_controller.results(), &ShownResults::pointsReplaced, this,
            &FullwaveChecker::showsOtherPoints);
    connect(&m_controller, &SweepController::resultsSaved, this, &FullwaveChecker::writeSidecar);
    connect(&m_controller, &SweepController::resultFileRead, this, &FullwaveChecker::readSidecar);
    connect(this, &FullwaveChecker::resultChanged, this, &FullwaveChecker::drawOverlay);
    connect(m_controller.results(), &ShownResults::selectedPositionChanged, this,
            &FullwaveChecker::drawOverlay);
}

QString FullwaveChecker::sidecarPath(const QString &resultFile)
{
    return resultFile + QStringLiteral(".fullwave.json");
}

bool FullwaveChecker::solverInstalled() const
{
    return !fullwave::solverExecutable().isEmpty();
}

QString FullwaveChecker::installCommand() const
{
    return fullwave::solverInstallCommand();
}

// The check simulates the enclosure of the method that computed the shown
// points (a calculation, or a snapshot of one), probed at their positions
// and frequencies.
fullwave::ModelOutcome FullwaveChecker::modelOfShownPoints(fullwave::Preset preset) const
{
    const ShownResults &shown = *m_controller.results();
    const SweepGrid grid = sweepGridOf(shown.points());
    if (shown.source().kind != PointsSource::Sweep || !grid.complete)
        return {std::nullopt, tr("Полноволновая проверка моделирует корпус рассчитанного "
                                 "метода: сначала выполните расчёт.")};
    const SweepRequest &request = shown.source().request;
    if (request.fileBool)
        return {std::nullopt, tr("Полноволновая проверка моделирует корпус метода, а не "
                                 "данные из файла.")};
    fullwave::ModelOutcome outcome =
        fullwave::buildEnclosureModel(request.params, grid.positions, grid.frequencies, preset);
    if (!outcome.model)
        outcome.problem = tr("Нет полноволновой модели: %1").arg(outcome.problem);
    return outcome;
}

bool FullwaveChecker::showsModelOf(const fullwave::EnclosureModel &model) const
{
    const fullwave::ModelOutcome shown = modelOfShownPoints(model.preset);
    return shown.model && shown.model->toJson() == model.toJson();
}

QVariantMap FullwaveChecker::estimate(int preset) const
{
    const fullwave::ModelOutcome outcome = modelOfShownPoints(presetOf(preset));
    if (!outcome.model)
        return {{QStringLiteral("problem"), outcome.problem}};
    const fullwave::RunEstimate estimate =
        fullwave::estimateRun(fullwave::buildFdtdSetup(*outcome.model), fullwave::solverThreads());
    return {{QStringLiteral("cells"), double(estimate.cells)},
            {QStringLiteral("timeSteps"), double(estimate.timeSteps)},
            {QStringLiteral("seconds"), estimate.seconds}};
}

void FullwaveChecker::start(int preset)
{
    if (m_running)
        return;
    const fullwave::ModelOutcome outcome = modelOfShownPoints(presetOf(preset));
    if (!outcome.model) {
        setFailure(outcome.problem, false);
        return;
    }
    m_runningModel = outcome.model;
    m_running = true;
    m_progress = 0.0;
    m_secondsLeft = -1.0;
    setFailure(QString(), false);
    emit progressChanged();
    m_check.start(*outcome.model, fullwave::solverThreads());
}

void FullwaveChecker::cancel()
{
    m_check.cancel();
}

void FullwaveChecker::checkFinished(const fullwave::FullwaveResult &result, bool fromCache)
{
    m_running = false;
    if (m_runningModel && showsModelOf(*m_runningModel)) {
        m_resultModel = m_runningModel;
        setResult(result, fromCache);
        emit stateChanged();
    } else {
        setFailure(tr("Показанные точки сменились во время проверки; её результат сохранён, "
                      "и для тех же точек повторная проверка будет мгновенной."),
                   false);
    }
    m_runningModel.reset();
}

void FullwaveChecker::checkFailed(const QString &message, bool cancelled)
{
    m_running = false;
    m_runningModel.reset();
    setFailure(cancelled ? QString() : message, cancelled);
}

void FullwaveChecker::setFailure(const QString &message, bool cancelled)
{
    m_failure = message;
    m_cancelled = cancelled;
    emit stateChanged();
}

void FullwaveChecker::setResult(const std::optional<fullwave::FullwaveResult> &result,
                                bool fromCache)
{
    if (!result && !m_result)
        return;
    m_result = result;
    m_fromCache = result && fromCache;
    if (!result)
        m_resultModel.reset();
    emit resultChanged();
}

// A result belongs to the points it was computed or saved with.
void FullwaveChecker::showsOtherPoints()
{
    if (m_controller.shown() == ShownResults::ResultFile) {
        const bool matches = m_sidecar && holdsGridOf(*m_sidecar, m_controller.items());
        m_resultModel.reset();
        setResult(matches ? m_sidecar : std::nullopt, false);
        m_sidecar.reset();
        return;
    }
    if (m_result && m_resultModel && showsModelOf(*m_resultModel))
        return;
    setResult(std::nullopt, false);
}

// The curve at the 2D page's position and the band it vouches for, or
// neither when there is no result.
void FullwaveChecker::drawOverlay()
{
    CurveListModel &curves = *m_controller.plotCurves();
    const double selected = m_controller.selectedPosition();
    if (!m_result || std::isnan(selected)) {
        curves.clear(PlotCurves::FullwaveCurve);
        curves.clear(PlotCurves::ValidBand);
        return;
    }
    const FullwaveOverlay overlay =
        fullwaveOverlay(*m_result, nearestPosition(m_controller.items(), selected));
    curves.setCurve(PlotCurves::FullwaveCurve, fullwaveCurveLabel(), overlay.curve);
    curves.setBand(PlotCurves::ValidBand, {{overlay.validLow, overlay.validHigh}});
}

// The result file itself stays as it always was; the full-wave result of
// its points goes beside it, and a file saved without one loses a sidecar
// left by an earlier save, which would describe other points.
void FullwaveChecker::writeSidecar(const QString &resultFile)
{
    const QString path = sidecarPath(resultFile);
    if (!m_result) {
        if (QFile::exists(path) && !QFile::remove(path))
            setFailure(tr("Не удалось удалить устаревший файл %1").arg(path), false);
        return;
    }
    QString error;
    if (!writeWholeFile(path, QJsonDocument(m_result->toJson()).toJson(QJsonDocument::Indented),
                        &error))
        setFailure(tr("Не удалось сохранить полноволновой результат в %1: %2").arg(path, error),
                   false);
}

void FullwaveChecker::readSidecar(const QString &resultFile)
{
    m_sidecar.reset();
    QFile file(sidecarPath(resultFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_sidecar =
        fullwave::FullwaveResult::fromJson(QJsonDocument::fromJson(file.readAll()).object());
}
