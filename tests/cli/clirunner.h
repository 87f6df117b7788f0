#pragma once

#include "surfacemodelitem.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// Runs the calyxon-cli executable and reads what it wrote.

struct CommandRun {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

CommandRun
runCommand(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

QByteArray readFile(const QString &path);

// The data lines of a CSV written by the command; empty when the header is
// not the expected one.
SurfacePoints readCsv(const QString &path);

bool sameBits(double a, double b);

QString describePoint(int index, const surfaceModelItem &point);
