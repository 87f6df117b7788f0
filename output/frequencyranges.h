#pragma once

#include "frequencyrange.h"

#include <QVector>

// Where the curve lies below `threshold`: the points are taken in the
// order given (by rising frequency) and joined by straight lines, so a
// range begins and ends where a segment crosses the threshold.  A NaN value
// breaks the curve: nothing is claimed about it.  An isolated point below
// gives a range of zero width.
QVector<FrequencyRange> rangesBelow(const QVector<double> &frequencies,
                                    const QVector<double> &values, double threshold);

// The same ranges sorted, with overlapping or touching ones joined.
QVector<FrequencyRange> mergedRanges(QVector<FrequencyRange> ranges);
