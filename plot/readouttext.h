#pragma once

#include "curvechart.h"

#include <QLocale>
#include <QString>

// "12,5 МГц": the frequency in that unit, to three significant digits
// from 1 to 999 of it, in the locale's notation; unit names are
// translated (context CustomPlotItem).
QString frequencyText(double hertz, const FrequencyUnit &unit, const QLocale &locale);

// The exact values of a point picked on the 3D surface, e.g.
// "2,532 ГГц · 150 мм · 0,73 дБ": the frequency to four significant digits
// in the largest unit it holds one of, the value of the second axis named
// `axisName` (empty: the observation point) as secondAxisValueText writes
// it, the SE to a hundredth of a decibel.
QString pickedPointText(double hertz, double second, double decibels, const QString &axisName,
                        const QLocale &locale);

// The readout under the 2D plot: the pointer's frequency and SE on the
// first line, then "label: SE at frequency" for the nearest point of each
// shown curve; frequencies in the unit of the frequency axis.  Empty when the pointer is off the
// axes.
QString readoutText(const Readout &readout, const QLocale &locale);
