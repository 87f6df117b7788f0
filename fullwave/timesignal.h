#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace fullwave
{

// A sampled signal at uniform steps from its first time.
struct TimeSignal {
    std::vector<double> times;  // s
    std::vector<double> values; // V/m
};

// Reads one column of the solver's text output: lines starting with '%' are
// comments, the others hold the time and then the values, separated by
// blanks.  `column` 1 is the first value after the time.  Fails with the
// reason in *error on a missing file, a short or unreadable line, or fewer
// than two samples.
std::optional<TimeSignal> readTimeSignal(const QString &path, int column, QString *error);

// Column of E along y (the incident polarisation) in a field probe's file.
const int probeEyColumn = 2;
// Column of H along x (the incident wave's H) in an H probe's file.
const int probeHxColumn = 1;

} // namespace fullwave
