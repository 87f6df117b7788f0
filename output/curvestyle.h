#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QCustomPlot;
class QCPRange;

// The look of the SE-against-frequency chart, shared by the window's 2D
// page and the command line's plot export: axis titles "Частота, МГц" (its
// unit follows the shown range, see frequencyunit.h) and "ЭЭ, дБ"
// (translated, context CustomPlotItem) in Times New Roman 9 pt, a
// frequency axis that spans exactly the data, and an SE axis with a little
// room above and below so that no peak or deep minimum lies on its edge.
// The curves' colours come from PlotCurves.

// The full-wave check's curve in the legend, and the formula's beside it.
QString fullwaveCurveLabel();
QString formulaCurveLabel();

// The axis titles' font and the SE axis' title.
void styleAxes(QCustomPlot &plot);

// The range an axis shows for these values: exactly their span, a unit
// span around a single distinct value (the library refuses a range of zero
// width), and 0..1 with no values.  Values that are not finite are left out.
QCPRange spanOf(const QVector<double> &values);

// The span of the values widened by a twentieth of its width at each end,
// for the SE axis.
QCPRange paddedSpanOf(const QVector<double> &values);
