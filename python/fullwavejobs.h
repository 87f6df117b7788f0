#pragma once

#include <pybind11/pybind11.h>

#include <string>

// The full-wave job folders of calyxon-cli --fullwave-job and
// --fullwave-collect, written and read from Python; the solver itself is
// run elsewhere (a batch scheduler, the folder's manifest command).
void defineFullwaveJobs(pybind11::module_ &module);
