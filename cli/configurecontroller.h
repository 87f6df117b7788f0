#pragma once

#include "commandline.h"
#include "exitcode.h"

class QObject;

// Writes the parameter set the options describe into the controller: the
// parameter file first, then --method, --data-file and --unit, then every
// --set in the order given, so that the most specific word wins; then
// checks that the method and unit indices name something.  Stops at the
// first problem; the controller may then hold part of the set.
Failure configureController(QObject &controller, const CliOptions &options);

// Writes one "NAME=VALUE" assignment.
Failure assignParameter(QObject &controller, const QString &assignment);
