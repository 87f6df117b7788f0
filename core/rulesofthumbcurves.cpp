#include "rulesofthumbcurves.h"

#include "parametertable.h"

#include <methodcatalogue.h>
#include <rulesofthumb.h>

#include <QCoreApplication>
#include <algorithm>

namespace
{

bool methodReads(const SweepRequest &request, const char *name)
{
    const ParameterRow *row = findParameter(QLatin1String(name));
    const int method = request.params.funcVal;
    return row && method >= 0 && method < 32 && (row->usage.methods & (1u << method));
}

} // namespace

QVector<RuleOfThumbCurve> ruleOfThumbCurves(const SweepRequest &request,
                                            const QVector<double> &frequencies)
{
    using namespace shielding;
    const MethodInfo *method = findMethod(request.params.funcVal);
    if (request.fileBool || !method)
        return {};
    const MethodParameters &p = request.params;
    const bool round = method->kind == Cylinder;
    // The aperture's largest size: the round hole's diameter, or the larger
    // of the sides the method reads.
    double size = round ? 2.0 * p.apVal : p.wVal;
    if (!round && methodReads(request, "lVal"))
        size = std::max(size, p.lVal);
    const double depth = round ? roundDepthGain(p.tVal, size) : rectangularDepthGain(p.tVal, size);
    const double cutOff = round ? roundHoleCutOff(size) : halfWaveFrequency(size);

    RuleOfThumbCurve one{QStringLiteral("ott_slot_db"),
                         QCoreApplication::translate("RulesOfThumb", "Отт: одна апертура"),
                         {}};
    for (double f : frequencies) {
        one.curve.frequencies.append(f);
        // Below the cut-off the wall's depth adds the guide's attenuation.
        one.curve.values.append(slotRuleSE(f, size) + (f < cutOff ? depth : 0.0));
    }
    QVector<RuleOfThumbCurve> curves{one};
    if (method->kind != ApertureArray)
        return curves;

    const double inLine = std::max(p.mapVal, p.napVal);
    const double all = p.mapVal * p.napVal;
    RuleOfThumbCurve line{QStringLiteral("ott_line_db"),
                          QCoreApplication::translate("RulesOfThumb", "Отт: %1 в ряд").arg(inLine),
                          one.curve};
    RuleOfThumbCurve array{
        QStringLiteral("white_array_db"),
        QCoreApplication::translate("RulesOfThumb", "Уайт: %1 отверстий").arg(all), one.curve};
    for (double &se : line.curve.values)
        se = std::max(0.0, se + holesInLineChange(inLine));
    for (double &se : array.curve.values)
        se = std::max(0.0, se + holeArrayChange(all));
    curves << line << array;
    return curves;
}
