#pragma once

#include "sweeprequest.h"

#include <QLocale>
#include <QString>

// Where shown points came from, kept beside them so that the results pages
// and the exported plots can say which method and parameters produced them.
struct PointsSource {
    enum Kind { Nothing, Sweep, ResultFile, Difference };
    Kind kind = Nothing;
    SweepRequest request; // of a Sweep
    QString file;         // of a ResultFile

    // The parameter that is the points' second axis; empty for observation
    // points.  A result file keeps it in request.varied too.
    QString secondAxis() const { return request.varied.name; }
};

// One line in the interface's language: the method (or the data file), the
// enclosure's parameters the method reads, in millimetres, and the sweep's
// frequencies and the observation points its run walks, e.g.
// "Robinson et al. · a = 300 мм, b = 120 мм, … · 1–1000 МГц, 10 000 × 11 точек".
QString describeSweep(const SweepRequest &request, const QLocale &locale);

// The same for any source: a result file is named (it holds no
// parameters), a difference of snapshots says so, nothing gives "".
QString describeSource(const PointsSource &source, const QLocale &locale);
