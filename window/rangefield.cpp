#include "rangefield.h"

#include "fieldlabels.h"
#include "numbertext.h"

#include <QCoreApplication>

RangeField::RangeField(const QString &name, const char *context, const char *caption,
                       const char *heading, Binding binding, QObject *parent)
    : QObject(parent), m_name(name), m_context(context), m_caption(caption), m_heading(heading),
      m_binding(std::move(binding)), m_text(fieldText(m_binding.read(), m_binding.decimalComma()))
{
}

QString RangeField::caption() const
{
    return QCoreApplication::translate(m_context, m_caption);
}

QString RangeField::heading() const
{
    return QCoreApplication::translate(m_context, m_heading);
}

QString RangeField::message() const
{
    if (m_problem.isEmpty())
        return QString();
    return namedProblem(fieldName(heading(), caption(), m_name), m_problem);
}

QString RangeField::verdict(const QString &text, bool decimalComma) const
{
    const std::optional<double> number = fieldNumber(text, decimalComma);
    if (!number)
        return QCoreApplication::translate("RangeField", "Значение должно быть числом");
    return m_binding.refuse ? m_binding.refuse(*number) : QString();
}

void RangeField::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    judge();
}

void RangeField::judge()
{
    const QString problem = verdict(m_text, m_binding.decimalComma());
    if (m_problem == problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

bool RangeField::commit()
{
    const bool comma = m_binding.decimalComma();
    if (!verdict(m_text, comma).isEmpty())
        return false;
    m_binding.write(*fieldNumber(m_text, comma));
    return true;
}

void RangeField::showValue()
{
    const QString text = fieldText(m_binding.read(), m_binding.decimalComma());
    if (m_text != text) {
        m_text = text;
        emit textChanged();
    }
    judge();
}

void RangeField::renotate(bool wasComma)
{
    const std::optional<double> number = fieldNumber(m_text, wasComma);
    if (number && *number == m_binding.read())
        showValue();
    else
        judge();
}
