#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

// SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGUSR1 caught while an object of this class lives,
// and told from the event loop through caught(), so that the program can
// stop the processes it started and remove its temporary files before it
// ends: a scheduler, a terminal or `kill` signals only our own process,
// and its children would go on alone.  One object at a time; its end
// gives the signals back their default action.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // The first signal caught, 0 while none has come.
    int received() const { return m_received; }
    // The exit code that tells a shell the program ended on `signal`.
    static int exitCodeFor(int signal) { return 128 + signal; }
    static QString nameOf(int signal);

signals:
    void caught(int signal);

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_received = 0;
};
