#pragma once

#include "parametertable.h"

#include <QString>
#include <QVariant>
#include <optional>

// A finite number written with "." as the decimal separator and no group
// separators, so that the same text means the same value on every machine.
std::optional<double> numberFromText(const QString &text);

// Reads the text of a parameter value in the parameter's type: numbers as
// numberFromText reads them, whole numbers for int parameters, true/false/1/0
// for flags, any text for text parameters.
// Returns an invalid QVariant and sets *error when the text does not fit.
QVariant parameterValueFromText(const ParameterRow &parameter, const QString &text, QString *error);

// A parameter value written so that parameterValueFromText reads it back
// unchanged (doubles with round-trip precision).
QString parameterValueText(const QVariant &value);

// A parameter's default as --help and the manual page show it: its value
// text ("" for an empty text) and its unit.
QString parameterDefaultText(const ParameterRow &parameter);

// One line per parameter of the table, as --help lists them: its name, its
// default and what it means.
QString parameterListText();
