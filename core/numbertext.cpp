#include "numbertext.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace
{

QString superscript(int exponent)
{
    static const QChar digits[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                   0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    QString text = exponent < 0 ? QString(QChar(0x207B)) : QString();
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += digits[digit.digitValue()];
    return text;
}

// Digits in threes from the right, parted by thin spaces.
QString grouped(const QString &digits)
{
    QStringList groups;
    for (int end = digits.size(); end > 0; end -= 3)
        groups.prepend(digits.mid(std::max(0, end - 3), end - std::max(0, end - 3)));
    return groups.join(QChar(0x2009));
}

QString withoutTrailingZeros(QString text, QChar decimalPoint)
{
    if (!text.contains(decimalPoint))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(decimalPoint))
        text.chop(1);
    return text;
}

} // namespace

QString decimalText(double value, int significantDigits, const QLocale &locale)
{
    QLocale plain(locale);
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    if (!std::isfinite(value) || value == 0)
        return plain.toString(value, 'f', 0);
    // Rounding to the digits first, so that 9.996 with three digits gives
    // "10", not "10,0".
    const double rounded = QString::number(value, 'g', significantDigits).toDouble();
    const int magnitude = int(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = std::max(0, significantDigits - 1 - magnitude);
    return withoutTrailingZeros(plain.toString(rounded, 'f', decimals), plain.decimalPoint());
}

QString countText(double count, const QLocale &locale)
{
    if (!std::isfinite(count))
        return locale.toString(count);
    const QString sign = count < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(count);
    if (magnitude < 1e6)
        return sign + grouped(QString::number(std::round(magnitude), 'f', 0));
    // Three significant digits; rounding may carry into the next power
    // (9.996e6 gives 1·10⁷).
    const double rounded = QString::number(magnitude, 'g', 3).toDouble();
    const int exponent = int(std::floor(std::log10(rounded)));
    const double mantissa = rounded / std::pow(10.0, exponent);
    return sign + decimalText(mantissa, 3, locale) + QStringLiteral("·10") + superscript(exponent);
}

std::optional<double> fieldNumber(const QString &text, bool decimalComma)
{
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    QString number = text;
    const int comma = number.indexOf(QLatin1Char(','));
    if (decimalComma && comma >= 0)
        number[comma] = QLatin1Char('.');
    if (!decimal.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString fieldText(double value, bool decimalComma)
{
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    QString text = QString::number(value, fixed ? 'f' : 'g', QLocale::FloatingPointShortest);
    if (decimalComma)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}
