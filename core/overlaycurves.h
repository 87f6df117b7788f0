#pragma once

#include "calculationworker.h"
#include "plotcurves.h"

// The compared methods' curves on the SE-against-frequency chart.

// Every method of a comparison that computed a point; a stopped one
// leaves the curves as they were.
void drawMethodCurves(PlotCurves &curves, const MethodComparison &comparison);
// The methods' curves named again, in the interface's new language.
void relabelMethodCurves(PlotCurves &curves);
