#pragma once

#include "surfacepoint.h"

#include <QByteArray>
#include <QString>

// Reading back what the command wrote, to compare it to the last bit.

QByteArray readFile(const QString &path);

// The data lines of a CSV; empty when the header is not the expected one.
SurfacePoints readCsv(const QString &path);

bool sameBits(double a, double b);

QString describePoint(int index, const SurfacePoint &point);
