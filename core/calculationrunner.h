#pragma once

#include "calculationworker.h"
#include "sweeprequest.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>

// Runs one job at a time on a worker thread of its own: a calculation, the
// reading of a result file or a comparison of methods.  It is busy from
// the start of a job until its answer has been handed on; a command that
// comes meanwhile is refused (and says so), a stop ends the job early, and
// a job that fails answers as a stopped one does, with its reason.  It
// holds no results: they leave by its signals.
class CalculationRunner : public QObject
{
    Q_OBJECT

public:
    enum Job { NoJob, Calculation, Reading, Comparison, Design };
    Q_ENUM(Job)

    explicit CalculationRunner(QObject *parent = nullptr);
    // Stops a running job and waits for the worker.
    ~CalculationRunner() override;

    // The window reads these through its RunProgress.
    bool busy() const { return m_job != NoJob; }
    Job job() const { return m_job; }
    double progress() const { return m_progress; }
    // Seconds left, extrapolated from the time the job has taken; negative
    // while unknown.
    double timeLeft() const;
    double milliseconds() const { return m_milliseconds; }
    double iterations() const { return m_iterations; }

    // Each starts its job and returns true, or returns false and starts
    // nothing while another job runs.
    bool run(const SweepRequest &request);
    // At most as many lines as a run may hold points.
    bool read(const QString &path);
    // Every method of the request's enclosure kind at one position.
    bool compare(const SweepRequest &request, double position);
    // A design question of the request's method.
    bool ask(const SweepRequest &request, const DesignQuestion &question);
    // Ends the running job early; nothing when idle.
    void stop();

    // Set as a job reports them (the window's tests drive these); each
    // notifies, also of an unchanged value.
    void setProgress(double percent);
    void setMilliseconds(double milliseconds);
    void setIterations(double iterations);

signals:
    void busyChanged();
    void progressChanged();
    void millisecondsChanged();
    void iterationsChanged();
    // The answers, each after the runner has become idle (the progress
    // falls back to 0 after them).
    void calculated(const CalculationResult &result);
    void fileRead(const ResultFileReading &reading);
    void methodsCompared(const MethodComparison &comparison);
    void designAnswered(const DesignReply &reply);
    // `wanted` came while another job ran; nothing started.
    void refused(CalculationRunner::Job wanted);

private:
    template <typename Work> bool start(Job job, Work work);
    template <typename Answer> void finish(Answer answer);
    void answerCalculation(const CalculationResult &result);
    void answerReading(const ResultFileReading &reading);
    void answerComparison(const MethodComparison &comparison);
    void answerDesign(const DesignReply &reply);

    QThread m_thread;
    CalculationWorker *m_worker;
    Job m_job = NoJob;
    double m_progress = 0;
    double m_milliseconds = 0;
    double m_iterations = 0;
    QElapsedTimer m_clock;
};
