#pragma once

#include "curve.h"
#include "exitcode.h"
#include "sweeprequest.h"

#include <QByteArray>
#include <QString>

class PlotCurves;

// --at-frequency: a parameter study cut across at one frequency, SE against
// the varied parameter.  The cut is taken at the computed frequency nearest
// the one asked for, not interpolated: every value shown is one the sweep
// (and the solver) computed, and near a resonance an interpolation between
// two frequencies would draw a dip that no run saw.

// Why `frequency` cannot cut the sweep of `request`: it lies outside
// fMinVal..fMaxVal.  None otherwise.
Failure cutFrequencyProblem(const SweepRequest &request, double frequency);

// The summary line: "SE against lVal at 625 MHz (the computed frequency
// nearest 6.2e+08 Hz)".
QString cutText(const QString &parameter, double asked, double used);

// The cut's CSV: frequency_hz (the computed frequency used, on every row),
// se_db, fullwave_se_db when a full-wave cut is given (empty where the
// solver's record vouches for no value), and the parameter's value in a
// column named after it; one row per value, 17 significant digits.  The
// curves hold the parameter's values as their `frequencies`.
QByteArray cutCsvText(const QString &parameter, double frequency, const Curve &formula,
                      const Curve *fullwave = nullptr);

// The plot of the cut: the x axis titled after the parameter, the formula's
// curve, and the full-wave one over it when given (a gap where it has no
// value).
void setCutCurves(PlotCurves &rows, const QString &parameter, const Curve &formula,
                  const Curve *fullwave = nullptr);
