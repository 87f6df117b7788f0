#pragma once

#include "commandline.h"
#include "sweeprequest.h"

#include <QByteArray>

// --design: the question's answer as NAME=VALUE on standard output, the
// frequency that limits it and what the search saw (a range end, a
// parameter that is not monotone) on standard error; with --plot the SE
// over the band at the answer beside the required level; with --fullwave
// the solver's curve at the answer checked against the same requirement.
// The model's warnings are those of the answer (--strict: exit 2 instead
// of the answer).
// Returns ExitDone with an answer, ExitNoAnswer when no value of the range
// meets the requirement, ExitBadInput for a question that cannot be asked.
// `parameterFile` is the text of --save-params, when asked for.
int runDesign(const SweepRequest &request, const CliOptions &options,
              const QByteArray &parameterFile);
