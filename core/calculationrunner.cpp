#include "calculationrunner.h"

#include "pointlimit.h"

CalculationRunner::CalculationRunner(QObject *parent)
    : QObject(parent), m_worker(new CalculationWorker)
{
    registerCalculationTypes();
    qRegisterMetaType<Job>();
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &CalculationWorker::progress, this, &CalculationRunner::setProgress);
    connect(m_worker, &CalculationWorker::finished, this, &CalculationRunner::answerCalculation);
    connect(m_worker, &CalculationWorker::fileRead, this, &CalculationRunner::answerReading);
    connect(m_worker, &CalculationWorker::methodsCompared, this,
            &CalculationRunner::answerComparison);
    connect(m_worker, &CalculationWorker::designAnswered, this, &CalculationRunner::answerDesign);
    m_thread.start();
}

CalculationRunner::~CalculationRunner()
{
    m_worker->requestStop();
    m_thread.quit();
    m_thread.wait();
    // Deleted here rather than by a deleteLater at the thread's end, which
    // a thread stopped before its event loop ran never carried out.
    delete m_worker;
}

double CalculationRunner::timeLeft() const
{
    if (!busy() || m_progress <= 0 || !m_clock.isValid())
        return -1;
    const double elapsed = double(m_clock.elapsed()) / 1000.0;
    return elapsed * (100.0 - m_progress) / m_progress;
}

// The worker is reached by a queued call; the stop flag is cleared before,
// so that a stop of the previous job cannot end this one.
template <typename Work> bool CalculationRunner::start(Job job, Work work)
{
    if (busy()) {
        emit refused(job);
        return false;
    }
    m_job = job;
    m_clock.start();
    m_worker->clearStopRequest();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, work] { work(*worker); }, Qt::QueuedConnection);
    emit busyChanged();
    return true;
}

bool CalculationRunner::run(const SweepRequest &request)
{
    return start(Calculation, [request](CalculationWorker &worker) { worker.run(request); });
}

bool CalculationRunner::read(const QString &path)
{
    return start(Reading, [path, lines = maximumPointCount()](CalculationWorker &worker) {
        worker.read(path, lines);
    });
}

bool CalculationRunner::compare(const SweepRequest &request, double position)
{
    return start(Comparison, [request, position](CalculationWorker &worker) {
        worker.compare(request, position);
    });
}

bool CalculationRunner::ask(const SweepRequest &request, const DesignQuestion &question)
{
    return start(Design, [request, question](CalculationWorker &worker) {
        worker.answer(request, question);
    });
}

void CalculationRunner::stop()
{
    if (busy())
        m_worker->requestStop();
}

void CalculationRunner::setProgress(double percent)
{
    m_progress = percent;
    emit progressChanged();
}

void CalculationRunner::setMilliseconds(double milliseconds)
{
    m_milliseconds = milliseconds;
    emit millisecondsChanged();
}

void CalculationRunner::setIterations(double iterations)
{
    m_iterations = iterations;
    emit iterationsChanged();
}

// Idle before the answer leaves, so that whoever takes it may start the
// next job at once; the progress falls back to 0 once the answer is shown.
template <typename Answer> void CalculationRunner::finish(Answer answer)
{
    m_job = NoJob;
    m_clock.invalidate();
    emit busyChanged();
    answer();
    if (!busy() && m_progress != 0)
        setProgress(0);
}

void CalculationRunner::answerCalculation(const CalculationResult &result)
{
    if (result.counted) {
        setIterations(result.iterations);
        setMilliseconds(result.milliseconds);
    }
    finish([&] { emit calculated(result); });
}

void CalculationRunner::answerReading(const ResultFileReading &reading)
{
    finish([&] { emit fileRead(reading); });
}

void CalculationRunner::answerComparison(const MethodComparison &comparison)
{
    finish([&] { emit methodsCompared(comparison); });
}

void CalculationRunner::answerDesign(const DesignReply &reply)
{
    finish([&] { emit designAnswered(reply); });
}
