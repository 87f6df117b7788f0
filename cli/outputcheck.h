#pragma once

#include "exitcode.h"

#include <QStringList>

// Makes sure that every output file can be written before the run starts,
// so that a mistyped folder fails at once and leaves no file behind.
// Nothing is created or changed; empty paths are skipped.
Failure checkOutputsWritable(const QStringList &paths);
