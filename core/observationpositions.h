#pragma once

#include "sweeprequest.h"

#include <QVector>
#include <QtGlobal>
#include <functional>

// The observation points a run visits, from pVal towards dVal in steps of
// positionStep(), the steps added up one after another: a method's sweep
// stops short of dVal, positions compared in whole millimetres; the
// data-file mode goes on up to dVal itself.  pVal == dVal is one position.
// `visit` is called with each in order while it returns true; the walk
// returns false when `visit` stopped it.  A count that is no positive
// number or a step that is not finite visits none.
bool visitPositions(const SweepRequest &request, const std::function<bool(double)> &visit);

// How many positions the run of the request visits.
qint64 positionCount(const SweepRequest &request);

// The positions the run of the request visits, in order.
QVector<double> observationPositions(const SweepRequest &request);
