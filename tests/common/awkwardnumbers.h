#pragma once

#include <QVector>

// Numbers that trip up decimal formatting: not-a-number of either sign,
// infinities, zeros, subnormals, the extremes, powers of ten and their
// neighbours, exact ties of 6 and 17 significant digits (1234565,
// 0.5-steps, 123456789012345.625) and values a hair either side of them,
// and a seeded spread of random bit patterns, integers and decimal fractions
// of every magnitude, each also negated.
QVector<double> awkwardNumbers();
