#pragma once

#include <QLocale>
#include <QString>
#include <optional>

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

// A number as the window's fields take it: "." is always the decimal sign;
// where the language writes a decimal comma (Russian, French) the comma is
// taken too ("0,5").  Anything else (a second sign, thousands separators,
// letters, a unit) is no number, so a mistyped value never reaches the
// calculation.
std::optional<double> fieldNumber(const QString &text, bool decimalComma);

// A number as the window's fields show it, as people write it: "0,3"
// ("0.3"), "3000000000", an exponent only for the very small and very
// large ("1e-08"), no thousands separators, so that the text reads back as
// the same value.
QString fieldText(double value, bool decimalComma);
