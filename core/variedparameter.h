#pragma once

#include <QString>
#include <QVector>

// The second axis of a sweep when it is not the observation point: one
// number parameter of the table taken at a list of values, each value the
// whole frequency sweep at the observation point pVal.  A study of
// full-wave runs walks the same list.
struct VariedParameter {
    QString name;           // empty: the observation points are the second axis
    QVector<double> values; // in the order they are computed

    bool active() const { return !name.isEmpty(); }
};

// The most values one sweep may vary a parameter over; the point bound of
// the parameter rules still applies to frequencies x values.
constexpr int largestVariedCount = 1000000;

// `count` evenly spaced values from `from` to `to`, both ends included
// exactly; empty for a count below 1, {from} for a count of 1.
QVector<double> evenlySpaced(double from, double to, int count);
