#pragma once

#include "fdtdsetup.h"

#include <QByteArray>
#include <QString>

namespace fullwave
{

// File names the solver reads and writes in its working folder.
const QString simulationFileName = QStringLiteral("simulation.xml");
// The solver names the excitation signal's file itself.
const QString excitationFileName = QStringLiteral("et");
QString probeFileName(int index);
// The H probe beside it.
QString magneticProbeFileName(int index);

// The solver's input: FDTD settings (the step count, which alone ends the
// run; Gaussian pulse, absorbing boundaries) and the structure
// (metal sheets or boxes, the plane wave on its total-field box, E probes,
// the rectilinear grid in millimetres).  Coordinates are written with 17
// significant digits, so each mesh line and each metal face read back as
// the same double.
QByteArray openEmsXml(const FdtdSetup &setup);

} // namespace fullwave
