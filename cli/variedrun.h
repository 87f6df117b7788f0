#pragma once

#include "commandline.h"
#include "sweeprequest.h"

#include <QByteArray>

// --vary: the frequency x parameter-value sweep at pVal instead of the
// observation points, checked value by value by the parameter rules (the
// values they refuse are told and skipped; --strict refuses the run),
// written to --out (with the header naming the parameter), --csv (its
// third column named after it) and --plot (the curve of the value nearest
// --at, or up to ten values spread over the list).  `locale` is the result
// file's, `parameterFile` the text of --save-params, when asked for.
// Returns the exit code.
int runVaried(const SweepRequest &base, const QString &locale, const CliOptions &options,
              const QByteArray &parameterFile);
