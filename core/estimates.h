#pragma once

// The footer's estimates for a sweep of p observation points x n
// frequencies with method m, from the method catalogue's cost figures.
// The window shows the doubles as they come out, so every formula keeps
// its order of operations.  An unknown method is estimated as the
// heaviest, so that the warning errs on the safe side.

double estimatedSeconds(double p, double n, int m);
// 1 and above means "more than the machine should be asked to do".
double estimatedComplexity(double p, double n, int m);
// The result points (three doubles each) plus the program's own share,
// rounded half up.
double estimatedMegabytes(double p, double n);
// A calculation this heavy asks for confirmation first.
bool isHeavy(double complexity);
