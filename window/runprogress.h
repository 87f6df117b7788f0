#pragma once

#include "calculationrunner.h"

#include <QObject>

// The runner's state as the interface binds to it: whether a job runs and
// which, how far it is, the time it has left, and the duration and
// iterations of the last run.  It reads the engine's runner and repeats
// its notifications.
class RunProgress : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(bool   busy         READ busy         NOTIFY busyChanged)
    Q_PROPERTY(CalculationRunner::Job job READ job   NOTIFY busyChanged)
    // Percent done of the running job; 0 when idle.
    Q_PROPERTY(double progress     READ progress     NOTIFY progressChanged)
    // Seconds left, extrapolated from the time the job has taken; negative
    // while unknown.
    Q_PROPERTY(double timeLeft     READ timeLeft     NOTIFY progressChanged)
    // Duration (ms) and iterations of the last run (a data file counts one
    // per evaluated point).
    Q_PROPERTY(double milliseconds READ milliseconds NOTIFY millisecondsChanged)
    Q_PROPERTY(double iterations   READ iterations   NOTIFY iterationsChanged)
    // clang-format on

public:
    explicit RunProgress(const CalculationRunner &runner, QObject *parent = nullptr);

    bool busy() const { return m_runner.busy(); }
    CalculationRunner::Job job() const { return m_runner.job(); }
    double progress() const { return m_runner.progress(); }
    double timeLeft() const { return m_runner.timeLeft(); }
    double milliseconds() const { return m_runner.milliseconds(); }
    double iterations() const { return m_runner.iterations(); }

signals:
    void busyChanged();
    void progressChanged();
    void millisecondsChanged();
    void iterationsChanged();

private:
    const CalculationRunner &m_runner;
};
