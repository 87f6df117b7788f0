#pragma once

#include "sweeprequest.h"

#include <QString>
#include <QVector>

struct ParameterRow;

// The request with one number parameter set to `value`, and no varied
// parameter: what one value of a varied sweep computes.
SweepRequest withValue(const SweepRequest &request, const ParameterRow &row, double value);

// Why `name` cannot be the second axis of the request's sweep, in the
// interface's language; empty when it can.  It must be a number parameter
// that the request's method reads, and not one that lays out the sweep's
// own axes (the frequencies, the number of observation points).
QString variationProblem(const SweepRequest &request, const QString &name);

// A value of a varied parameter that the rules refuse, with their reasons
// ("NAME: reason; ...").
struct RefusedValue {
    double value = 0.0;
    QString reasons;
};

struct VariationCheck {
    QVector<double> accepted; // in the order of the list
    QVector<RefusedValue> refused;
    // Reasons that hold at every value: the rest of the parameter set is
    // wrong, whatever the varied value.  Empty otherwise.
    QString commonReasons;
};

// Checks every value of request.varied by the parameter table's rules, the
// request's other parameters as they are.
VariationCheck checkVariation(const SweepRequest &request);
