#include "methodbias.h"
#include "methodname.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace
{

// Adds one case's band to the method's: the means are summed here and
// divided by the count at the end.
void add(BandBias &total, const BandBias &band)
{
    if (band.points == 0)
        return;
    total.mean += band.mean;
    if (total.points == 0 || std::abs(band.worst) > std::abs(total.worst))
        total.worst = band.worst;
    ++total.points; // counts cases until the mean is taken
}

void takeMean(BandBias &band)
{
    if (band.points > 0)
        band.mean /= band.points;
}

QString signedNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(value, 'f', decimals);
    return value > 0.0 && text != locale.toString(0.0, 'f', decimals) ? "+" + text : text;
}

QString bandText(const BandBias &band)
{
    return band.points > 0 ? signedNumber(band.mean, 1) : QStringLiteral("—");
}

} // namespace

MethodBias methodBias(shielding::MethodIndex method)
{
    MethodBias bias;
    QSet<QString> enclosures;
    int resonances = 0;
    for (const BiasCase &c : measuredBiasCases()) {
        if (c.method != method)
            continue;
        enclosures.insert(QString::fromLatin1(c.enclosure));
        add(bias.below, c.below);
        add(bias.around, c.around);
        add(bias.above, c.above);
        bias.resonanceShift += (c.methodResonance - c.fullwaveResonance) / c.fullwaveResonance;
        ++resonances;
    }
    bias.enclosures = enclosures.size();
    takeMean(bias.below);
    takeMean(bias.around);
    takeMean(bias.above);
    if (resonances > 0)
        bias.resonanceShift /= resonances;
    return bias;
}

bool trendsOnly(const MethodBias &bias)
{
    for (const BandBias *band : {&bias.below, &bias.around, &bias.above})
        if (band->points > 0 && std::abs(band->mean) >= trendOnlyBias)
            return true;
    return false;
}

QString methodBiasLine(shielding::MethodIndex method)
{
    const MethodBias bias = methodBias(method);
    if (bias.enclosures == 0)
        return QCoreApplication::translate(
            "MethodBias", "с полноволновым расчётом не сравнивался: корпус этого метода им не "
                          "моделируется");
    QString line =
        QCoreApplication::translate("MethodBias",
                                    "против полноволнового расчёта на %n эталонных корпусах: "
                                    "ниже первого резонанса %1 дБ, около него %2 дБ, выше %3 "
                                    "дБ; первый резонанс %4 %",
                                    nullptr, bias.enclosures)
            .arg(bandText(bias.below), bandText(bias.around), bandText(bias.above),
                 signedNumber(100.0 * bias.resonanceShift, 0));
    if (trendsOnly(bias))
        line += QCoreApplication::translate("MethodBias",
                                            " — для сравнения вариантов, а не для абсолютной ЭЭ");
    return line;
}

QString requestBiasLine(const SweepRequest &request)
{
    const shielding::MethodInfo *method = shielding::findMethod(request.params.funcVal);
    if (request.fileBool || !method)
        return QString();
    // Named, as the command line names it: the line stands alone on the
    // results page, away from the method's choice.
    return QCoreApplication::translate("MethodBias", "%1: %2")
        .arg(methodDisplayName(*method), methodBiasLine(method->index));
}
