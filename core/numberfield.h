#pragma once

#include <QString>
#include <optional>

// The one rule for a number field of a result or data file.  A field holds
// a number when, blanks around it ignored, it spells a decimal number
// ("-12.5", "3e+06") or one of "nan", "inf", "-inf" in any letter case,
// also with a sign ("-nan" is how the C library prints a NaN whose sign bit
// is set).  A magnitude beyond the range of a double is an infinity of its
// sign, one below it is 0.  Anything else (hexadecimal, trailing text, an
// empty field) is no number.
std::optional<double> parseNumberField(const QString &field);

// The value of a field as the files are read: a field that holds no number
// reads as 0.
double readNumberField(const QString &field);
