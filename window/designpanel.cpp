#include "designpanel.h"

#include "calculationrunner.h"
#include "curvelistmodel.h"
#include "parameterset.h"
#include "parametertable.h"
#include "secondaxis.h"

#include <QLocale>
#include <QtNumeric>

namespace
{

QString megahertz(double hertz, const QLocale &locale)
{
    return DesignPanel::tr("%1 МГц").arg(locale.toString(hertz / 1e6, 'g', 6));
}

// "lVal = 0,0523 м": the value as the answer says it, in the locale's
// notation.
QString valueText(const QString &name, const QString &value, const QLocale &locale)
{
    const QString title = secondAxisTitle(name);
    const int comma = title.indexOf(QStringLiteral(", "));
    const QString unit = comma < 0 ? QString() : QLatin1Char(' ') + title.mid(comma + 2);
    return QStringLiteral("%1 = %2%3").arg(name, locale.toString(value.toDouble(), 'g', 6), unit);
}

} // namespace

DesignPanel::DesignPanel(const ParameterSet &parameters, CalculationRunner &runner,
                         CurveListModel &curves, QObject *parent)
    : QObject(parent), m_parameters(parameters), m_runner(runner), m_curves(curves)
{
    m_question.requiredSE = 40.0;
    m_question.bandLow = 1e8;
    m_question.bandHigh = 1e9;
    const QStringList names = variableParameters(parameters.request());
    m_question.name =
        names.contains(QStringLiteral("lVal")) ? QStringLiteral("lVal") : names.value(0);
    connect(&parameters, &ParameterSet::changed, this, &DesignPanel::choicesChanged);
    connect(&parameters, &ParameterSet::changed, this, &DesignPanel::forget);
    connect(&runner, &CalculationRunner::designAnswered, this, &DesignPanel::take);
}

void DesignPanel::setName(const QString &name)
{
    if (m_question.name == name)
        return;
    m_question.name = name;
    emit questionChanged();
}

void DesignPanel::setLargest(bool largest)
{
    if (m_question.largest == largest)
        return;
    m_question.largest = largest;
    emit questionChanged();
}

void DesignPanel::setBandLow(double hertz)
{
    if (m_question.bandLow == hertz)
        return;
    m_question.bandLow = hertz;
    emit questionChanged();
}

void DesignPanel::setBandHigh(double hertz)
{
    if (m_question.bandHigh == hertz)
        return;
    m_question.bandHigh = hertz;
    emit questionChanged();
}

void DesignPanel::setRequiredSE(double decibels)
{
    if (m_question.requiredSE == decibels)
        return;
    m_question.requiredSE = decibels;
    emit questionChanged();
}

QVariantList DesignPanel::choices() const
{
    QVariantList list;
    for (const QString &name : variableParameters(m_parameters.request()))
        list.append(QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("title"), secondAxisTitle(name)}});
    return list;
}

double DesignPanel::value() const
{
    return found() ? m_reply.answer.value : qQNaN();
}

bool DesignPanel::ask()
{
    if (!m_runner.ask(m_parameters.request(), m_question))
        return false;
    m_asking = true;
    m_answered = false;
    m_answer.clear();
    m_detail.clear();
    m_curves.clear(PlotCurves::DesignCurve);
    emit answerChanged();
    return true;
}

void DesignPanel::stop()
{
    if (m_asking)
        m_runner.stop();
}

void DesignPanel::forget()
{
    if (!m_answered)
        return;
    m_answered = false;
    m_answer.clear();
    m_detail.clear();
    m_curves.clear(PlotCurves::DesignCurve);
    emit answerChanged();
}

void DesignPanel::take(const DesignReply &reply)
{
    const QLocale locale(m_parameters.locale());
    const DesignQuestion &question = reply.question;
    const DesignAnswer &answer = reply.answer;
    m_reply = reply;
    m_asking = false;
    m_answered = true;
    m_detail.clear();
    switch (answer.outcome) {
    case DesignAnswer::Outcome::BadQuestion:
        m_answer = answer.problem;
        break;
    case DesignAnswer::Outcome::NoneMeets:
        m_answer = tr("Ни одно значение %1 от %2 до %3 не даёт ЭЭ ≥ %4 дБ во всей полосе")
                       .arg(question.name, locale.toString(answer.rangeLow, 'g', 6),
                            locale.toString(answer.rangeHigh, 'g', 6),
                            locale.toString(question.requiredSE, 'g', 6));
        if (!answer.outsideValidity.isEmpty())
            m_detail = tr("Требование выполняется лишь вне применимости метода: при %1 = %2 %3")
                           .arg(question.name, locale.toString(answer.outsideValue, 'g', 6),
                                answer.outsideValidity);
        break;
    case DesignAnswer::Outcome::Found: {
        const QString value = valueText(
            question.name, designAnswerText(answer.value, question.largest, answer.wholeNumbers),
            locale);
        m_answer =
            question.largest ? tr("Наибольшее %1").arg(value) : tr("Наименьшее %1").arg(value);
        m_detail = answer.atRangeEnd
                       ? tr("Ограничено допустимым диапазоном параметра (%1 – %2); наименьшая "
                            "ЭЭ в полосе %3 дБ на %4")
                             .arg(locale.toString(answer.rangeLow, 'g', 6),
                                  locale.toString(answer.rangeHigh, 'g', 6),
                                  locale.toString(answer.lowestSE, 'f', 1),
                                  megahertz(answer.limitingFrequency, locale))
                       : tr("Ограничивающая частота %1: ЭЭ %2 дБ")
                             .arg(megahertz(answer.limitingFrequency, locale),
                                  locale.toString(answer.lowestSE, 'f', 1));
        if (!answer.validityLimit.isEmpty())
            m_detail += QLatin1Char('\n') +
                        tr("Ответ ограничен применимостью метода: %1").arg(answer.validityLimit);
        if (answer.stretches > 1)
            m_detail += QLatin1Char('\n') +
                        tr("ЭЭ не монотонна по %1: требование выполняется на нескольких "
                           "участках, ответ — край крайнего из них")
                            .arg(question.name);
        m_curves.setCurves(PlotCurves::DesignCurve,
                           {{PlotCurves::keyOf(PlotCurves::DesignCurve), value, reply.atAnswer}});
        break;
    }
    }
    emit answerChanged();
}
