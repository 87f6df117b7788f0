#pragma once

#include "surfacepoint.h"
#include "workhooks.h"

#include <QString>

class CheckedSaveFile;

// The result file: one point per line, x TAB y TAB z, each number with six
// significant digits ("%g"), and a decimal comma for the Russian locale.

// The locale of a result file for which none was chosen.
QString defaultResultLocale();

QString formatResultLine(const SurfacePoint &point, const QString &locale);

// Reads one line back; commas and points are both accepted as decimal
// separators, and each field is read by the rule of numberfield.h (a field
// that holds no number reads as 0).
SurfacePoint parseResultLine(QString line);

// True for a line as writeResultFile writes it: three numbers between tabs
// (numbers as numberfield.h spells them).
// A file without one such line holds no result points.
bool isResultLine(QString line);

enum class ResultFileStatus {
    Read,
    CannotOpen,
    NoResultPoints,
    TooManyLines,
    LineTooLong,
    DamagedLine,
    Stopped
};

// Reads the points of a result file, one per line (an empty line too),
// telling the share of the file's bytes read and stopping on request.  A
// file of more than maximumLines lines, or with a line of longestFileLine
// characters or more, is refused as soon as that is seen, and one without a result line
// (isResultLine) holds no points: any other text would replace the shown results with an empty
// graph.  `points` is left empty unless the file was read.  A first line that names a parameter as
// the second axis (resultaxis.h) is no point; the name goes to *secondAxis, which is left empty for
// a file of observation points.  Every other line must be a result line (or empty: the point
// (0, 0, 0)): a damaged header (an unknown axis, spaces for tabs, four columns), a header further
// down (two files joined), a line cut short or any other text is DamagedLine, with the line's
// number and what is wrong in *damage, in the interface's language.
ResultFileStatus readResultFile(const QString &path, double maximumLines, const WorkHooks &hooks,
                                SurfacePoints &points, QString *secondAxis = nullptr,
                                QString *damage = nullptr);

// How a result file writes an SE that is not a number: a method sweep's as
// 0 (the format's rule since its first files, which other programs read),
// a data file's as "nan".
enum class UndefinedSE { AsZero, AsNan };

// The rule for results from a data file or from a method sweep.
inline UndefinedSE undefinedSEFor(bool fromDataFile)
{
    return fromDataFile ? UndefinedSE::AsNan : UndefinedSE::AsZero;
}

// Writes the lines of all points into an open file; false once a write
// fails.
bool writeResultLines(CheckedSaveFile &file, const SurfacePoints &points, const QString &locale,
                      UndefinedSE undefined);

// Writes all points, replacing the file only once everything reached the
// system, so a failure part-way leaves the old file as it was; false with
// the system's reason in *error.  A parameter named as the second axis is
// said in the file's first line (resultaxis.h).
bool writeResultFile(const QString &path, const SurfacePoints &points, const QString &locale,
                     QString *error, const QString &secondAxis = QString(),
                     UndefinedSE undefined = UndefinedSE::AsNan);
