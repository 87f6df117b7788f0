#include "numberfield.h"

#include <QRegularExpression>
#include <limits>

namespace
{

bool spellsDecimalNumber(const QString &text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return decimal.match(text).hasMatch();
}

bool spellsSignedNan(const QString &text)
{
    return text.size() == 4 && (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')) &&
           text.midRef(1).compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<double> parseNumberField(const QString &field)
{
    bool ok = false;
    // Qt reads "nan", "inf" and "-inf" itself; for a decimal number out of
    // range it gives the infinity or the 0 of the rule but says it failed.
    const double value = field.toDouble(&ok);
    if (ok)
        return value;
    const QString text = field.trimmed();
    if (spellsSignedNan(text))
        return std::numeric_limits<double>::quiet_NaN();
    if (spellsDecimalNumber(text))
        return value;
    return std::nullopt;
}

double readNumberField(const QString &field)
{
    return parseNumberField(field).value_or(0.0);
}
