#pragma once

#include "curvescsv.h"
#include "plotcurves.h"
#include "sweeprequest.h"

#include <QVector>

// The handbook rules of the request's enclosure (rulesofthumbcurves.h) as
// rows of a plot, legend names in the interface's language, keyed by their
// CSV columns with `keySuffix` after them (so the rules of several
// parameter values keep apart).
QVector<PlotCurves::Entry> ruleOfThumbPlotCurves(const SweepRequest &request,
                                                 const QVector<double> &frequencies,
                                                 const QString &keySuffix = QString());

// The same named by their CSV columns.
QVector<NamedCurve> ruleOfThumbColumns(const SweepRequest &request,
                                       const QVector<double> &frequencies);
