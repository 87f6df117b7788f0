#pragma once

#include <QLocale>
#include <QString>

// Numbers as the interface shows them, in the notation of the interface's
// language (decimal comma in Russian and French, point in English): one
// path for every label, readout and estimate, so that no two numbers on a
// screen disagree.  Files keep their own fixed notation (generalnumber.h).

// `value` with at most `significantDigits` significant digits in fixed
// notation, trailing zeros dropped ("0,015", "14,2", "4500000");
// not-a-number and infinities as the locale writes them.
QString decimalText(double value, int significantDigits, const QLocale &locale);

// A count as people read it: thousands parted by thin spaces below a
// million ("10 001"), three significant digits times a power of ten above
// ("8·10¹²", "1,23·10⁷"), so that no count grows wider than its place.
QString countText(double count, const QLocale &locale);
