#pragma once

#include "surfacemodelitem.h"
#include "sweep.h"

#include <QString>
#include <QVector>

// Calculation from a measured data file: every data line (frequency, value)
// is evaluated at every observation point from pVal to dVal.

struct DataLine {
    double frequency = 0.0; // as written, in the unit of the file
    double value = 0.0;
};

// Hz, MHz or GHz for unit index 0, 1, 2; any other index is taken as Hz.
double unitFactorFor(int funcValS);

// Reads the data lines of a file: lines holding "#" anywhere are comments,
// fields are tab-separated with a decimal point, text that is no number
// reads as 0, and a line with fewer than two fields is skipped.
// Returns false when the file cannot be opened.
bool readDataFile(const QString &path, QVector<DataLine> &lines);

// Appends one point per data line and observation point X = pVal,
// pVal + positionStep, ... while X <= dVal; returns the number appended.
// Results are stored as computed, not-a-number included.
// The enclosure, the observation points and the unit of the frequency
// column come from the request.
int evaluateDataFile(const SweepRequest &request, const QVector<DataLine> &lines,
                     SurfacePoints &points);
