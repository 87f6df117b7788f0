#pragma once

// A closed interval of frequencies (Hz), from <= to.
struct FrequencyRange {
    double from = 0;
    double to = 0;

    bool operator==(const FrequencyRange &other) const
    {
        return from == other.from && to == other.to;
    }
};
