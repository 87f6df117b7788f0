#pragma once

#include "curve.h"
#include "sweeprequest.h"
#include "workhooks.h"

#include <QString>
#include <QVector>
#include <optional>

// One method's curve in a comparison.
struct MethodCurve {
    int method = 0;
    QString name; // the authors' names, as the catalogue gives them
    Curve curve;
};

// Sweeps every method of the enclosure kind of the request's method over
// the request's frequencies at one observation position, with the request's
// other parameters; in catalogue order.  Nothing in the file mode or for a
// method index that names no method.  The hooks see every point, told the
// share of the whole comparison; nothing at all when they stopped it.
std::optional<QVector<MethodCurve>> compareMethods(const SweepRequest &request, double position,
                                                   const WorkHooks &hooks = {});

// Why the comparison cannot be made with the request (a parameter the rules
// refuse, or far more work than a comparison is worth), in the interface's
// language; empty when it can.
QString comparisonProblem(const SweepRequest &request);
