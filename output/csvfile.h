#pragma once

#include "surfacepoint.h"
#include "sweeprequest.h"

#include <fullwaveresult.h>

#include <QByteArray>
#include <QString>

class CheckedSaveFile;

// CSV of the result points, header frequency_hz,se_db,position_m.  Every
// number has 17 significant digits, enough for each double to read back to
// the same bits, so results can be compared to the last bit.

// One number as every CSV of the program writes it.
QByteArray csvNumber(double value);

// One line without its line end.
QByteArray csvLine(const SurfacePoint &point);

// The header and one line per point into an open file; false once a write
// fails.  With a full-wave result on the same grid the lines go on with
// fullwave_se_db and fullwave_valid (1 inside the valid band and above the
// noise floor, 0 otherwise).  The field chooses the SE columns: se_db for
// the electric field, sm_db for the magnetic one, se_db,sm_db for both; the
// full-wave columns follow it, fullwave_sm_db,fullwave_sm_valid for the
// magnetic field.  Curves fitted from the ring-down are preceded by a line
// "# full-wave: fitted ring-down at step ..." stating the fit's error.  A
// sweep over a parameter's values names its third column
// after the parameter (`secondAxis`) instead of position_m.
bool writeCsvLines(CheckedSaveFile &file, const SurfacePoints &points,
                   const fullwave::FullwaveResult *fullwave = nullptr,
                   ShieldingField field = ShieldingField::Electric,
                   const QString &secondAxis = QString());

// The same as a whole file, replaced only once everything reached the
// system; false with the system's reason in *error otherwise.
bool writeCsvFile(const QString &path, const SurfacePoints &points, QString *error,
                  const fullwave::FullwaveResult *fullwave = nullptr,
                  ShieldingField field = ShieldingField::Electric);
