#pragma once

#include "curve.h"
#include "frequencyrange.h"
#include "sweeprequest.h"

#include <QVector>

// The power balance of the request's box over the sweep's frequencies: a
// result against frequency alone, with the frequencies that say from where
// on it describes the box.
struct PowerBalanceCurve {
    Curve se;               // average SE (dB) against frequency (Hz)
    QVector<double> q;      // quality factor at the same frequencies
    double firstMode = 0.0; // Hz, the box's lowest resonance
    double f60 = 0.0;       // Hz, the 60th mode by exact count
    double f60Weyl = 0.0;   // Hz, where Weyl's smooth count reaches 60
    double schroeder = 0.0; // Hz, NaN when none below 1 THz
};

// At the frequencies of the request's sweep (sweepFrequencies).
PowerBalanceCurve powerBalanceCurve(const SweepRequest &request);
// At the given frequencies (Hz).
PowerBalanceCurve powerBalanceCurve(const SweepRequest &request,
                                    const QVector<double> &frequencies);

// The frequency (Hz) from which on the average describes what one point
// inside sees: the higher of f60 and the Schroeder frequency (modes many
// enough and overlapping); infinite when the modes never overlap below 1 THz.
double averageHoldsFrom(const PowerBalanceCurve &curve);

// The part of the sweep below averageHoldsFrom(), where the box holds too
// few or too sharp modes for its average SE to describe what one point
// inside sees; none when the sweep starts at or above it.
QVector<FrequencyRange> fewModesRanges(const PowerBalanceCurve &curve);
