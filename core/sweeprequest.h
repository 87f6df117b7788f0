#pragma once

#include "shieldingfield.h"
#include "variedparameter.h"

#include <parameters.h>

#include <QMetaType>
#include <QString>

// Everything one calculation is asked to do: the methods' parameters plus
// what chooses the observation points, the enclosure kind and the file mode.
// The controller's parameter properties read and write one of these.
struct SweepRequest {
    shielding::MethodParameters params;
    // Number of observation points between pVal and dVal.
    double pstepVal = 10;
    // The field whose shielding effectiveness is shown and written (see
    // ShieldingField); every sweep computes both.
    int fieldVal = 0;
    // Enclosure kind of the geometry page (see shielding::EnclosureKind).
    int selType = 1;
    // File mode: SE from a data file instead of a method sweep.
    bool fileBool = false;
    // Unit of the data file's frequency column: 0 Hz, 1 MHz, 2 GHz.
    int funcValS = 0;
    QString file;
    // Set: the second axis is this parameter's values at pVal instead of
    // the observation points (pstepVal is then not read).
    VariedParameter varied;
};

Q_DECLARE_METATYPE(SweepRequest)

// Distance between neighbouring observation points.
inline double positionStep(const SweepRequest &request)
{
    return (request.params.dVal - request.params.pVal) / request.pstepVal;
}
