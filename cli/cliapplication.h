#pragma once

// The whole command: reads the arguments, runs one calculation on the
// calculation thread the window uses too, writes the requested files
// and returns the exit code (see exitcode.h).
int runCli(int &argc, char **argv);
