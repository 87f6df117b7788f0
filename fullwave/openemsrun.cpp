#include "openemsrun.h"

#include "fullwavejob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace fullwave
{

namespace
{

const QString solverName = QStringLiteral("openEMS");
const QString statisticsFileName = QStringLiteral("openEMS_run_stats.txt");
const QString abortFileName = QStringLiteral("ABORT");
const int statisticsIntervalMs = 1000;
// The solver checks for the ABORT file between time steps; a run that has
// not stopped after this long is killed.
const int abortGraceMs = 15000;
// Other work on the machine goes first.
const QString lowPriority = QStringLiteral("10");
// Lines of the log quoted when the solver fails: the run's folder is
// removed with the check, and its log with it.
const int quotedLogLines = 3;

// The last non-empty lines of the solver's log, joined into one line.
QString lastLogLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The end of a long log is enough.
    file.seek(std::max<qint64>(0, file.size() - 4096));
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromLocal8Bit(line).simplified();
        if (!text.isEmpty())
            lines.append(text);
    }
    return lines.mid(std::max(0, int(lines.size()) - quotedLogLines)).join(QStringLiteral(" / "));
}

} // namespace

QString solverExecutable()
{
    return QStandardPaths::findExecutable(solverName);
}

int solverThreads()
{
    return std::max(1, QThread::idealThreadCount());
}

QString solverInstallCommand()
{
    return QStringLiteral("sudo apt-get install openems");
}

QString solverInstallHint()
{
    return QCoreApplication::translate("fullwave", "для полноволновой проверки нужен решатель "
                                                   "openEMS; установите его командой «%1»")
        .arg(solverInstallCommand());
}

void SolverProcess::setupChildProcess()
{
#ifdef Q_OS_LINUX
    // Runs in the child between fork and exec; `nice` keeps it through the
    // exec of the solver.  A parent gone before this line is caught too.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (qint64(::getppid()) != m_parentId)
        ::_exit(1);
#endif
}

OpenEmsRun::OpenEmsRun(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<OpenEmsRun::End>();
    m_statisticsTimer.setInterval(statisticsIntervalMs);
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(abortGraceMs);
    connect(&m_statisticsTimer, &QTimer::timeout, this, &OpenEmsRun::readStatistics);
    connect(&m_killTimer, &QTimer::timeout, &m_process, &QProcess::kill);
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &OpenEmsRun::processFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QCoreApplication::translate("fullwave", "решатель не запустился: %1")
                     .arg(m_process.errorString()));
    });
}

OpenEmsRun::~OpenEmsRun()
{
    // Ending with its owner (a closed window, a signal): nobody is left to
    // hear how the solver ended.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void OpenEmsRun::start(const QString &folder, int threads, long long timeSteps, long long cells)
{
    m_folder = folder;
    m_timeSteps = timeSteps;
    m_cells = cells;
    m_cancelled = false;
    const QString solver = solverExecutable();
    if (solver.isEmpty()) {
        fail(solverInstallHint());
        return;
    }
    const QDir dir(folder);
    QFile::remove(dir.filePath(abortFileName));
    QFile::remove(dir.filePath(statisticsFileName));
    m_process.setWorkingDirectory(folder);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(dir.filePath(solverLogFileName));
    const QString nice = QStandardPaths::findExecutable(QStringLiteral("nice"));
    if (nice.isEmpty())
        m_process.start(solver, solverArguments(threads));
    else
        m_process.start(nice, QStringList{QStringLiteral("-n"), lowPriority, solver} +
                                  solverArguments(threads));
    m_statisticsTimer.start();
}

void OpenEmsRun::cancel()
{
    if (!isRunning())
        return;
    m_cancelled = true;
    dropAbortFile();
}

void OpenEmsRun::stopEarly()
{
    if (isRunning())
        dropAbortFile();
}

void OpenEmsRun::dropAbortFile()
{
    QFile abort(QDir(m_folder).filePath(abortFileName));
    if (!abort.open(QIODevice::WriteOnly))
        m_process.kill();
    m_killTimer.start();
}

bool OpenEmsRun::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

// Lines of "time timestep speed energy" under a '%' header.
void OpenEmsRun::readStatistics()
{
    QFile file(QDir(m_folder).filePath(statisticsFileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray last;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('%'))
            last = line;
    }
    const QList<QByteArray> fields = last.simplified().split(' ');
    if (fields.size() < 3 || m_timeSteps <= 0)
        return;
    const double step = fields[1].toDouble();
    const double cellsPerSecond = fields[2].toDouble();
    const double left = std::max(0.0, double(m_timeSteps) - step);
    const double secondsLeft =
        cellsPerSecond > 0.0 ? left * double(m_cells) / cellsPerSecond : -1.0;
    emit progressed(std::clamp(step / double(m_timeSteps), 0.0, 1.0), secondsLeft);
}

void OpenEmsRun::processFinished(int exitCode, QProcess::ExitStatus status)
{
    m_statisticsTimer.stop();
    m_killTimer.stop();
    if (m_cancelled) {
        emit finished(End::Cancelled, QString());
        return;
    }
    if (status != QProcess::NormalExit || exitCode != 0) {
        emit finished(End::Failed,
                      QCoreApplication::translate("fullwave",
                                                  "решатель завершился с кодом %1; конец его "
                                                  "журнала: «%2»")
                          .arg(exitCode)
                          .arg(lastLogLines(QDir(m_folder).filePath(solverLogFileName))));
        return;
    }
    QFile log(QDir(m_folder).filePath(solverLogFileName));
    if (log.open(QIODevice::ReadOnly) && solverDroppedGeometry(log.readAll())) {
        emit finished(End::Failed, droppedGeometryProblem(log.fileName()));
        return;
    }
    emit progressed(1.0, 0.0);
    emit finished(End::Completed, QString());
}

void OpenEmsRun::fail(const QString &message)
{
    m_statisticsTimer.stop();
    // Reported from the event loop, so that a caller connecting after
    // start() hears it too.
    QMetaObject::invokeMethod(
        this, [this, message] { emit finished(End::Failed, message); }, Qt::QueuedConnection);
}

} // namespace fullwave
