#include "parametertext.h"

#include <QLocale>
#include <cmath>

namespace
{

QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

std::optional<double> numberFromText(const QString &text)
{
    bool ok = false;
    const double value = numberLocale().toDouble(text, &ok);
    if (ok && std::isfinite(value))
        return value;
    return std::nullopt;
}

QVariant parameterValueFromText(const ParameterRow &parameter, const QString &text, QString *error)
{
    bool ok = false;
    switch (parameter.type) {
    case QMetaType::Double:
        if (const std::optional<double> value = numberFromText(text))
            return *value;
        *error = QStringLiteral("%1: \"%2\" is not a number").arg(parameter.name, text);
        return {};
    case QMetaType::Int: {
        const int value = numberLocale().toInt(text, &ok);
        if (ok)
            return value;
        *error = QStringLiteral("%1: \"%2\" is not a whole number").arg(parameter.name, text);
        return {};
    }
    case QMetaType::Bool: {
        const QString word = text.toLower();
        if (word == QLatin1String("true") || word == QLatin1String("1"))
            return true;
        if (word == QLatin1String("false") || word == QLatin1String("0"))
            return false;
        *error = QStringLiteral("%1: \"%2\" is not true, false, 1 or 0").arg(parameter.name, text);
        return {};
    }
    case QMetaType::QString:
        return text;
    default:
        *error = QStringLiteral("%1: this parameter cannot be set").arg(parameter.name);
        return {};
    }
}

QString parameterValueText(const QVariant &value)
{
    if (value.userType() == QMetaType::Double)
        return numberLocale().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QString parameterDefaultText(const ParameterRow &parameter)
{
    QString value = parameterValueText(parameter.defaultValue());
    if (value.isEmpty())
        value = QStringLiteral("\"\"");
    if (*parameter.unit)
        value += ' ' + QLatin1String(parameter.unit);
    return value;
}

QString parameterListText()
{
    QString text;
    for (const ParameterRow &parameter : parameterTable())
        text += QStringLiteral("  %1 %2 %3\n")
                    .arg(QLatin1String(parameter.name), -12)
                    .arg(parameterDefaultText(parameter), -12)
                    .arg(QLatin1String(parameter.meaning));
    return text;
}
