#pragma once

#include <QString>

// A stand-in for the openEMS executable, so that the full-wave check runs
// end to end without the real solver: a shell script named openEMS in a
// folder put first on PATH.
enum class FakeSolverEnd {
    // Copies made-up output (the probes see a tenth of the excitation:
    // SE 20 dB) into its working folder and ends well.
    Finishes,
    // Reports a step a few times a second until an ABORT file appears,
    // then notes in stoppedFile(folder) that it was stopped.
    RunsUntilAborted,
    // Stops with exit code 3.
    Fails,
};

// Writes the script into `folder`, with its made-up output beside it for
// up to `probes` probes.  Every start appends a line to runsFile(folder),
// and the running script's process id is in pidFile(folder).
bool writeFakeSolver(const QString &folder, FakeSolverEnd end, int probes = 20);
// The made-up output alone, as a finished run leaves it in `folder`: a
// Gaussian pulse 200 ns long as the excitation and a tenth of it at each
// probe.
bool writeSolverOutput(const QString &folder, int probes);
QString runsFile(const QString &folder);
QString pidFile(const QString &folder);
QString stoppedFile(const QString &folder);
// What the log of a run of the job in `jobFolder` ends with when it went to
// the end of its record.
QByteArray finishedLogText(const QString &jobFolder);
// The number of times the solver was started.
int solverStarts(const QString &folder);
