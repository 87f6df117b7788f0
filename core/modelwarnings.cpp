#include "modelwarnings.h"

#include <methodcatalogue.h>
#include <validity.h>

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace
{

using shielding::Assumption;
using shielding::ValidityWarning;

// The interface's decimal separator, no group separators.
QString number(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString megahertz(double hertz)
{
    return number(hertz / 1e6, 0);
}

// One decimal from a millimetre up, two significant digits below it, so
// that a limit of 7 micrometres reads 0.0070 mm and not 0.0 mm.
QString millimetres(double metres)
{
    const double mm = metres * 1e3;
    if (!(std::fabs(mm) < 1.0) || mm == 0.0)
        return number(mm, 1);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(mm, 'g', 2);
}

QString rectangularMode(const ValidityWarning &w)
{
    return QStringLiteral("TE%1%2").arg(w.modeM).arg(w.modeN);
}

QString messageOf(const ValidityWarning &w, const shielding::ModelAssumptions &model)
{
    const bool round = model.modes == shielding::ModelAssumptions::CircularFundamentalMode;
    const QString mode = round ? QStringLiteral("%1%2").arg(w.modeN ? "TM1" : "TE1").arg(w.modeM)
                               : rectangularMode(w);
    switch (w.assumption) {
    case Assumption::ModesKept:
        return QCoreApplication::translate(
                   "ModelWarnings",
                   "Выше %1 МГц в корпусе распространяется мода %2, которой нет в модели")
            .arg(megahertz(w.limit), mode);
    case Assumption::ApertureShorterThanWavelength:
        return QCoreApplication::translate("ModelWarnings",
                                           "Выше %1 МГц апертура длиннее длины волны")
            .arg(megahertz(w.limit));
    case Assumption::ThinWall:
        return QCoreApplication::translate(
                   "ModelWarnings",
                   "Стенка толще %1 мм: модель считает её тонкой рядом с апертурой")
            .arg(millimetres(w.limit));
    case Assumption::ObservationAwayFromAperture:
        return QCoreApplication::translate(
                   "ModelWarnings",
                   "Точка наблюдения ближе %1 мм к апертуре: мода %2, которой нет в модели, "
                   "там ещё заметна")
            .arg(millimetres(w.limit), mode);
    case Assumption::PitchBelowHalfWavelength:
        return QCoreApplication::translate("ModelWarnings",
                                           "Выше %1 МГц шаг решётки больше половины длины волны")
            .arg(megahertz(w.limit));
    }
    return QString();
}

} // namespace

QVector<ModelWarning> modelWarnings(const SweepRequest &request)
{
    QVector<ModelWarning> warnings;
    const shielding::MethodInfo *method = shielding::findMethod(request.params.funcVal);
    if (request.fileBool || !method)
        return warnings;
    for (const ValidityWarning &w :
         shielding::validityWarnings(method->assumptions, request.params)) {
        const bool whole = w.assumption == Assumption::ThinWall ||
                           w.assumption == Assumption::ObservationAwayFromAperture;
        warnings.append({messageOf(w, method->assumptions), w.fromHz, w.toHz, whole});
    }
    return warnings;
}
