#pragma once

#include <QVector>

class QCustomPlot;

// The look of the SE-against-frequency curve, shared by the window's 2D
// page and the command line's plot export: one red curve, axis titles
// "Частота, Гц" and "ЭЭ, дБ" (translated, context CustomPlotItem) in Times
// New Roman 9 pt, and axes that span exactly the data so that the extreme
// points lie on the edges.  Replaces any curve shown before.
void showCurve(QCustomPlot &plot, const QVector<double> &frequencies,
               const QVector<double> &values);
