#include "parameter.h"

#include "fieldlabels.h"
#include "numbertext.h"
#include "parameterset.h"
#include "parametertable.h"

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

QString Parameter::caption() const
{
    return fieldCaption(name());
}

QString Parameter::heading() const
{
    return fieldHeading(name());
}

QString Parameter::message() const
{
    if (m_problem.isEmpty())
        return QString();
    return namedProblem(parameterFieldName(name()), m_problem);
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

QVariant Parameter::valueOf(const QString &text, bool decimalComma) const
{
    if (m_row.type == QMetaType::Double) {
        const std::optional<double> number = fieldNumber(text, decimalComma);
        return number ? QVariant(*number) : QVariant();
    }
    QVariant typed = text;
    return typed.convert(m_row.type) ? typed : QVariant();
}

QString Parameter::textOf(const QVariant &value, bool decimalComma)
{
    if (value.userType() != QMetaType::Double)
        return value.toString();
    return fieldText(value.toDouble(), decimalComma);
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
