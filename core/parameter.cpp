#include "parameter.h"

#include "parameterset.h"
#include "parametertable.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

Parameter::Parameter(const ParameterRow &row, ParameterSet &set)
    : QObject(&set), m_row(row), m_set(set), m_text(textOf(value(), set.decimalComma()))
{
}

QString Parameter::name() const
{
    return QLatin1String(m_row.name);
}

QString Parameter::unit() const
{
    return QLatin1String(m_row.unit);
}

QString Parameter::meaning() const
{
    return QLatin1String(m_row.meaning);
}

QVariant Parameter::value() const
{
    return m_row.read(m_set.request());
}

void Parameter::setValue(const QVariant &value)
{
    QVariant typed = value;
    if (!typed.convert(m_row.type))
        return;
    m_set.write(*this, typed);
}

void Parameter::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    m_set.draft(*this, valueOf(text, m_set.decimalComma()));
}

bool Parameter::shownFor(int kind) const
{
    if (kind <= 0 || kind >= 32)
        return false;
    if (m_row.usage.kinds)
        return m_row.usage.kinds & (1u << kind);
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind == kind && (m_row.usage.methods & (1u << method.index)))
            return true;
    }
    return false;
}

bool Parameter::commit()
{
    const QVariant typed = valueOf(m_text, m_set.decimalComma());
    if (!typed.isValid())
        return false;
    m_set.write(*this, typed);
    return true;
}

// "." is always the decimal sign; an interface whose language writes a
// decimal comma (Russian, French) also takes it ("0,5").  Anything else (a second sign, thousands
// separators, letters, a unit) is no number, so a mistyped value never
// reaches the calculation.
QVariant Parameter::valueOf(const QString &text, bool decimalComma) const
{
    if (m_row.type == QMetaType::Double) {
        static const QRegularExpression decimal(
            QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
        QString number = text;
        const int comma = number.indexOf(QLatin1Char(','));
        if (decimalComma && comma >= 0)
            number[comma] = QLatin1Char('.');
        bool ok = false;
        const double value = decimal.match(number).hasMatch() ? number.toDouble(&ok) : 0.0;
        return ok ? QVariant(value) : QVariant();
    }
    QVariant typed = text;
    return typed.convert(m_row.type) ? typed : QVariant();
}

// Numbers as people write them: "0.3" ("0,3"), "3000000000", and an
// exponent only for the very small and very large ("1e-08"), without
// thousands separators, so that the text reads back as the same value.
QString Parameter::textOf(const QVariant &value, bool decimalComma)
{
    if (value.userType() != QMetaType::Double)
        return value.toString();
    const double number = value.toDouble();
    const double magnitude = std::fabs(number);
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    QString text = QString::number(number, fixed ? 'f' : 'g', QLocale::FloatingPointShortest);
    if (decimalComma)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

void Parameter::showValue()
{
    emit valueChanged();
    showText();
}

void Parameter::showText()
{
    const QString text = textOf(value(), m_set.decimalComma());
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void Parameter::showProblem(const QString &problem)
{
    if (m_problem == problem)
        return;
    m_problem = problem;
    emit problemChanged();
}
