#pragma once

#include "surfacemodelitem.h"

#include <QByteArray>
#include <QString>

// CSV of the result points, header frequency_hz,se_db,position_m.  Every
// number has 17 significant digits, enough for each double to read back to
// the same bits, so results can be compared to the last bit.

// One line without its line end.
QByteArray csvLine(const surfaceModelItem &point);

// Replaces the file only once everything is written; false with the
// reason in *error otherwise.
bool writeCsvFile(const QString &path, const SurfacePoints &points, QString *error);
