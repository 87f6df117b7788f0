#include "methodtrust.h"

#include <methodbias.h>

namespace
{

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

QString bandColumns(const BandRange &band)
{
    if (band.cases == 0)
        return QStringLiteral("nan nan nan 0");
    return QStringLiteral("%1 %2 %3 %4")
        .arg(number(band.lowest), number(band.highest), number(band.meanAbs))
        .arg(band.cases);
}

} // namespace

QStringList trustLines(const SweepRequest &request)
{
    const shielding::MethodInfo *chosen = shielding::findMethod(request.params.funcVal);
    const shielding::EnclosureKind kind = chosen ? chosen->kind : shielding::NoKind;
    const int m = measuredModeOrder(request.params.mVal);
    const int n = measuredModeOrder(request.params.nVal);
    QStringList lines{QStringLiteral(
        "method mode enclosures cases below_lowest below_highest below_mean_abs below_cases "
        "around_lowest around_highest around_mean_abs around_cases above_lowest above_highest "
        "above_mean_abs above_cases")};
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind != kind)
            continue;
        const MethodBias bias = methodBias(method.index, m, n);
        const QString mode =
            takesChosenMode(method.index)
                ? QStringLiteral("TE%1%2").arg(request.params.mVal).arg(request.params.nVal)
                : QStringLiteral("-");
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(QString::fromLatin1(method.commandLineName), mode)
                     .arg(bias.enclosures)
                     .arg(bias.cases)
                     .arg(bandColumns(bias.below), bandColumns(bias.around),
                          bandColumns(bias.above));
    }
    return lines;
}

QString comparisonBiasLine(shielding::MethodIndex method, const SweepRequest &request)
{
    return QStringLiteral("%1: %2").arg(
        QString::fromLatin1(shielding::findMethod(method)->commandLineName),
        methodBiasLine(method, measuredModeOrder(request.params.mVal),
                       measuredModeOrder(request.params.nVal)));
}
