#pragma once

// Numbers as printf's "%.<digits>g" spells them in the C locale, written
// straight into a buffer: the result files of millions of points spend
// most of their time here, and the C library's and Qt's formatters both
// take several times longer than the exact integer rounding below.

enum class TieRounding {
    ToEven,       // printf and std::to_chars
    AwayFromZero, // Qt's QString::asprintf
};

// Room for the longest text writeGeneralNumber() writes
// ("-1.2345678901234567e-308") and the scratch beyond it.
constexpr int longestGeneralNumber = 32;

// Writes `value` with `digits` (1 to 17) significant digits, trailing zeros
// dropped, in fixed notation for decimal exponents from -4 to digits - 1 and
// in scientific notation ("1.5e+06") otherwise; an exact tie between two
// neighbours of `digits` digits rounds as `ties` says.  Not-a-number,
// infinities and zeros come out as std::to_chars writes them ("-nan",
// "inf", "-0").  `out` must have room for longestGeneralNumber characters,
// any of which may be overwritten.  Returns the end of the text.
char *writeGeneralNumber(char *out, double value, int digits, TieRounding ties);
