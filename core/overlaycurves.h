#pragma once

#include "calculationworker.h"
#include "modelwarnings.h"
#include "plotcurves.h"
#include "shownresults.h"

#include <QLocale>

// What the 2D page draws, written into its PlotCurves.

// The shown points at the selected position, labelled by what they are,
// and the snapshots that are not the shown points themselves, cut at the
// position nearest to the selected row (none with no row selected); a
// snapshot without the shown curve's position says where it was cut.
void drawShownCurves(PlotCurves &curves, const ShownResults &results, const QLocale &locale);

// SE against the second axis (the observation point or the varied
// parameter) cut across at the computed frequency nearest to `frequency`:
// the shown points, and the snapshots of the same second axis; the x
// axis' title names that axis.  Nothing with no frequency chosen.
void drawFrequencyCut(PlotCurves &curves, const ShownResults &results, double frequency,
                      const QLocale &locale);

// The frequency ranges where the method's model should not be trusted;
// none for points read from a file or a difference of snapshots, which the
// parameters did not make.
void drawModelWarnings(PlotCurves &curves, const ShownResults &results,
                       const QVector<ModelWarning> &warnings);

// Every method of a comparison that computed a point; a stopped one
// leaves the curves as they were.
void drawMethodCurves(PlotCurves &curves, const MethodComparison &comparison);
// The methods' curves named again, in the interface's new language.
void relabelMethodCurves(PlotCurves &curves);
