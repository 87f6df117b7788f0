#pragma once

#include "exitcode.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

class CheckedSaveFile;

// One output file of a command and what goes into it.
struct Output {
    QString path;
    // Writes the whole text into the open file; false once a write fails.
    std::function<bool(CheckedSaveFile &)> write;
};

// An output whose text is ready.
Output bytesOutput(const QString &path, const QByteArray &bytes);

// "3 of 9 points have no defined SE (not a number)", and for a method
// sweep how the outputs hold them: the CSV as nan, the result file as 0
// (its format's rule).
QString undefinedPointsText(int undefined, int points, bool swept);

// Writes the outputs all or none: every one is written and flushed before
// any replaces its old file, so that a failure in one (a full disk) leaves
// every old file as it was and no new one behind.  The failure names the
// file and the system's reason.
Failure writeAllOrNone(const QVector<Output> &outputs);
