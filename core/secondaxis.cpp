#include "secondaxis.h"

#include "numbertext.h"
#include "parametertable.h"
#include "parametervariation.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace
{

// The table's SI units as the interface writes them.
QString unitText(const QString &unit)
{
    if (unit == QLatin1String("m"))
        return QCoreApplication::translate("SecondAxis", "м");
    if (unit == QLatin1String("S/m"))
        return QCoreApplication::translate("SecondAxis", "См/м");
    if (unit == QLatin1String("Hz"))
        return QCoreApplication::translate("SecondAxis", "Гц");
    return unit;
}

} // namespace

QString secondAxisTitle(const QString &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("SecondAxis", "Точка наблюдения, м");
    const ParameterRow *row = findParameter(name);
    const QString unit = row ? unitText(QLatin1String(row->unit)) : QString();
    return unit.isEmpty() ? name : QStringLiteral("%1, %2").arg(name, unit);
}

QString secondAxisValueText(const QString &name, double value, const QLocale &locale)
{
    const ParameterRow *row = name.isEmpty() ? nullptr : findParameter(name);
    const QString unit = row ? QLatin1String(row->unit) : QStringLiteral("m");
    if (unit == QLatin1String("m"))
        return QCoreApplication::translate("SecondAxis", "%1 мм")
            .arg(decimalText(1000 * value, 4, locale));
    const QString text = QStringLiteral("%1 = %2").arg(name, decimalText(value, 4, locale));
    return unit.isEmpty() ? text : QStringLiteral("%1 %2").arg(text, unitText(unit));
}

QString secondAxisNamedValue(const QString &name, double value, const QLocale &locale)
{
    const ParameterRow *row = findParameter(name);
    const QString text = secondAxisValueText(name, value, locale);
    // Only lengths are written without their name.
    return row && QLatin1String(row->unit) == QLatin1String("m")
               ? QStringLiteral("%1 = %2").arg(name, text)
               : text;
}

QStringList variableParameters(const SweepRequest &request)
{
    QStringList names;
    for (const ParameterRow &row : parameterTable()) {
        const QString name = QLatin1String(row.name);
        if (variationProblem(request, name).isEmpty())
            names.append(name);
    }
    return names;
}
