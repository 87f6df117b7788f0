#pragma once

#include "curve.h"
#include "sweeprequest.h"

#include <QString>
#include <QVector>

// A handbook rule drawn as SE against frequency beside the models' curves.
struct RuleOfThumbCurve {
    QString column; // the CSV column: ott_slot_db, ott_line_db, white_array_db
    QString name;   // the legend's, in the interface's language
    Curve curve;
};

// The rules of thumb (methods/rulesofthumb.h) for the enclosure of the
// request's method at the given frequencies:
//  - one aperture of the largest size the method reads (the round hole's
//    diameter for the cylinder), with the depth of the wall below its
//    cut-off: Ott's one slot;
//  - for an array, n holes in its longer line (Ott) and all N holes of
//    the array (White), each from the one hole.
// Nothing in the file mode.
QVector<RuleOfThumbCurve> ruleOfThumbCurves(const SweepRequest &request,
                                            const QVector<double> &frequencies);
