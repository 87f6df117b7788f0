#pragma once

#include "calculationworker.h"
#include "shownresults.h"

#include <QLocale>
#include <QVariantList>

// The curves the 2D page draws beside the shown one, as [{key, label,
// series, frequencies, values}] (series numbers the colour).

// The snapshots that are not the shown points themselves, cut at the
// position nearest to the selected row (none with no row selected); a
// snapshot without the shown curve's position says where it was cut.
QVariantList snapshotCurveList(const ShownResults &results, const QLocale &locale);

// Every method of a comparison that computed a point; none for a stopped
// one.
QVariantList methodCurveList(const MethodComparison &comparison);
