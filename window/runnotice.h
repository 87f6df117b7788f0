#pragma once

#include "calculationworker.h"

#include <QString>

// One line about a finished run, in the interface's language: why it could
// not be done, or what it holds that a user would not expect (no points,
// points without a defined SE, infinite SE); empty when there is nothing
// to say.  The files keep what their format allows (0 for an undefined SE
// in a sweep), so the user is told here.
QString runNotice(const CalculationResult &result);

// Why a file-mode run read no data file (`file` empty: none was chosen).
QString unreadDataFileNotice(const QString &file);
