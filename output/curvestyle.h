#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QCustomPlot;
class QCPRange;

// The look of the SE-against-frequency chart, shared by the window's 2D
// page and the command line's plot export: axis titles "Частота, Гц" and
// "ЭЭ, дБ" (translated, context CustomPlotItem) in Times New Roman 9 pt, and
// axes that span exactly the data so that the extreme points lie on the
// edges.  The curves' colours come from PlotCurves.

// The full-wave check's curve in the legend.
QString fullwaveCurveLabel();

// The axis titles and their font.
void styleAxes(QCustomPlot &plot);

// The range an axis shows for these values: exactly their span, a unit
// span around a single distinct value (the library refuses a range of zero
// width), and 0..1 with no values.  Values that are not finite are left out.
QCPRange spanOf(const QVector<double> &values);
