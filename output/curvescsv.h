#pragma once

#include "curve.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

// A curve with the name its column and its legend entry carry, and the
// colour it is drawn in.
struct NamedCurve {
    QString name;
    QColor colour;
    Curve curve;
};

// CSV of several curves side by side: the header "frequency_hz" and one
// column per curve, named by the curve (quoted when the name holds a comma,
// a quote or a line end); one row per frequency that any curve has, rising;
// an empty cell where a curve has no point at that frequency.  Numbers as in
// csvfile.h, 17 significant digits.
QByteArray curvesCsvText(const QVector<NamedCurve> &curves);

// The column of a chart curve in the window's curves CSV, the same in every
// language (the legend's name is translated, a column must not be): from
// the curve's key, "live" -> "result", "snapshot1" -> "snapshot_1",
// "method_nie-waveguide" -> "nie_waveguide", "fullwave" -> "fullwave",
// then "_se_db" (the window's curves are of the electric SE).  Characters
// other than ASCII letters, digits and "_" become "_".
QString curveColumnName(const QString &key);

// The same as a whole file, replaced only once everything reached the
// system; false with the system's reason in *error otherwise.
bool writeCurvesCsvFile(const QString &path, const QVector<NamedCurve> &curves, QString *error);
