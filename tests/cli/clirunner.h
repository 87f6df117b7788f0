#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// One run of the calyxon-cli executable.
struct CommandRun {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

CommandRun
runCommand(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
