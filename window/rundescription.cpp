#include "rundescription.h"

#include "methodname.h"
#include "observationpositions.h"
#include "parametertable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace
{

// Four significant digits, without a group separator ("1000", not "1 000").
QString number(QLocale locale, double value)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 4);
}

QString count(const QLocale &locale, double value)
{
    return locale.toString(qlonglong(std::llround(value)));
}

// The enclosure's parameters on the geometry page of the request's kind
// that its method reads, but the varied one (its range is told with the
// sweep): lengths in millimetres, counts whole.
QString geometry(const SweepRequest &request, const QLocale &locale)
{
    const unsigned kindBit = 1u << request.selType;
    const unsigned methodBit = 1u << request.params.funcVal;
    QStringList parts;
    for (const ParameterRow &row : parameterTable()) {
        const bool read = request.fileBool ? row.usage.fileMode : (row.usage.methods & methodBit);
        if (!(row.usage.kinds & kindBit) || !read || request.varied.name == row.name)
            continue;
        const QString name = QString::fromLatin1(row.name).chopped(3); // "aVal" -> "a"
        const double value = row.read(request).toDouble();
        if (std::strcmp(row.unit, "m") == 0)
            parts.append(QCoreApplication::translate("RunDescription", "%1 = %2 мм")
                             .arg(name, number(locale, value * 1e3)));
        else
            parts.append(QStringLiteral("%1 = %2").arg(name, count(locale, value)));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString describeSweep(const SweepRequest &request, const QLocale &locale)
{
    const shielding::MethodParameters &p = request.params;
    QString producer;
    if (request.fileBool) {
        producer = QCoreApplication::translate("RunDescription", "Файл данных «%1»")
                       .arg(QFileInfo(request.file).fileName());
    } else {
        const shielding::MethodInfo *method = shielding::findMethod(p.funcVal);
        producer = method ? methodDisplayName(*method) : QString::number(p.funcVal);
    }
    const QString positions = count(locale, double(positionCount(request)));
    QString sweep =
        request.fileBool
            ? QCoreApplication::translate("RunDescription", "%1 точек наблюдения").arg(positions)
            : QCoreApplication::translate("RunDescription", "%1–%2 МГц, %3 × %4 точек")
                  .arg(number(locale, p.fMinVal / 1e6), number(locale, p.fMaxVal / 1e6),
                       count(locale, p.nPointsVal), positions);
    const QVector<double> &values = request.varied.values;
    if (request.varied.active() && !request.fileBool && !values.isEmpty())
        sweep =
            QCoreApplication::translate("RunDescription",
                                        "%1–%2 МГц, %3 точек × %4 значений %5 (%6 … %7)")
                .arg(number(locale, p.fMinVal / 1e6), number(locale, p.fMaxVal / 1e6),
                     count(locale, p.nPointsVal), count(locale, values.size()), request.varied.name,
                     number(locale, values.first()), number(locale, values.last()));
    QStringList parts{producer};
    const QString enclosure = geometry(request, locale);
    if (!enclosure.isEmpty())
        parts.append(enclosure);
    parts.append(sweep);
    return parts.join(QStringLiteral(" · "));
}

QString describeSource(const PointsSource &source, const QLocale &locale)
{
    switch (source.kind) {
    case PointsSource::Nothing:
        return QString();
    case PointsSource::Sweep:
        return describeSweep(source.request, locale);
    case PointsSource::ResultFile:
        return QCoreApplication::translate("RunDescription", "Файл результатов «%1»")
            .arg(QFileInfo(source.file).fileName());
    case PointsSource::Difference:
        return QCoreApplication::translate("RunDescription", "Разность снимков 1 и 2");
    }
    return QString();
}
