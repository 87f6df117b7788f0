#include "terminationsignals.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// SIGQUIT and SIGUSR1 end the program too when not caught; their ends
// must clean up as well.
const int caughtSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1};
// The handler may only write to a pipe; the event loop reads the other end.
int pipeEnds[2] = {-1, -1};

void writeSignal(int signal)
{
    const char number = char(signal);
    // Nothing can be done about a full pipe here; the signals already in
    // it are enough to stop.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : caughtSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    setHandler(writeSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    setHandler(SIG_DFL);
    m_notifier.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

QString TerminationSignals::nameOf(int signal)
{
    switch (signal) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGQUIT:
        return QStringLiteral("SIGQUIT");
    case SIGUSR1:
        return QStringLiteral("SIGUSR1");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

void TerminationSignals::readPipe()
{
    char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1) {
        if (m_received == 0)
            m_received = number;
        emit caught(number);
    }
}
