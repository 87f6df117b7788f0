#pragma once

#include <QVector>

// A closed interval of frequencies (Hz), from <= to.
struct FrequencyRange {
    double from = 0;
    double to = 0;

    bool operator==(const FrequencyRange &other) const
    {
        return from == other.from && to == other.to;
    }
};

// Where the curve lies below `threshold`: the points are taken in the
// order given (by rising frequency) and joined by straight lines, so a
// range begins and ends where a segment crosses the threshold.  A NaN value
// breaks the curve: nothing is claimed about it.  An isolated point below
// gives a range of zero width.
QVector<FrequencyRange> rangesBelow(const QVector<double> &frequencies,
                                    const QVector<double> &values, double threshold);

// The same ranges sorted, with overlapping or touching ones joined.
QVector<FrequencyRange> mergedRanges(QVector<FrequencyRange> ranges);
