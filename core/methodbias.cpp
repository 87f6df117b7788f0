#include "methodbias.h"
#include "methodname.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace
{

// Adds one case's band to the method's: the spread of the means, and the
// sum of |difference| over the points (divided by the points at the end).
void add(BandRange &total, const BandBias &band)
{
    if (band.points == 0)
        return;
    total.lowest = total.cases == 0 ? band.mean : std::min(total.lowest, band.mean);
    total.highest = total.cases == 0 ? band.mean : std::max(total.highest, band.mean);
    total.meanAbs += band.meanAbs * band.points;
    total.points += band.points;
    ++total.cases;
}

void takeMean(BandRange &band)
{
    if (band.points > 0)
        band.meanAbs /= band.points;
}

bool sameMode(const BiasCase &c, shielding::MethodIndex method, int modeM, int modeN)
{
    return !takesChosenMode(method) || (c.modeM == modeM && c.modeN == modeN);
}

QString signedNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(value, 'f', decimals);
    return value > 0.0 && text != locale.toString(0.0, 'f', decimals) ? "+" + text : text;
}

// "от −10,3 до +4,9 дБ (|Δ| 5,3 дБ)", or a dash where the band was not reached.
QString bandText(const BandRange &band)
{
    if (band.cases == 0)
        return QStringLiteral("—");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("MethodBias", "от %1 до %2 дБ (|Δ| %3 дБ)")
        .arg(signedNumber(band.lowest, 1), signedNumber(band.highest, 1),
             locale.toString(band.meanAbs, 'f', 1));
}

QString modeName(int m, int n)
{
    return QStringLiteral("TE%1%2").arg(m).arg(n);
}

} // namespace

bool takesChosenMode(shielding::MethodIndex method)
{
    const shielding::MethodInfo *info = shielding::findMethod(method);
    return info && info->assumptions.modes == shielding::ModelAssumptions::ChosenMode;
}

MethodBias methodBias(shielding::MethodIndex method, int modeM, int modeN)
{
    MethodBias bias;
    QSet<QString> enclosures;
    for (const BiasCase &c : measuredBiasCases()) {
        if (c.method != method || !sameMode(c, method, modeM, modeN))
            continue;
        enclosures.insert(QString::fromLatin1(c.enclosure));
        add(bias.below, c.below);
        add(bias.around, c.around);
        add(bias.above, c.above);
        bias.resonanceShift += (c.methodResonance - c.fullwaveResonance) / c.fullwaveResonance;
        ++bias.cases;
    }
    bias.enclosures = enclosures.size();
    takeMean(bias.below);
    takeMean(bias.around);
    takeMean(bias.above);
    if (bias.cases > 0)
        bias.resonanceShift /= bias.cases;
    return bias;
}

bool trendsOnly(const MethodBias &bias)
{
    for (const BandRange *band : {&bias.below, &bias.around, &bias.above})
        if (band->cases > 0 && band->meanAbs >= trendOnlyBias)
            return true;
    return false;
}

QString methodBiasLine(shielding::MethodIndex method, int modeM, int modeN)
{
    const bool chosenMode = takesChosenMode(method);
    const MethodBias bias = methodBias(method, modeM, modeN);
    if (bias.enclosures == 0 && chosenMode && methodBias(method, 3, 2).enclosures > 0) {
        QStringList measured;
        for (const MeasuredMode &mode : measuredModes)
            measured << modeName(mode.m, mode.n);
        return QCoreApplication::translate("MethodBias", "при моде %1 с полноволновым расчётом не "
                                                         "сравнивался (сравнивался при %2)")
            .arg(modeName(modeM, modeN), measured.join(QStringLiteral(", ")));
    }
    if (bias.enclosures == 0)
        return QCoreApplication::translate(
            "MethodBias", "с полноволновым расчётом не сравнивался: корпус этого метода им не "
                          "моделируется");
    QString line =
        QCoreApplication::translate("MethodBias",
                                    "против полноволнового расчёта (случаев: %n, эталонных "
                                    "корпусов: %1): ниже первого резонанса %2, около него %3, "
                                    "выше %4; первый резонанс %5 %",
                                    nullptr, bias.cases)
            .arg(bias.enclosures)
            .arg(bandText(bias.below), bandText(bias.around), bandText(bias.above),
                 signedNumber(100.0 * bias.resonanceShift, 0));
    if (chosenMode)
        line = QCoreApplication::translate("MethodBias", "при моде %1 %2")
                   .arg(modeName(modeM, modeN), line);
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
        .arg(methodDisplayName(*method),
             methodBiasLine(method->index, measuredModeOrder(request.params.mVal),
                            measuredModeOrder(request.params.nVal)));
}

int measuredModeOrder(double value)
{
    return std::trunc(value) == value && std::abs(value) < 1e6 ? int(value) : -1;
}
