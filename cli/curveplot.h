#pragma once

#include "curve.h"

class QCustomPlot;

// Shows the curve with the look of the window's 2D page: one red curve,
// axis titles "Частота, Гц" and "ЭЭ, дБ" (through the installed
// translation, context CustomPlotItem) in Times New Roman 9 pt, and axes
// that span exactly the data, so that the extreme points lie on the edges.
void showCurve(QCustomPlot &plot, const Curve &curve);
