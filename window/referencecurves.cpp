#include "referencecurves.h"

#include "parameterrules.h"
#include "powerbalancecurve.h"
#include "rulesofthumbcurves.h"
#include "sweep.h"

#include <methodcatalogue.h>

#include <QCoreApplication>
#include <algorithm>

namespace
{

// These curves are smooth in frequency: this many points draw them
// whatever the sweep's count, so a sweep of millions of points costs no
// time here.
constexpr double drawnFrequencies = 2000;

QString tr(const char *text)
{
    return QCoreApplication::translate("ReferenceCurves", text);
}

SweepRequest drawnRequest(const SweepRequest &request)
{
    SweepRequest drawn = request;
    drawn.params.nPointsVal = std::min(drawn.params.nPointsVal, drawnFrequencies);
    return drawn;
}

} // namespace

ReferenceCurves::ReferenceCurves(CurveListModel &curves, QObject *parent)
    : QObject(parent), m_curves(curves)
{
}

void ReferenceCurves::setPowerBalance(bool shown)
{
    if (m_powerBalance == shown)
        return;
    m_powerBalance = shown;
    emit shownChanged();
    drawPowerBalance();
}

void ReferenceCurves::setRulesOfThumb(bool shown)
{
    if (m_rulesOfThumb == shown)
        return;
    m_rulesOfThumb = shown;
    emit shownChanged();
    drawRulesOfThumb();
}

void ReferenceCurves::update(const SweepRequest &request, const QLocale &locale)
{
    m_request = request;
    m_locale = locale;
    if (m_powerBalance)
        drawPowerBalance();
    if (m_rulesOfThumb)
        drawRulesOfThumb();
}

void ReferenceCurves::drawPowerBalance()
{
    m_curves.clear(PlotCurves::AverageCurve);
    m_curves.clear(PlotCurves::FewModesBand);
    if (!m_powerBalance) {
        setNote(QString());
        return;
    }
    if (m_request.fileBool || m_request.selType == shielding::Cylinder) {
        setNote(tr("Баланс мощности считается для прямоугольного корпуса по его параметрам"));
        return;
    }
    const QVector<ParameterProblem> problems = powerBalanceProblems(m_request);
    if (!problems.isEmpty()) {
        setNote(tr("Баланс мощности: %1").arg(problems.first().message));
        return;
    }
    const PowerBalanceCurve average = powerBalanceCurve(drawnRequest(m_request));
    m_curves.setCurve(PlotCurves::AverageCurve, tr("Баланс мощности (среднее ЭЭ)"), average.se);
    const QVector<FrequencyRange> fewModes = fewModesRanges(average);
    m_curves.setBand(PlotCurves::FewModesBand, fewModes);
    setNote(
        fewModes.isEmpty()
            ? QString()
            : tr("Ниже %1 ГГц (большая из f60 и частоты Шрёдера) мод в корпусе мало или "
                 "они не перекрываются: среднее ЭЭ там не описывает поле в одной точке")
                  .arg(m_locale.toString(std::min(averageHoldsFrom(average), 1e12) / 1e9, 'f', 2)));
}

void ReferenceCurves::drawRulesOfThumb()
{
    QVector<PlotCurves::Entry> rules;
    if (m_rulesOfThumb && parameterProblems(m_request).isEmpty()) {
        const SweepRequest drawn = drawnRequest(m_request);
        for (const RuleOfThumbCurve &rule : ruleOfThumbCurves(drawn, sweepFrequencies(drawn)))
            rules.append({rule.column, rule.name, rule.curve});
    }
    m_curves.setCurves(PlotCurves::RuleOfThumbCurve, rules);
}

void ReferenceCurves::setNote(const QString &note)
{
    if (m_note == note)
        return;
    m_note = note;
    emit noteChanged();
}
