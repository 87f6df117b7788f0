#include "sweepcontroller.h"

#include "curve.h"
#include "methodcomparison.h"
#include "methodname.h"
#include "modelwarnings.h"
#include "numbertext.h"
#include "overlaycurves.h"
#include "parametertable.h"
#include "resultfile.h"
#include "runnotice.h"
#include "shownchart.h"

#include <QDebug>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

SweepController::SweepController(QObject *parent) : QObject(parent)
{
    connect(&m_parameters, &ParameterSet::changed, this, &SweepController::parametersChanged);
    // The footer's estimates count the values the second axis will vary.
    connect(&m_secondAxis, &SecondAxis::changed, this,
            [this] { m_parameters.setSecondAxis(m_secondAxis.varied()); });
    connect(&m_runner, &CalculationRunner::progressChanged, this,
            &SweepController::progressChanged);
    connect(&m_runner, &CalculationRunner::iterationsChanged, this, &SweepController::iterChanged);
    connect(&m_runner, &CalculationRunner::millisecondsChanged, this,
            &SweepController::timeChanged);
    connect(&m_runner, &CalculationRunner::calculated, this, &SweepController::showResult);
    connect(&m_runner, &CalculationRunner::fileRead, this, &SweepController::showReading);
    connect(&m_runner, &CalculationRunner::methodsCompared, this, &SweepController::showComparison);
    // The faces of the shown results keep the signals the interface knows.
    connect(&m_results, &ShownResults::shownChanged, this, &SweepController::shownChanged);
    connect(&m_results, &ShownResults::snapshotsChanged, this, &SweepController::snapshotsChanged);
    connect(&m_results, &ShownResults::unsavedChanged, this,
            &SweepController::unsavedResultsChanged);
    connect(&m_results, &ShownResults::pointsReplaced, this, &SweepController::producedByChanged);
    connect(this, &SweepController::producedByChanged, this, &SweepController::curveCaptionChanged);
    connect(&m_results, &ShownResults::selectedPositionChanged, this,
            &SweepController::curveCaptionChanged);
    connect(this, &SweepController::localeChanged, this, &SweepController::curveCaptionChanged);
    connect(&m_results, &ShownResults::pointAboutToBeAppended, this,
            &SweepController::preItemAppended);
    connect(&m_results, &ShownResults::pointAppended, this, &SweepController::postItemAppended);
    connect(&m_results, &ShownResults::pointAboutToBeRemoved, this,
            &SweepController::preItemRemoved);
    connect(&m_results, &ShownResults::pointsAboutToBeReset, this,
            [this] { emit preItemsRemoved(0, int(m_results.points().size())); });
    connect(&m_results, &ShownResults::pointRemoved, this, &SweepController::postItemRemoved);
    // A comparison was made for the points it replaced, at the row then
    // selected.
    connect(&m_results, &ShownResults::pointsReplaced, this,
            [this] { m_plotCurves.clear(PlotCurves::MethodCurve); });
    connect(&m_results, &ShownResults::selectedPositionChanged, this,
            [this] { m_plotCurves.clear(PlotCurves::MethodCurve); });
    connect(&m_results, &ShownResults::pointsReplaced, this, &SweepController::drawChart);
    connect(&m_results, &ShownResults::selectedPositionChanged, this, &SweepController::drawChart);
    connect(&m_results, &ShownResults::fieldChanged, this, &SweepController::drawChart);
    connect(this, &SweepController::parametersChanged, this, &SweepController::drawWarnings);
    const auto updateReferences = [this] {
        m_referenceCurves.update(m_parameters.request(), QLocale(m_locale));
    };
    connect(this, &SweepController::parametersChanged, this, updateReferences);
    connect(this, &SweepController::localeChanged, this, updateReferences);
    updateReferences();
}

SweepController::~SweepController() = default;

void SweepController::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
    // The curves' names and numbers in the new language.
    drawChart();
    m_plotCurves.change(relabelMethodCurves);
}

QVariantList SweepController::methodsOfKind(int kind) const
{
    QVariantList methods;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind == kind)
            methods.append(QVariantMap{{QStringLiteral("index"), int(method.index)},
                                       {QStringLiteral("name"), methodDisplayName(method)}});
    }
    return methods;
}

QString SweepController::producedBy() const
{
    if (m_results.points().isEmpty())
        return QString();
    const QString source = describeSource(m_results.source(), QLocale(m_locale));
    switch (m_results.shown()) {
    case ShownResults::SnapshotOne:
        return tr("Снимок 1: %1").arg(source);
    case ShownResults::SnapshotTwo:
        return tr("Снимок 2: %1").arg(source);
    default:
        return source;
    }
}

QString SweepController::curveCaption() const
{
    const QString source = producedBy();
    if (source.isEmpty())
        return source;
    const QLocale locale(m_locale);
    QString cut = tr("Точка наблюдения: %1 мм").arg(decimalText(1000 * curvePosition(), 4, locale));
    const QString axis = m_results.source().secondAxis();
    if (const std::optional<double> row = selectedRow(); row && !axis.isEmpty())
        cut = QStringLiteral("%1, %2").arg(cut, secondAxisNamedValue(axis, *row, locale));
    // A line of its own, so that it stays in view however long the first.
    return QStringLiteral("%1\n%2").arg(source, cut);
}

std::optional<double> SweepController::selectedRow() const
{
    if (m_results.points().isEmpty() || !m_results.hasSelection())
        return std::nullopt;
    return nearestPosition(m_results.points(), m_results.selectedPosition());
}

// The selected row's position; on a surface that varied a parameter the
// observation point of its run; the first observation point when no row
// is selected or nothing is shown.
double SweepController::curvePosition() const
{
    const std::optional<double> row = selectedRow();
    if (!row)
        return m_parameters.request().params.pVal;
    if (!m_results.source().secondAxis().isEmpty())
        return m_results.source().request.params.pVal;
    return *row;
}

QString SweepController::comparisonProblem() const
{
    return ::comparisonProblem(m_parameters.request());
}

bool SweepController::compareMethods()
{
    if (refuseWhileRunning("compareMethods") || !comparisonProblem().isEmpty())
        return false;
    setComparing(true);
    // The methods are compared on the 2D page's curve: on a surface that
    // varied a parameter, at the selected row's value of it.
    SweepRequest request = m_parameters.request();
    const std::optional<double> row = selectedRow();
    const ParameterRow *axis = findParameter(m_results.source().secondAxis());
    QVariant value = row.value_or(0.0);
    if (row && axis && value.convert(axis->type))
        axis->write(request, value);
    m_runner.compare(request, curvePosition());
    return true;
}

void SweepController::showComparison(const MethodComparison &comparison)
{
    setComparing(false);
    m_plotCurves.change(
        [&comparison](PlotCurves &curves) { drawMethodCurves(curves, comparison); });
    emit methodsCompared(!comparison.curves.has_value());
}

void SweepController::setComparing(bool comparing)
{
    if (m_comparing == comparing)
        return;
    m_comparing = comparing;
    emit comparingChanged();
}

void SweepController::appendItem()
{
    SurfacePoint item;
    item.frequency = std::rand() % 10 + 1;
    item.se = std::rand() % 10 + 1;
    item.position = std::rand() % 10 + 1;
    m_results.appendPoint(item);
}

void SweepController::removeItems()
{
    while (!m_results.points().isEmpty())
        m_results.removeLastPoint();
}

void SweepController::removeallItems()
{
    setRunNotice(QString());
    m_results.clear();
}

bool SweepController::refuseWhileRunning(const char *command) const
{
    if (!isRunning())
        return false;
    qDebug() << command << "ignored: a calculation is running";
    return true;
}

void SweepController::recalculate()
{
    if (refuseWhileRunning("recalculate"))
        return;
    setRunNotice(QString());
    m_runFailure.clear();
    m_undefinedPoints = 0;
    // A second axis no value of which can be computed runs nothing; the
    // values the rules refuse are skipped by the sweep.
    const QString axisProblem = m_secondAxis.problem();
    if (!axisProblem.isEmpty()) {
        setRunNotice(axisProblem);
        endRun();
        return;
    }
    m_lastRequest = m_secondAxis.applied(m_parameters.request());
    m_runner.run(m_lastRequest);
}

void SweepController::interrupted()
{
    m_runner.stop();
}

// The runner has reported the sweep's iterations and duration and set the
// progress back to 0; the points come last.
void SweepController::showResult(const CalculationResult &result)
{
    if (!result.produced) {
        m_lastCalculation.clear();
        setRunNotice(unreadDataFileNotice(m_lastRequest.file));
        endRun();
        return;
    }
    // A run that ended without its points (a stop, a failure) leaves the
    // earlier ones on screen.
    const bool replaces = !result.stopped && result.failure.isEmpty();
    m_lastCalculation = replaces ? result.points : SurfacePoints();
    if (replaces)
        m_results.show(result.points, ShownResults::Calculation,
                       {PointsSource::Sweep, m_lastRequest, QString()});
    reviewRun(result);
    endRun();
}

void SweepController::reviewRun(const CalculationResult &result)
{
    m_runFailure = result.failure;
    m_undefinedPoints = result.undefinedPoints;
    setRunNotice(::runNotice(result));
}

void SweepController::setRunNotice(const QString &notice)
{
    if (m_runNotice == notice)
        return;
    m_runNotice = notice;
    emit runNoticeChanged();
}

void SweepController::endRun()
{
    m_delivering = false;
    emit runFinished();
}

void SweepController::save(QString path)
{
    if (m_results.points().isEmpty())
        return;
    QString error;
    if (!m_results.save(path, m_locale, &error)) {
        qDebug() << "Could not write the result file" << path;
        emit fileProblem(CannotWrite, path, error);
        return;
    }
    emit resultsSaved(path);
}

void SweepController::load(QString path)
{
    qDebug() << "loadwork";
    if (refuseWhileRunning("load")) {
        qDebug() << "fin du load";
        return;
    }
    setReading(path);
    m_runner.read(path);
}

void SweepController::showReading(const ResultFileReading &reading)
{
    setReading(QString());
    qDebug() << "fin du load";
    const auto problem = [this, &reading](FileProblem what) {
        emit fileProblem(what, reading.path, QString());
    };
    switch (reading.status) {
    case ResultFileStatus::CannotOpen:
        return problem(CannotRead);
    case ResultFileStatus::NoResultPoints:
        return problem(NoResultPoints);
    case ResultFileStatus::TooManyLines:
        return problem(TooManyLines);
    case ResultFileStatus::LineTooLong:
        return problem(LineTooLong);
    case ResultFileStatus::DamagedLine:
        return emit fileProblem(DamagedLine, reading.path, reading.damage);
    case ResultFileStatus::Stopped:
        return problem(ReadingStopped);
    case ResultFileStatus::Read:
        break;
    }
    emit resultFileRead(reading.path);
    setRunNotice(QString());
    m_lastCalculation.clear();
    SweepRequest axis;
    axis.varied.name = reading.secondAxis;
    m_results.show(reading.points, ShownResults::ResultFile,
                   {PointsSource::ResultFile, axis, reading.path});
    endRun();
}

void SweepController::setReading(const QString &path)
{
    if (m_reading == path)
        return;
    m_reading = path;
    emit readingChanged();
}

// Ready points are shown like a result: on a later turn of the event loop.
void SweepController::deliver(const SurfacePoints &points, Shown what, const PointsSource &source)
{
    setRunNotice(QString());
    m_lastCalculation.clear();
    m_delivering = true;
    QMetaObject::invokeMethod(
        this,
        [this, points, what, source] {
            m_results.show(points, what, source);
            endRun();
        },
        Qt::QueuedConnection);
}

void SweepController::saveOne()
{
    if (!refuseWhileRunning("saveOne"))
        m_results.keepAsSnapshotOne();
}

void SweepController::saveTwo()
{
    if (!refuseWhileRunning("saveTwo"))
        m_results.keepAsSnapshotTwo();
}

void SweepController::showOne()
{
    if (!refuseWhileRunning("showOne"))
        deliver(m_results.snapshotOne(), ShownResults::SnapshotOne, m_results.snapshotOneSource());
}

void SweepController::showTwo()
{
    if (!refuseWhileRunning("showTwo"))
        deliver(m_results.snapshotTwo(), ShownResults::SnapshotTwo, m_results.snapshotTwoSource());
}

void SweepController::clearSnapshots()
{
    m_results.clearSnapshots();
}

// Snapshots on other grids have no point-by-point difference: the shown
// points stay, and the notice says why.
void SweepController::differenceBetweenSaves()
{
    if (refuseWhileRunning("differenceBetweenSaves"))
        return;
    const QString problem = m_results.differenceProblem();
    if (!problem.isEmpty()) {
        setRunNotice(problem);
        return;
    }
    SweepRequest axis;
    axis.varied.name = m_results.snapshotOneSource().secondAxis();
    deliver(m_results.difference(), ShownResults::Difference,
            {PointsSource::Difference, axis, QString()});
}

void SweepController::setCutFrequency(double hertz)
{
    if (hertz == m_cutFrequency || (std::isnan(hertz) && std::isnan(m_cutFrequency)))
        return;
    m_cutFrequency = hertz;
    emit cutFrequencyChanged();
    drawFrequencyCut(m_frequencyCut, m_results, m_cutFrequency, QLocale(m_locale));
}

void SweepController::drawChart()
{
    drawShownCurves(m_plotCurves, m_results, QLocale(m_locale));
    drawFrequencyCut(m_frequencyCut, m_results, m_cutFrequency, QLocale(m_locale));
    drawWarnings();
}

void SweepController::drawWarnings()
{
    drawModelWarnings(m_plotCurves, m_results, ::modelWarnings(m_parameters.request()));
}

void SweepController::updateProgress(double percent)
{
    m_runner.setProgress(percent);
}

void SweepController::updateTime(double milliseconds)
{
    m_runner.setMilliseconds(milliseconds);
}

void SweepController::updateIterCount(double count)
{
    m_runner.setIterations(count);
}

void SweepController::updateGUI(QVector<SurfacePoint> gui)
{
    m_results.show(gui, ShownResults::Calculation, m_results.source());
}
