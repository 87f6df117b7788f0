#pragma once

#include "commandline.h"
#include "exitcode.h"

class QObject;
class SweepController;

// Writes the parameter set the options describe into the controller: the
// parameter file first, then --method, --data-file and --unit, then every
// --set in the order given, so that the most specific word wins; then
// checks the whole set by the parameter table's rules, as the window does
// (with --vary, the caller checks it at every value).
// Stops at the first problem; the controller may then hold part of the set.
Failure configureController(SweepController &controller, const CliOptions &options);

// Writes one "NAME=VALUE" assignment.
Failure assignParameter(QObject &controller, const QString &assignment);
