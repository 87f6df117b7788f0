#pragma once

// The whole command: reads the arguments, runs one calculation through the
// window's controller and calculation thread, writes the requested files
// and returns the exit code (see exitcode.h).
int runCli(int &argc, char **argv);
