#include "readouttext.h"

#include <numbertext.h>
#include <secondaxis.h>

#include <QCoreApplication>
#include <cmath>

namespace
{

// An SE that is not a number is no result: never shown as a value.
QString decibelText(double value, const QLocale &locale, int decimals = 1)
{
    if (std::isnan(value))
        return QCoreApplication::translate("CustomPlotItem", "не вычислена");
    return QCoreApplication::translate("CustomPlotItem", "%1 дБ")
        .arg(locale.toString(value, 'f', decimals));
}

// The pointer's x as the axis reads it: a frequency in the axis' unit, any
// other quantity as it is.
QString xText(double x, const Readout &readout, const QLocale &locale)
{
    return readout.plainAxis ? locale.toString(x, 'g', 4) : frequencyText(x, *readout.unit, locale);
}

} // namespace

QString frequencyText(double hertz, const FrequencyUnit &unit, const QLocale &locale)
{
    const double scaled = hertz / unit.hertz;
    // Three significant digits for a scaled value from 1 to 999.
    const double size = std::fabs(scaled);
    const int decimals = size < 10 ? 2 : size < 100 ? 1 : 0;
    return QStringLiteral("%1 %2").arg(locale.toString(scaled, 'f', decimals),
                                       unit.translatedName());
}

QString pickedPointText(double hertz, double second, double decibels, const QString &axisName,
                        const QLocale &locale)
{
    const FrequencyUnit &unit = frequencyUnit(hertz);
    const QString frequency = QStringLiteral("%1 %2").arg(
        decimalText(hertz / unit.hertz, 4, locale), unit.translatedName());
    return QCoreApplication::translate("CustomPlotItem", "%1 · %2 · %3")
        .arg(frequency, secondAxisValueText(axisName, second, locale),
             decibelText(decibels, locale, 2));
}

QString readoutText(const Readout &readout, const QLocale &locale)
{
    if (!readout.inside)
        return QString();
    QStringList lines;
    lines.append(
        QCoreApplication::translate("CustomPlotItem", "Курсор: %1, %2")
            .arg(xText(readout.frequency, readout, locale), decibelText(readout.value, locale)));
    for (const CurveReading &reading : readout.nearest) {
        lines.append(QCoreApplication::translate("CustomPlotItem", "%1: %2 на %3")
                         .arg(reading.label, decibelText(reading.value, locale),
                              xText(reading.frequency, readout, locale)));
    }
    return lines.join(QLatin1Char('\n'));
}
