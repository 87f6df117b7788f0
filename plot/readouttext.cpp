#include "readouttext.h"

#include <QCoreApplication>
#include <cmath>

namespace
{

QString decibelText(double value, const QLocale &locale)
{
    return QCoreApplication::translate("CustomPlotItem", "%1 дБ")
        .arg(locale.toString(value, 'f', 1));
}

} // namespace

QString frequencyText(double hertz, const QLocale &locale)
{
    struct Prefix {
        double scale;
        const char *unit;
    };
    static const Prefix prefixes[] = {
        {1e9, QT_TRANSLATE_NOOP("CustomPlotItem", "ГГц")},
        {1e6, QT_TRANSLATE_NOOP("CustomPlotItem", "МГц")},
        {1e3, QT_TRANSLATE_NOOP("CustomPlotItem", "кГц")},
        {1.0, QT_TRANSLATE_NOOP("CustomPlotItem", "Гц")},
    };
    const Prefix *chosen = &prefixes[3];
    for (const Prefix &prefix : prefixes) {
        if (std::fabs(hertz) >= prefix.scale) {
            chosen = &prefix;
            break;
        }
    }
    const double scaled = hertz / chosen->scale;
    // Three significant digits for a scaled value from 1 to 999.
    const double size = std::fabs(scaled);
    const int decimals = size < 10 ? 2 : size < 100 ? 1 : 0;
    return QStringLiteral("%1 %2").arg(locale.toString(scaled, 'f', decimals),
                                       QCoreApplication::translate("CustomPlotItem", chosen->unit));
}

QString readoutText(const Readout &readout, const QLocale &locale)
{
    if (!readout.inside)
        return QString();
    QStringList lines;
    lines.append(
        QCoreApplication::translate("CustomPlotItem", "Курсор: %1, %2")
            .arg(frequencyText(readout.frequency, locale), decibelText(readout.value, locale)));
    for (const CurveReading &reading : readout.nearest) {
        lines.append(QCoreApplication::translate("CustomPlotItem", "%1: %2 на %3")
                         .arg(reading.label, decibelText(reading.value, locale),
                              frequencyText(reading.frequency, locale)));
    }
    return lines.join(QLatin1Char('\n'));
}
