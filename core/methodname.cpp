#include "methodname.h"

#include <QCoreApplication>

QString methodDisplayName(const shielding::MethodInfo &method)
{
    // The one name with words besides the authors': Nie's single-aperture
    // model read from waveguide diagrams, beside their aperture array.
    if (method.index == shielding::NieWaveguide)
        return QCoreApplication::translate("MethodName", "Nie et al. (волноводные диаграммы)");
    return QString::fromUtf8(method.displayName);
}
