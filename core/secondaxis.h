#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

struct SweepRequest;

// The title of a sweep's second axis: "Точка наблюдения, м" for the
// observation points (an empty name), else the parameter's name and unit
// ("lVal, м"), in the interface's language.
QString secondAxisTitle(const QString &name);

// A value of a sweep's second axis as the interface writes it: a position
// or any other length in millimetres to four significant digits ("150 мм"),
// another parameter as "NAME = VALUE UNIT" ("napVal = 5").
QString secondAxisValueText(const QString &name, double value, const QLocale &locale);

// The same value named, as a line about one cut of the surface says it:
// "lVal = 18 мм", "napVal = 5".
QString secondAxisNamedValue(const QString &name, double value, const QLocale &locale);

// The number parameters the request's method reads that may be a sweep's
// second axis or a design question's unknown, in the table's order.
QStringList variableParameters(const SweepRequest &request);
