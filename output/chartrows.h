#pragma once

#include "curvescsv.h"

#include <QVector>

class CurveChart;
class PlotCurves;

// Puts the rows of `curves` on the chart as they stand: every curve with
// its label, colour and whether it is shown, every band shaded, and
// nothing else; the legend lists the curves in the rows' order.  The
// window's 2D page and the plot files both draw through here.
void drawRows(CurveChart &chart, const PlotCurves &curves);

// The shown curves, for a CSV of what the chart shows.
QVector<NamedCurve> shownCurves(const PlotCurves &curves);
