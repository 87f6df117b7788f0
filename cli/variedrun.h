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
// Why the --vary run of `base` would be refused before it starts (a
// parameter the method does not read, no value the rules accept, the point
// bound, with --strict any value refused); none when it would run.  The
// refused values are told on standard error.
Failure checkVariedRun(const SweepRequest &base, const CliOptions &options);

int runVaried(const SweepRequest &base, const QString &locale, const CliOptions &options,
              const QByteArray &parameterFile);
