#include "sweepcontroller.h"

#include "checkedsavefile.h"
#include "curve.h"
#include "estimates.h"
#include "methodcomparison.h"
#include "modelwarnings.h"
#include "parameterfile.h"
#include "resultfile.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

SweepController::SweepController(QObject *parent) : QObject(parent)
{
    connect(&m_runner, &CalculationRunner::progressChanged, this,
            &SweepController::progressChanged);
    connect(&m_runner, &CalculationRunner::iterationsChanged, this, &SweepController::iterChanged);
    connect(&m_runner, &CalculationRunner::millisecondsChanged, this,
            &SweepController::timeChanged);
    connect(&m_runner, &CalculationRunner::calculated, this, &SweepController::showResult);
    connect(&m_runner, &CalculationRunner::fileRead, this, &SweepController::showReading);
    connect(&m_runner, &CalculationRunner::methodsCompared, this, &SweepController::showComparison);
}

SweepController::~SweepController() = default;

void SweepController::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
}

QVariantList SweepController::modelWarnings() const
{
    QVariantList list;
    for (const ModelWarning &warning : ::modelWarnings(m_request)) {
        list.append(QVariantMap{{QStringLiteral("message"), warning.message},
                                {QStringLiteral("from"), warning.fromHz},
                                {QStringLiteral("to"), warning.toHz},
                                {QStringLiteral("wholeSweep"), warning.wholeSweep}});
    }
    return list;
}

QVariantList SweepController::problems() const
{
    QVariantList list;
    for (const ParameterProblem &problem : problemsIn(m_request, windowContext(m_request)))
        list.append(QVariantMap{{QStringLiteral("parameter"), problem.parameter},
                                {QStringLiteral("message"), problem.message}});
    return list;
}

QString SweepController::problemFor(const QString &name) const
{
    return problemOf(name, m_request, windowContext(m_request));
}

QString SweepController::draftProblem(const QString &name, const QVariantMap &draft) const
{
    SweepRequest request = m_request;
    for (auto it = draft.constBegin(); it != draft.constEnd(); ++it) {
        const ParameterRow *row = findParameter(it.key());
        QVariant value = it.value();
        if (row && value.convert(row->type))
            row->write(request, value);
    }
    return problemOf(name, request, windowContext(request));
}

double SweepController::estimatedSeconds() const
{
    return ::estimatedSeconds(m_request.pstepVal, m_request.params.nPointsVal,
                              m_request.params.funcVal);
}

double SweepController::estimatedMegabytes() const
{
    return ::estimatedMegabytes(m_request.pstepVal, m_request.params.nPointsVal);
}

double SweepController::complexity() const
{
    return estimatedComplexity(m_request.pstepVal, m_request.params.nPointsVal,
                               m_request.params.funcVal);
}

// A run the rules refuse does not start, so it has nothing to ask first.
bool SweepController::heavy() const
{
    return isHeavy(complexity()) && problemsIn(m_request, windowContext(m_request)).isEmpty();
}

QVariantList SweepController::methodsOfKind(int kind) const
{
    QVariantList methods;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind == kind)
            methods.append(
                QVariantMap{{QStringLiteral("index"), int(method.index)},
                            {QStringLiteral("name"), QLatin1String(method.displayName)}});
    }
    return methods;
}

QString SweepController::producedBy() const
{
    if (m_items.isEmpty())
        return QString();
    const QString source = describeSource(m_shownSource, QLocale(m_locale));
    switch (m_shown) {
    case SnapshotOne:
        return tr("Снимок 1: %1").arg(source);
    case SnapshotTwo:
        return tr("Снимок 2: %1").arg(source);
    default:
        return source;
    }
}

QString SweepController::openParameters(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_recentParameterFiles.remove(path);
        emit recentParameterFilesChanged();
        return file.errorString();
    }
    QString error;
    SweepRequest opened = m_request;
    if (!applyParameterFile(opened, file.readAll(), &error))
        return error;
    m_request = opened;
    emit parametersChanged();
    m_recentParameterFiles.add(path);
    emit recentParameterFilesChanged();
    return QString();
}

QString SweepController::saveParameters(const QString &path)
{
    QString error;
    if (!writeWholeFile(path, parameterFileContents(m_request), &error))
        return error;
    m_recentParameterFiles.add(path);
    emit recentParameterFilesChanged();
    return QString();
}

// The selected row's position among the shown points; the first
// observation point when no row is selected or nothing is shown.
double SweepController::curvePosition() const
{
    if (m_items.isEmpty() || std::isnan(m_selectedPosition))
        return m_request.params.pVal;
    return nearestPosition(m_items, m_selectedPosition);
}

namespace
{

// Longer than this, a comparison (one position of every method) is not
// worth its wait: a sweep of that length would rather be run method by
// method.
const double longestComparisonSeconds = 60;

QVariantMap curveEntry(const QString &key, const QString &label, int series, const Curve &curve)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("label"), label},
            {QStringLiteral("series"), series},
            {QStringLiteral("frequencies"), QVariant::fromValue(curve.frequencies)},
            {QStringLiteral("values"), QVariant::fromValue(curve.values)}};
}

} // namespace

QVariantList SweepController::snapshotCurves() const
{
    // Cut as the shown curve is: at the selected row's position, and not at
    // all with no row selected.
    QVariantList curves;
    const auto add = [&](const SurfacePoints &snapshot, Shown itself, const QString &key,
                         const QString &label, int series) {
        const Curve curve = curveNearestTo(snapshot, m_selectedPosition);
        if (m_shown != itself && !curve.frequencies.isEmpty())
            curves.append(curveEntry(key, label, series, curve));
    };
    add(m_savedOne, SnapshotOne, QStringLiteral("snapshot1"), tr("Снимок 1"), 1);
    add(m_savedTwo, SnapshotTwo, QStringLiteral("snapshot2"), tr("Снимок 2"), 2);
    return curves;
}

QString SweepController::comparisonProblem() const
{
    const QVector<ParameterProblem> problems = problemsIn(m_request, windowContext(m_request));
    if (!problems.isEmpty())
        return problems.first().message;
    // One observation point, every method of the kind.
    const shielding::MethodInfo *chosen = shielding::findMethod(m_request.params.funcVal);
    double seconds = 0;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (chosen && method.kind == chosen->kind)
            seconds += ::estimatedSeconds(1, m_request.params.nPointsVal, method.index);
    }
    if (seconds > longestComparisonSeconds)
        return tr("Сравнение методов заняло бы около %1 с: уменьшите число частот")
            .arg(std::ceil(seconds));
    return QString();
}

bool SweepController::compareMethods()
{
    if (refuseWhileRunning("compareMethods") || !comparisonProblem().isEmpty())
        return false;
    setComparing(true);
    m_runner.compare(m_request, curvePosition());
    return true;
}

void SweepController::showComparison(const MethodComparison &comparison)
{
    QVariantList curves;
    // Colours 1 and 2 are the snapshots'; the methods take those after.
    int series = 3;
    for (const MethodCurve &entry : comparison.curves.value_or(QVector<MethodCurve>())) {
        if (entry.curve.frequencies.isEmpty())
            continue;
        const shielding::MethodInfo *method = shielding::findMethod(entry.method);
        curves.append(curveEntry(QStringLiteral("method_") + QLatin1String(method->commandLineName),
                                 entry.name, series++, entry.curve));
    }
    setComparing(false);
    emit methodsCompared(curves, !comparison.curves.has_value());
}

void SweepController::setComparing(bool comparing)
{
    if (m_comparing == comparing)
        return;
    m_comparing = comparing;
    emit comparingChanged();
}

bool SweepController::setItemAt(int index, const SurfacePoint &item)
{
    if (index < 0 || index >= m_items.size())
        return false;
    const SurfacePoint &old = m_items.at(index);
    if (old.frequency == item.frequency && old.se == item.se && old.position == item.position)
        return false;
    m_items[index] = item;
    return true;
}

void SweepController::takeFirstItem()
{
    if (!m_items.isEmpty())
        m_items.removeFirst();
}

void SweepController::appendItem()
{
    emit preItemAppended();
    SurfacePoint item;
    item.frequency = std::rand() % 10 + 1;
    item.se = std::rand() % 10 + 1;
    item.position = std::rand() % 10 + 1;
    m_items.append(item);
    emit postItemAppended();
}

void SweepController::removeItems()
{
    while (!m_items.isEmpty()) {
        const int last = m_items.size() - 1;
        emit preItemRemoved(last);
        m_items.removeLast();
        emit postItemRemoved();
    }
}

void SweepController::removeallItems()
{
    setRunNotice(QString());
    clearItems();
}

void SweepController::clearItems()
{
    emit preItemsRemoved(0, m_items.size());
    m_items.resize(0);
    emit postItemRemoved();
    setShown(NothingShown);
    setShownSource(PointsSource());
    setUnsavedResults(false);
}

void SweepController::setShown(Shown what)
{
    if (m_shown == what)
        return;
    m_shown = what;
    emit shownChanged();
}

void SweepController::setShownSource(const PointsSource &source)
{
    m_shownSource = source;
    emit producedByChanged();
}

void SweepController::setUnsavedResults(bool unsaved)
{
    if (m_unsavedResults == unsaved)
        return;
    m_unsavedResults = unsaved;
    emit unsavedResultsChanged();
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
    if (!m_items.isEmpty()) {
        qDebug() << m_items.size();
        clearItems();
    }
    setShown(Calculation);
    setShownSource({PointsSource::Sweep, m_request, QString()});
    m_lastRequest = m_request;
    m_runner.run(m_request);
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
        endRun();
        return;
    }
    m_lastCalculation = result.points;
    updateGUI(result.points);
    reviewRun(result);
    endRun();
}

// A run can end well and still hold nothing worth having; the files keep
// what their format allows (0 for an undefined SE in a sweep), so the user
// is told here.
void SweepController::reviewRun(const CalculationResult &result)
{
    m_runFailure = result.failure;
    m_undefinedPoints = result.undefinedPoints;
    if (!result.failure.isEmpty()) {
        setRunNotice(result.failure);
        return;
    }
    const int count = result.points.size();
    const int infinite =
        int(std::count_if(result.points.cbegin(), result.points.cend(),
                          [](const SurfacePoint &point) { return std::isinf(point.se); }));
    QStringList said;
    if (count == 0 && !result.stopped)
        said << tr("Расчёт не дал ни одной точки.");
    if (result.undefinedPoints > 0)
        said << (result.swept ? tr("У %1 из %2 точек ЭЭ не определена (не число) и показана "
                                   "как 0.")
                              : tr("У %1 из %2 точек ЭЭ не определена (не число)."))
                    .arg(result.undefinedPoints)
                    .arg(count);
    if (infinite == count && count > 0)
        said << tr("ЭЭ бесконечна во всех точках: график пуст.");
    else if (infinite > 0)
        said << tr("У %1 из %2 точек ЭЭ бесконечна.").arg(infinite).arg(count);
    setRunNotice(said.join(QLatin1Char(' ')));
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
    if (m_items.isEmpty())
        return;
    QString error;
    if (!writeResultFile(path, m_items, m_locale, &error)) {
        qDebug() << "Could not write the result file" << path;
        emit fileProblem(CannotWrite, path, error);
        return;
    }
    setUnsavedResults(false);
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
    case ResultFileStatus::Stopped:
        return problem(ReadingStopped);
    case ResultFileStatus::Read:
        break;
    }
    emit resultFileRead(reading.path);
    clearItems();
    announce(ResultFile, {PointsSource::ResultFile, SweepRequest(), reading.path});
    show(reading.points);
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
    announce(what, source);
    m_delivering = true;
    QMetaObject::invokeMethod(
        this, [this, points] { show(points); }, Qt::QueuedConnection);
}

void SweepController::announce(Shown what, const PointsSource &source)
{
    setRunNotice(QString());
    setShown(what);
    setShownSource(source);
    m_lastCalculation.clear();
}

void SweepController::show(const SurfacePoints &points)
{
    updateGUI(points);
    endRun();
}

// A snapshot keeps what is on screen, replacing what it held; with nothing
// shown it stays as it was.
void SweepController::keepShownAs(SurfacePoints &snapshot, PointsSource &source)
{
    if (m_items.isEmpty())
        return;
    snapshot = m_items;
    source = m_shownSource;
    emit snapshotsChanged();
}

void SweepController::saveOne()
{
    if (!refuseWhileRunning("saveOne"))
        keepShownAs(m_savedOne, m_savedOneSource);
}

void SweepController::saveTwo()
{
    if (!refuseWhileRunning("saveTwo"))
        keepShownAs(m_savedTwo, m_savedTwoSource);
}

void SweepController::showOne()
{
    if (!refuseWhileRunning("showOne"))
        deliver(m_savedOne, SnapshotOne, m_savedOneSource);
}

void SweepController::showTwo()
{
    if (!refuseWhileRunning("showTwo"))
        deliver(m_savedTwo, SnapshotTwo, m_savedTwoSource);
}

void SweepController::clearSnapshots()
{
    if (m_savedOne.isEmpty() && m_savedTwo.isEmpty())
        return;
    m_savedOne.clear();
    m_savedTwo.clear();
    emit snapshotsChanged();
}

void SweepController::differenceBetweenSaves()
{
    if (refuseWhileRunning("differenceBetweenSaves"))
        return;
    const int count = qMin(m_savedOne.size(), m_savedTwo.size());
    SurfacePoints difference;
    difference.reserve(count);
    for (int k = 0; k < count; ++k) {
        const SurfacePoint &one = m_savedOne.at(k);
        difference.append({one.frequency, one.se - m_savedTwo.at(k).se, one.position});
    }
    deliver(difference, Difference, {PointsSource::Difference, SweepRequest(), QString()});
}

void SweepController::callTest(QObject *test)
{
    if (!test)
        return;
    const Curve curve = curveNearestTo(m_items, m_selectedPosition);
    QMetaObject::invokeMethod(test, "initCustomPlot", Q_ARG(QVector<double>, curve.frequencies),
                              Q_ARG(QVector<double>, curve.values));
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
    // The whole array is replaced: announce it as a reset of the list, so
    // that the row count a view sees always matches the announcement.
    emit preItemsRemoved(0, m_items.size());
    m_items = gui;
    emit postItemRemoved();
    emit producedByChanged();
    // A stopped run delivers nothing and leaves nothing to save.
    if (m_shown == Calculation)
        setUnsavedResults(!m_items.isEmpty());
    if (m_items.isEmpty())
        setShown(NothingShown);
}
