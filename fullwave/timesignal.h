#pragma once

#include <QString>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace fullwave
{

// A sampled signal at uniform steps from its first time.
struct TimeSignal {
    std::vector<double> times;  // s
    std::vector<double> values; // V/m
    // Where the solver sampled it, from its "% start-coordinates: (x,y,z) m"
    // header line, when there is one.
    std::optional<std::array<double, 3>> at; // m

    double recordLength() const { return times.back() - times.front(); }
};

// Reads one column of the solver's text output: lines starting with '%' are
// comments, the others hold the time and then the values, separated by
// blanks.  `column` 1 is the first value after the time.  Fails with the
// reason in *error on a missing file or one that is not a regular file, a
// short or unreadable line, a value that is not a finite number, a time
// that does not increase, or fewer than two samples: what a solver stopped
// mid-line, an unstable run (NaN fields) or damage leaves.  A value whose
// size exceeds `largest` is refused too, with its line.
std::optional<TimeSignal> readTimeSignal(const QString &path, int column, QString *error,
                                         double largest = HUGE_VAL);

// Why a probe's signal cannot give a spectrum: every sample is 0 (a probe
// where the solver keeps no field, such as a field component on a wall that
// holds it at zero); empty when it can.
QString noFieldProblem(const TimeSignal &signal, const QString &name);

// The same from the text itself; `name` stands for the file in messages.
std::optional<TimeSignal> parseTimeSignal(const QByteArray &text, const QString &name, int column,
                                          QString *error, double largest = HUGE_VAL);

// Column of E along y (the incident polarisation) in a field probe's file.
const int probeEyColumn = 2;
// Column of H along x (the incident wave's H) in an H probe's file.
const int probeHxColumn = 1;

} // namespace fullwave
