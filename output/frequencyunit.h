#pragma once

#include <QString>

class QCPRange;

// A unit frequencies are shown in: hertz, kilo-, mega- or gigahertz, with
// its name and the frequency axis title that names it (translated, context
// CustomPlotItem).  Frequencies stay in hertz everywhere else.
struct FrequencyUnit {
    double hertz; // one unit in hertz
    const char *name;
    const char *axisTitle;

    QString translatedName() const;
    QString translatedAxisTitle() const;
};

// The largest unit of which `hertz` holds at least `leastCount`, hertz
// below that: 12.5e6 reads in MHz with a count of 1 and in kHz with 100.
const FrequencyUnit &frequencyUnit(double hertz, double leastCount = 1);

// The unit the frequency axis reads in for that visible range: the one
// that keeps the axis' largest value at or above 3 (up to "2000" MHz, from
// "3" GHz).  A logarithmic axis is judged by its middle decade, so that
// 1 MHz to 10 GHz reads "1", "10" ... "10000" MHz.
const FrequencyUnit &frequencyAxisUnit(const QCPRange &range, bool logarithmic);
