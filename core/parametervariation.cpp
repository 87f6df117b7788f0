#include "parametervariation.h"

#include "parameterrules.h"
#include "parametertable.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace
{

// These lay out the sweep's grid itself: varying them would change the
// frequency axis or the observation points under the second axis.
bool laysOutTheSweep(const QString &name)
{
    static const QSet<QString> axes = {QStringLiteral("fMinVal"), QStringLiteral("fMaxVal"),
                                       QStringLiteral("nPointsVal"), QStringLiteral("pstepVal")};
    return axes.contains(name);
}

QStringList problemTexts(const SweepRequest &request)
{
    QStringList texts;
    for (const ParameterProblem &problem : parameterProblems(request))
        texts.append(problem.parameter + QStringLiteral(": ") + problem.message);
    return texts;
}

} // namespace

SweepRequest withValue(const SweepRequest &request, const ParameterRow &row, double value)
{
    SweepRequest one = request;
    one.varied = VariedParameter();
    row.write(one, QVariant(value));
    return one;
}

QString variationProblem(const SweepRequest &request, const QString &name)
{
    const ParameterRow *row = findParameter(name);
    if (!row)
        return QCoreApplication::translate("ParameterVariation", "Нет параметра «%1»").arg(name);
    if (row->type != QMetaType::Double)
        return QCoreApplication::translate("ParameterVariation", "«%1» — не числовой параметр")
            .arg(name);
    if (laysOutTheSweep(name))
        return QCoreApplication::translate(
                   "ParameterVariation",
                   "«%1» задаёт оси самого расчёта и не может быть второй осью")
            .arg(name);
    if (request.fileBool)
        return QCoreApplication::translate("ParameterVariation",
                                           "Расчёт по файлу данных не читает параметров метода");
    const int method = request.params.funcVal;
    const bool read = method >= 0 && method < 32 && (row->usage.methods & (1u << method));
    if (!read)
        return QCoreApplication::translate("ParameterVariation",
                                           "Выбранный метод не читает параметр «%1»")
            .arg(name);
    return QString();
}

VariationCheck checkVariation(const SweepRequest &request)
{
    VariationCheck check;
    const ParameterRow *row = findParameter(request.varied.name);
    if (!row)
        return check;
    // A reason counts as common while every value so far has had it.
    QStringList common;
    bool first = true;
    for (double value : request.varied.values) {
        // The varied list stays in the request checked, so that the point
        // bound counts frequencies x values.
        SweepRequest checked = withValue(request, *row, value);
        checked.varied = request.varied;
        const QStringList problems = problemTexts(checked);
        if (first)
            common = problems;
        else
            common.erase(std::remove_if(
                             common.begin(), common.end(),
                             [&problems](const QString &text) { return !problems.contains(text); }),
                         common.end());
        first = false;
        if (problems.isEmpty())
            check.accepted.append(value);
        else
            check.refused.append({value, problems.join(QStringLiteral("; "))});
    }
    check.commonReasons = common.join(QStringLiteral("; "));
    return check;
}
