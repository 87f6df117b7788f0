#pragma once

#include <QVector>

class QCustomPlot;

// The full-wave curve drawn over the formula's curve of showCurve(): its own
// colour, a legend naming both curves, and the band the full-wave record
// vouches for shaded.  Points the record cannot show (NaN) leave gaps.  The
// value axis grows to hold both curves.
void showFullwaveCurve(QCustomPlot &plot, const QVector<double> &frequencies,
                       const QVector<double> &values, double validLow, double validHigh);
