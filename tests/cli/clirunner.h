#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVector>

// One run of the calyxon-cli executable.
struct CommandRun {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

CommandRun
runCommand(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// A bound on each run: its wall time, and its address space (none when 0).
struct RunBounds {
    int seconds = 60;
    qint64 addressSpaceBytes = 0;
};

// True when the executable carries AddressSanitizer, which reserves far
// more address space than any bound a test would set.
bool underAddressSanitizer();

// Runs every argument list, a few at a time, each within its bounds, and
// gives what each did in order.  A run that does not end in time is killed
// and, like a crash, has exit code -1 and the reason as its error output.
QVector<CommandRun> runCommandsBounded(
    const QVector<QStringList> &argumentLists, const RunBounds &bounds,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
