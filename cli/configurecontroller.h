#pragma once

#include "commandline.h"
#include "exitcode.h"

#include <sweeprequest.h>

#include <QString>

// The calculation a command line asks for: its parameters and the locale
// of its result file.
struct CliCalculation {
    SweepRequest request;
    QString locale;
};

// Writes the parameter set the options describe: the parameter file first,
// then --method, --data-file and --unit, then every --set in the order
// given, so that the most specific word wins; then checks the whole set by
// the parameter table's rules, as the window does (with --vary, the caller
// checks it at every value).  Stops at the first problem; the calculation
// may then hold part of the set.
Failure configureCalculation(CliCalculation &calculation, const CliOptions &options);

// Writes one "NAME=VALUE" assignment.
Failure assignParameter(SweepRequest &request, const QString &assignment);
