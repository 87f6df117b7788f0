#include "methodtrust.h"

#include <methodbias.h>

namespace
{

QString meanText(const BandBias &band)
{
    return band.points > 0 ? QString::number(band.mean, 'f', 1) : QStringLiteral("nan");
}

} // namespace

QString trustLines(shielding::EnclosureKind kind)
{
    QString lines;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind != kind)
            continue;
        const MethodBias bias = methodBias(method.index);
        lines += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(QString::fromLatin1(method.commandLineName), meanText(bias.below),
                          meanText(bias.around), meanText(bias.above));
    }
    return lines;
}

QString comparisonBiasLine(shielding::MethodIndex method)
{
    return QStringLiteral("%1: %2").arg(
        QString::fromLatin1(shielding::findMethod(method)->commandLineName),
        methodBiasLine(method));
}
