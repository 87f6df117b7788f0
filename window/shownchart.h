#pragma once

#include "curvelistmodel.h"
#include "modelwarnings.h"
#include "shownresults.h"

#include <QLocale>

// What the 2D page draws of the shown results, written into its curves.

// The shown points at the selected position, labelled by what they are,
// and the snapshots that are not the shown points themselves, cut at the
// position nearest to the selected row (none with no row selected); a
// snapshot without the shown curve's position says where it was cut.
void drawShownCurves(CurveListModel &curves, const ShownResults &results, const QLocale &locale);

// SE against the second axis (the observation point or the varied
// parameter) cut across at the computed frequency nearest to `frequency`:
// the shown points, and the snapshots of the same second axis; the x
// axis' title names that axis.  Nothing with no frequency chosen.
void drawFrequencyCut(CurveListModel &curves, const ShownResults &results, double frequency,
                      const QLocale &locale);

// The frequency ranges where the method's model should not be trusted;
// none for points read from a file or a difference of snapshots, which the
// parameters did not make.
void drawModelWarnings(CurveListModel &curves, const ShownResults &results,
                       const QVector<ModelWarning> &warnings);
