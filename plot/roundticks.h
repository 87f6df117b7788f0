#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

// Ticks of an axis at round values: multiples of one step of 1, 2, 2.5 or 5
// times a power of ten.
struct RoundTicks {
    QVector<double> values; // ascending, within the range
    double step = 0.0;
};

// The ticks from `low` to `high` with the largest round step that still
// puts at least `least` of them in the range (so between `least` and about
// 2.5 times that many); none for an empty or not finite range.
RoundTicks roundTicks(double low, double high, int least);

// A tick's label in the locale's notation with as many decimals as the
// step needs and no group separator: "0,15" for a step of 0,05, "1250" for
// a step of 250.
QString tickText(double value, double step, const QLocale &locale);
