#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QCustomPlot;
class QCPRange;

// The look of the SE-against-frequency chart, shared by the window's 2D
// page and the command line's plot export: the live result in red, axis
// titles "Частота, Гц" and "ЭЭ, дБ" (translated, context CustomPlotItem) in
// Times New Roman 9 pt, and axes that span exactly the data so that the
// extreme points lie on the edges.

// The colour of the live result's curve.
QColor liveCurveColour();
// The full-wave check's curve, and the band of frequencies it vouches for:
// their key and shaded group on a chart, legend text and colours.
QString fullwaveCurveKey();
QString fullwaveBandGroup();
QString fullwaveCurveLabel();
QColor fullwaveCurveColour();
QColor fullwaveBandColour();

// The colour of curve k of a set drawn together (a comparison of methods),
// distinct for the first nine and repeating after.
QColor seriesColour(int k);

// The axis titles and their font.
void styleAxes(QCustomPlot &plot);

// The range an axis shows for these values: exactly their span, a unit
// span around a single distinct value (the library refuses a range of zero
// width), and 0..1 with no values.  Values that are not finite are left out.
QCPRange spanOf(const QVector<double> &values);
