#pragma once

#include "commandline.h"
#include "sweeprequest.h"

// A full-wave parameter study: --vary with --fullwave runs one solver per
// value (--jobs at a time, the cores shared between them), --vary with
// --fullwave-job writes one job folder per value and a Slurm job-array
// script, --fullwave-collect of such a folder reads the tasks that finished.
// Every value must be one the rules accept and the full-wave check can
// model; otherwise nothing is run or written (exit 2).  The outputs: --csv
// with the frequency and, per value, the formula's SE and the full-wave SE
// (empty outside the valid band and at the noise floor) in columns named
// se_db[NAME=VALUE] and fullwave_se_db[NAME=VALUE]; --plot one file per
// value, the value before the suffix (se.png: se.lVal=0.1.png);
// --save-params the parameter set the values were varied from.  Returns
// the exit code.
int runFullwaveStudy(const SweepRequest &base, const CliOptions &options);

// Whether `options` ask for a study (--vary with --fullwave or
// --fullwave-job, or --fullwave-collect of a study folder).
bool isFullwaveStudy(const CliOptions &options);

// Why the folder of --fullwave-collect cannot be read as a study (a study
// manifest of another version, damaged); none for a single job's folder.
Failure checkCollectedStudy(const CliOptions &options);
