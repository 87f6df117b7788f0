#pragma once

#include "surfacepoint.h"
#include "sweep.h"

#include <QString>
#include <QVector>
#include <optional>

// Calculation from a measured data file: every data line (frequency, value)
// is evaluated at every observation point from pVal to dVal.

struct DataLine {
    double frequency = 0.0; // as written, in the unit of the file
    double value = 0.0;
};

// Hz, MHz or GHz for unit index 0, 1, 2; any other index is taken as Hz.
double unitFactorFor(int funcValS);

// One line of a data file: a line holding "#" anywhere is a comment, fields
// are tab-separated with a decimal point and read by the rule of
// numberfield.h (a field that holds no number reads as 0), and a line with
// fewer than two fields holds no data.
std::optional<DataLine> parseDataLine(const QString &line);

enum class DataFileStatus { Read, CannotOpen, TooManyLines, LineTooLong, Stopped };

// Reads the data lines of a file, refusing one of more than maximumLines
// data lines (comments and short lines do not count), or with a line of
// longestFileLine characters or more, as soon as that is seen.
// The hooks are told the share of the file's bytes read.
DataFileStatus readDataFile(const QString &path, double maximumLines, const WorkHooks &hooks,
                            QVector<DataLine> &lines);

// Appends one point per data line and observation point X = pVal,
// pVal + positionStep, ... while X <= dVal; returns the number appended,
// or nothing when the hooks stopped it (its points are then removed).
// Results are stored as computed, not-a-number included.
// The enclosure, the observation points and the unit of the frequency
// column come from the request; the hooks are told the share of the
// points computed.
std::optional<int> evaluateDataFile(const SweepRequest &request, const QVector<DataLine> &lines,
                                    const WorkHooks &hooks, SurfacePoints &points);

// A Touchstone data file (touchstone.h): the measured SE at each of its
// frequencies, appended as points at the first observation point pVal,
// where the field was measured; the funcValS unit does not apply, the
// file names its own.  False, with the reason naming the file and its
// line, when the file cannot be read.
bool appendMeasuredPoints(const SweepRequest &request, SurfacePoints &points, QString *error);
