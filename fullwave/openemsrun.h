#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

namespace fullwave
{

// The solver's executable on PATH, empty when it is not installed.
QString solverExecutable();
// Threads the solver is given: one per core (it runs at low priority).
int solverThreads();
// The command that installs the solver on Debian and Ubuntu.
QString solverInstallCommand();
// What to tell a user who has no solver.
QString solverInstallHint();

// The solver's process, which the system ends with its parent, however the
// parent ends (even killed outright): a solver left alone would use every
// core for tens of minutes.
class SolverProcess : public QProcess
{
protected:
    void setupChildProcess() override;

private:
    // Taken in the parent, read in the child.
    const qint64 m_parentId = QCoreApplication::applicationPid();
};

// One run of the solver in a job folder, at low priority, its console
// output going to the folder's log.  The solver writes its progress to a
// statistics file every few seconds; the run reads it once a second.
// Cancelling drops an ABORT file, which the solver obeys within seconds;
// the process is killed if it does not.
class OpenEmsRun : public QObject
{
    Q_OBJECT
public:
    enum class End { Completed, Cancelled, Failed };
    Q_ENUM(End)

    explicit OpenEmsRun(QObject *parent = nullptr);
    ~OpenEmsRun() override;

    // `timeSteps` and `cells` turn the solver's step and speed into a
    // fraction done and the time left.
    void start(const QString &folder, int threads, long long timeSteps, long long cells);
    void cancel();
    // Stops the solver as cancel() does, but the run ends as completed: its
    // output up to the step it reached is what was wanted.
    void stopEarly();
    bool isRunning() const;

signals:
    void progressed(double fraction, double secondsLeft);
    // `message` says why a run failed.
    void finished(fullwave::OpenEmsRun::End end, const QString &message);

private:
    void readStatistics();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString &message);
    void dropAbortFile();

    SolverProcess m_process;
    QTimer m_statisticsTimer;
    QTimer m_killTimer;
    QString m_folder;
    long long m_timeSteps = 0;
    long long m_cells = 0;
    bool m_cancelled = false;
};

} // namespace fullwave
