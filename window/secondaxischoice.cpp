#include "secondaxischoice.h"

#include "parameterset.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "secondaxis.h"

#include <QLocale>
#include <cmath>

namespace
{

// The refused values told one by one; past these only their number.
const int refusedValuesTold = 10;

QString countProblem()
{
    return SecondAxis::tr("Число значений должно быть целым от 2 до %1").arg(largestVariedCount);
}

// The words of the range's fields on the calculation page.
const char *const axisHeading = QT_TRANSLATE_NOOP("SecondAxis", "Вторая ось");
const char *const fromCaption = QT_TRANSLATE_NOOP("SecondAxis", "от");
const char *const toCaption = QT_TRANSLATE_NOOP("SecondAxis", "до");
const char *const countCaption = QT_TRANSLATE_NOOP("SecondAxis", "значений");

} // namespace

SecondAxis::SecondAxis(const ParameterSet &parameters, QObject *parent)
    : QObject(parent), m_parameters(parameters), m_decimalComma(parameters.decimalComma())
{
    const auto comma = [this] { return m_parameters.decimalComma(); };
    m_fromField = new RangeField(
        QStringLiteral("from"), "SecondAxis", fromCaption, axisHeading,
        {[this] { return m_from; }, [this](double v) { setFrom(v); }, nullptr, comma}, this);
    m_toField = new RangeField(
        QStringLiteral("to"), "SecondAxis", toCaption, axisHeading,
        {[this] { return m_to; }, [this](double v) { setTo(v); }, nullptr, comma}, this);
    // Whole counts the sweep may vary over; 3000000000 is refused, not
    // wrapped round to a negative count.
    const auto refuseCount = [](double count) {
        return count >= 2 && count <= largestVariedCount && count == std::trunc(count)
                   ? QString()
                   : countProblem();
    };
    m_countField = new RangeField(QStringLiteral("count"), "SecondAxis", countCaption, axisHeading,
                                  {[this] { return double(m_count); },
                                   [this](double v) { setCount(int(v)); }, refuseCount, comma},
                                  this);
    // The choices, the problem and the refused values follow the method and
    // the other parameters; the fields' verdicts follow the language.
    connect(&parameters, &ParameterSet::changed, this, [this] {
        for (RangeField *field : {m_fromField, m_toField, m_countField})
            field->judge();
        emit changed();
    });
    connect(&parameters, &ParameterSet::localeChanged, this, [this] {
        const bool wasComma = m_decimalComma;
        m_decimalComma = m_parameters.decimalComma();
        for (RangeField *field : {m_fromField, m_toField, m_countField})
            field->renotate(wasComma);
    });
}

// Each field shows the value in use, also when the value written was the
// one in use but the text still spelled another.
void SecondAxis::showRange()
{
    for (RangeField *field : {m_fromField, m_toField, m_countField})
        field->showValue();
}

void SecondAxis::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    const ParameterRow *row = findParameter(name);
    if (row && row->type == QMetaType::Double) {
        m_from = row->read(m_parameters.request()).toDouble();
        m_to = 2.0 * m_from;
    }
    showRange();
    emit changed();
}

void SecondAxis::setFrom(double from)
{
    const bool same = m_from == from;
    m_from = from;
    showRange();
    if (!same)
        emit changed();
}

void SecondAxis::setTo(double to)
{
    const bool same = m_to == to;
    m_to = to;
    showRange();
    if (!same)
        emit changed();
}

void SecondAxis::setCount(int count)
{
    const bool same = m_count == count;
    m_count = count;
    showRange();
    if (!same)
        emit changed();
}

QVariantList SecondAxis::choices() const
{
    QVariantList list{QVariantMap{{QStringLiteral("name"), QString()},
                                  {QStringLiteral("title"), secondAxisTitle(QString())}}};
    for (const QString &name : variableParameters(m_parameters.request()))
        list.append(QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("title"), secondAxisTitle(name)}});
    return list;
}

// Why the range makes no axis (as --vary refuses it); empty when it does.
QString SecondAxis::rangeProblem() const
{
    if (m_count < 2 || m_count > largestVariedCount)
        return countProblem();
    if (m_from == m_to)
        return tr("Начало и конец диапазона совпадают");
    return QString();
}

VariedParameter SecondAxis::varied() const
{
    if (m_name.isEmpty())
        return VariedParameter();
    // A range that is no axis yields no values, and no list is built for it.
    if (!rangeProblem().isEmpty())
        return {m_name, {}};
    return {m_name, evenlySpaced(m_from, m_to, m_count)};
}

SweepRequest SecondAxis::applied(const SweepRequest &request) const
{
    SweepRequest varied = request;
    varied.varied = this->varied();
    return varied;
}

QString SecondAxis::problem() const
{
    if (m_name.isEmpty())
        return QString();
    const SweepRequest request = applied(m_parameters.request());
    const QString unusable = variationProblem(request, m_name);
    if (!unusable.isEmpty())
        return unusable;
    const QString range = rangeProblem();
    if (!range.isEmpty())
        return range;
    const VariationCheck check = checkVariation(request);
    if (!check.accepted.isEmpty())
        return QString();
    return tr("Ни одно значение %1 не может быть рассчитано: %2")
        .arg(m_name,
             check.commonReasons.isEmpty() ? check.refused.first().reasons : check.commonReasons);
}

QStringList SecondAxis::refused() const
{
    QStringList texts;
    if (m_name.isEmpty() || !variationProblem(m_parameters.request(), m_name).isEmpty())
        return texts;
    const QLocale locale(m_parameters.locale());
    const QVector<RefusedValue> refused = checkVariation(applied(m_parameters.request())).refused;
    for (int k = 0; k < refused.size() && k < refusedValuesTold; ++k)
        texts.append(
            tr("%1 = %2 пропущено: %3")
                .arg(m_name, locale.toString(refused[k].value, 'g', 6), refused[k].reasons));
    if (refused.size() > refusedValuesTold)
        texts.append(
            tr("и ещё %n значений пропущено", nullptr, int(refused.size() - refusedValuesTold)));
    return texts;
}
