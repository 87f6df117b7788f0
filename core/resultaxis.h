#pragma once

#include <QString>

class CheckedSaveFile;

// A result file whose second axis is a parameter's value, not the
// observation point, says so in a first line that names the columns:
//
//     # frequency TAB SE TAB lVal
//
// A file without it holds observation points, as every result file did
// before; no point line starts with '#'.

// The header line for the parameter `name`, without its line end.
QString resultAxisHeader(const QString &name);

// The parameter a header line names; empty for any other line.
QString resultAxisFromHeader(const QString &line);

// Writes the header and its line end into an open file; false once the
// write fails.
bool writeResultAxisHeader(CheckedSaveFile &file, const QString &name);
