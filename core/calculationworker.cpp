#include "calculationworker.h"

#include "filelines.h"
#include "filemode.h"
#include "parametersweep.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "pointlimit.h"
#include "sweep.h"
#include "touchstone.h"

#include <methodcatalogue.h>

#include <QDebug>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <new>

namespace
{

// Passes a running percentage on as the worker's progress, scaled from
// [0, 100] into [from, to]:
// only when the shown value changes (per tenth of a percent) and no more
// often than a screen refreshes, since a report for every point would cost
// the interface thread more than the sweep itself on the fast methods.
class ProgressThrottle
{
public:
    explicit ProgressThrottle(CalculationWorker *worker, double from = 0.0, double to = 100.0)
        : m_worker(worker), m_from(from), m_scale((to - from) / 100.0)
    {
    }

    // Called for every point: the clock is read at most once per shown
    // value, since reading it costs as much as a fast method's point.
    void operator()(double percent)
    {
        m_latest = m_from + m_scale * percent;
        const double latestShown = shown(m_latest);
        if (latestShown == m_lastLook)
            return;
        m_lastLook = latestShown;
        if (m_sinceReport.isValid() && m_sinceReport.elapsed() < reportIntervalMilliseconds)
            return;
        m_sinceReport.start();
        m_reported = m_latest;
        emit m_worker->progress(m_latest);
    }

    // Reports the latest value when it was held back.
    void flush()
    {
        if (!std::isnan(m_latest) && m_latest != m_reported) {
            m_reported = m_latest;
            emit m_worker->progress(m_latest);
        }
    }

private:
    static double shown(double percent) { return std::floor(percent * 10.0); }
    static constexpr qint64 reportIntervalMilliseconds = 16;

    CalculationWorker *m_worker;
    double m_from;
    double m_scale;
    double m_latest = qQNaN();
    double m_reported = qQNaN();
    // The shown value when the throttle last looked at the clock.
    double m_lastLook = qQNaN();
    QElapsedTimer m_sinceReport;
};

WorkHooks hooksOf(const std::atomic_bool &stopRequested, ProgressThrottle &throttle)
{
    WorkHooks hooks;
    hooks.stopRequested = [&stopRequested] {
        return stopRequested.load(std::memory_order_relaxed);
    };
    hooks.progress = [&throttle](double percent) { throttle(percent); };
    return hooks;
}

} // namespace

void registerCalculationTypes()
{
    registerPointTypes();
    qRegisterMetaType<SweepRequest>("SweepRequest");
    qRegisterMetaType<CalculationResult>("CalculationResult");
    qRegisterMetaType<ResultFileReading>("ResultFileReading");
    qRegisterMetaType<MethodComparison>("MethodComparison");
    qRegisterMetaType<DesignReply>("DesignReply");
}

void CalculationWorker::run(const SweepRequest &request)
{
    emit finished(compute(request));
}

// The parameter rules keep a run within the machine's memory, but the
// memory may still run out (other programs, a limit on the process): the
// run then ends as a stopped one does, its points dropped, and says why.
CalculationResult CalculationWorker::compute(const SweepRequest &request)
{
    try {
        return request.fileBool ? evaluateFile(request) : sweep(request);
    } catch (const std::bad_alloc &) {
        CalculationResult result;
        result.failure =
            tr("Расчёт прерван: не хватило памяти для его точек. Уменьшите число частот или "
               "точек наблюдения.");
        return result;
    }
}

CalculationResult CalculationWorker::sweep(const SweepRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    ProgressThrottle throttle(this);

    CalculationResult result;
    const WorkHooks hooks = hooksOf(m_stopRequested, throttle);
    const SweepOutcome outcome = request.varied.active()
                                     ? runParameterSweep(request, result.points, hooks)
                                     : runSweep(request, result.points, hooks);
    // The last point's value (100 up to rounding) is always shown.
    if (outcome.pointCount > 0 && !outcome.interrupted)
        throttle.flush();
    result.pointCount = outcome.pointCount;
    result.undefinedPoints = outcome.undefinedCount;
    result.stopped = outcome.interrupted;
    result.iterations = double(outcome.iterations);
    result.counted = true;

    const qint64 elapsed = timer.elapsed();
    result.milliseconds = double(elapsed);
    const shielding::MethodInfo *method = shielding::findMethod(request.params.funcVal);
    if (method && method->durationLogText)
        qDebug() << method->durationLogText << elapsed << "milliseconds";
    return result;
}

// Reading the data file is the first half of the progress, evaluating its
// lines the second.
CalculationResult CalculationWorker::evaluateFile(const SweepRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    CalculationResult result;
    if (isTouchstonePath(request.file)) {
        if (!appendMeasuredPoints(request, result.points, &result.failure)) {
            result.points.clear();
            return result;
        }
        result.pointCount = result.points.size();
        result.iterations = double(result.pointCount);
        result.milliseconds = double(timer.elapsed());
        result.counted = true;
        return result;
    }
    QVector<DataLine> lines;
    const double maximumLines = maximumDataLines(request);
    ProgressThrottle reading(this, 0.0, 50.0);
    switch (readDataFile(request.file, maximumLines, hooksOf(m_stopRequested, reading), lines)) {
    case DataFileStatus::CannotOpen:
        result.produced = false;
        return result;
    case DataFileStatus::TooManyLines:
        result.failure = tr("Файл данных не прочитан: при этом числе точек наблюдения в "
                            "память поместится не больше %L1 строк данных.")
                             .arg(maximumLines, 0, 'f', 0);
        return result;
    case DataFileStatus::LineTooLong:
        result.failure = tr("Файл данных не прочитан: в нём есть строка длиннее %L1 символов.")
                             .arg(longestFileLine - 1);
        return result;
    case DataFileStatus::Stopped:
        result.stopped = true;
        return result;
    case DataFileStatus::Read:
        break;
    }
    ProgressThrottle evaluating(this, 50.0, 100.0);
    const std::optional<int> appended =
        evaluateDataFile(request, lines, hooksOf(m_stopRequested, evaluating), result.points);
    if (!appended) {
        result.stopped = true;
        return result;
    }
    result.pointCount = *appended;
    result.iterations = double(*appended);
    result.milliseconds = double(timer.elapsed());
    result.counted = true;
    result.undefinedPoints =
        int(std::count_if(result.points.cbegin(), result.points.cend(),
                          [](const SurfacePoint &point) { return std::isnan(point.se); }));
    return result;
}

// The line bound keeps a file within what a run may hold, but the memory
// may still run out (other programs, a limit on the process): the file is
// then refused as one of too many lines is.
void CalculationWorker::read(const QString &path, double maximumLines)
{
    ResultFileReading reading;
    reading.path = path;
    ProgressThrottle throttle(this);
    try {
        reading.status = readResultFile(path, maximumLines, hooksOf(m_stopRequested, throttle),
                                        reading.points, &reading.secondAxis, &reading.damage);
    } catch (const std::bad_alloc &) {
        reading.points.clear();
        reading.status = ResultFileStatus::TooManyLines;
    }
    emit fileRead(reading);
}

void CalculationWorker::compare(const SweepRequest &request, double position)
{
    ProgressThrottle throttle(this);
    emit methodsCompared({compareMethods(request, position, hooksOf(m_stopRequested, throttle))});
}

void CalculationWorker::answer(const SweepRequest &request, const DesignQuestion &question)
{
    ProgressThrottle throttle(this);
    DesignReply reply{question,
                      answerDesignQuestion(request, question, hooksOf(m_stopRequested, throttle)),
                      Curve()};
    if (reply.answer.outcome == DesignAnswer::Outcome::Found)
        reply.atAnswer =
            bandCurve(withValue(request, *findParameter(question.name), reply.answer.value),
                      question.bandLow, question.bandHigh);
    emit designAnswered(reply);
}
