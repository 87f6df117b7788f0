#pragma once

#include "curvechart.h"

#include <QLocale>
#include <QString>

// "12,5 МГц": three significant digits with the prefix that keeps the
// number between 1 and 1000, in the locale's notation; unit names are
// translated (context CustomPlotItem).
QString frequencyText(double hertz, const QLocale &locale);

// The readout under the 2D plot: the pointer's frequency and SE on the
// first line, then "label: SE at frequency" for the nearest point of each
// shown curve.  Empty when the pointer is off the axes.
QString readoutText(const Readout &readout, const QLocale &locale);
