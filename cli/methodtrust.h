#pragma once

#include "sweeprequest.h"

#include <methodcatalogue.h>

#include <QString>
#include <QStringList>

// --trust: a header line, then one line per method of the request's
// enclosure kind, space-separated:
//   method mode enclosures cases
//   below_lowest below_highest below_mean_abs below_cases
//   around_lowest around_highest around_mean_abs around_cases
//   above_lowest above_highest above_mean_abs above_cases
// (the header's names, on one line): the command-line name; the mode
// (TEmn) the figures are for, the request's mVal, nVal for a method of one
// chosen mode, "-" for the others; the benchmark enclosures and cases
// measured; per band around the first resonance the lowest and the highest
// per-case mean difference from the full-wave SE (dB), the mean |difference|
// weighted by points (dB) and the cases in the band; "nan" and 0 where
// nothing was measured (a mode other than TE10 and TE32 included).  Lines
// may be appended to the list.
QStringList trustLines(const SweepRequest &request);

// The line the window shows beside the method, for standard error:
//   shi: at mode TE32 against full-wave, 9 cases on 3 benchmark enclosures: ...
QString comparisonBiasLine(shielding::MethodIndex method, const SweepRequest &request);
