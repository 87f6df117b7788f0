#include "frequencyranges.h"

#include <algorithm>
#include <cmath>

namespace
{

// Frequency where the segment from (f0, v0) to (f1, v1) meets the level.
double crossing(double f0, double v0, double f1, double v1, double level)
{
    return f0 + (f1 - f0) * (level - v0) / (v1 - v0);
}

} // namespace

QVector<FrequencyRange> rangesBelow(const QVector<double> &frequencies,
                                    const QVector<double> &values, double threshold)
{
    QVector<FrequencyRange> ranges;
    const int count = std::min(frequencies.size(), values.size());
    bool open = false;
    FrequencyRange current;
    for (int k = 0; k < count; ++k) {
        const double f = frequencies[k];
        const double v = values[k];
        const bool below = v < threshold; // false for NaN
        if (below && !open) {
            open = true;
            const bool fromAbove = k > 0 && values[k - 1] >= threshold;
            current.from =
                fromAbove ? crossing(frequencies[k - 1], values[k - 1], f, v, threshold) : f;
        } else if (!below && open) {
            open = false;
            current.to = std::isnan(v)
                             ? frequencies[k - 1]
                             : crossing(frequencies[k - 1], values[k - 1], f, v, threshold);
            ranges.append(current);
        }
    }
    if (open) {
        current.to = frequencies[count - 1];
        ranges.append(current);
    }
    return ranges;
}

QVector<FrequencyRange> mergedRanges(QVector<FrequencyRange> ranges)
{
    std::sort(ranges.begin(), ranges.end(),
              [](const FrequencyRange &a, const FrequencyRange &b) { return a.from < b.from; });
    QVector<FrequencyRange> merged;
    for (const FrequencyRange &range : ranges) {
        if (!merged.isEmpty() && range.from <= merged.last().to)
            merged.last().to = std::max(merged.last().to, range.to);
        else
            merged.append(range);
    }
    return merged;
}
