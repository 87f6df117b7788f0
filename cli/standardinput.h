#pragma once

#include "exitcode.h"

#include <QTemporaryFile>
#include <memory>

struct CliOptions;

// An input file option given as "-" reads standard input.  Its bytes are
// kept in a temporary file for the run, so that the readers, which take
// regular files only (a pipe in a file's place would block them), read
// them as they read any file.  Only one input can be standard input.
class StandardInput
{
public:
    // Replaces "-" in the options' input files by the temporary file.
    Failure take(CliOptions &options);
    // `failure` with the temporary file named as the user named it, "-".
    Failure asGiven(Failure failure) const;

private:
    std::unique_ptr<QTemporaryFile> m_copy;
};
