#include "parameterrules.h"

#include "rulesupport.h"
#include "shieldingfield.h"

#include <methodcatalogue.h>

#include <QCoreApplication>
#include <cmath>

// The rules of the numbered choices (method, unit, kind, field) and of the
// power balance's own parameters.

namespace rules
{

const double maximumAntennas = 1e4;

const char *methodIndex(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    if (shielding::findMethod(value.toInt()))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет метода с таким номером");
}

const char *frequencyUnit(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int unit = value.toInt();
    if (unit >= 0 && unit <= 2)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет единицы частоты с таким номером");
}

const char *enclosureKind(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int kind = value.toInt();
    if (kind >= shielding::SingleAperture && kind <= shielding::Cylinder)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет вида корпуса с таким номером");
}

const char *shieldingField(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int field = value.toInt();
    if (field >= int(ShieldingField::Electric) && field <= int(ShieldingField::Both))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет поля с таким номером");
}

const char *apertureLayout(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int layout = value.toInt();
    if (layout >= 0 && layout <= 3)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет вида апертур с таким номером");
}

const char *permeability(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    if (positive(value.toDouble()))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Проницаемость должна быть положительным числом");
}

const char *absorberArea(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double area = value.toDouble();
    if (std::isfinite(area) && area >= 0.0)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Площадь должна быть неотрицательным числом");
}

const char *absorptionEfficiency(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double efficiency = value.toDouble();
    if (efficiency >= 0.0 && efficiency <= 1.0)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Эффективность поглощения должна быть от 0 до 1");
}

const char *antennaCount(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double count = value.toDouble();
    if (count == 0.0 || (wholePositive(count) && count <= maximumAntennas))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Антенн должно быть целое число от 0 до 10 000");
}

const char *illumination(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int kind = value.toInt();
    if (kind == 0 || kind == 1)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет вида облучения с таким номером");
}

} // namespace rules
