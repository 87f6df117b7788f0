#pragma once

#include "curvescsv.h"
#include "sweeprequest.h"

#include <QVector>

// The handbook rules of the request's enclosure (rulesofthumbcurves.h) as
// named curves for --plot, legend names in the interface's language and
// shades of grey, so that they stand apart from the models' colours.
QVector<NamedCurve> ruleOfThumbPlotCurves(const SweepRequest &request,
                                          const QVector<double> &frequencies);

// The same named by their CSV columns.
QVector<NamedCurve> ruleOfThumbColumns(const SweepRequest &request,
                                       const QVector<double> &frequencies);
