#include "hzformatter.h"

#include "readouttext.h"

#include <QCoreApplication>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <cmath>

namespace
{

QString shortNumber(qreal value)
{
    return QString::number(value, 'g', 6);
}

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least
// `wanted`.
double roundStep(double wanted)
{
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double mantissa : {1.0, 2.0, 2.5, 5.0}) {
        if (mantissa * decade >= wanted * (1.0 - 1e-9))
            return mantissa * decade;
    }
    return 10.0 * decade;
}

} // namespace

HZformatter::HZformatter(QObject *parent) : QValue3DAxisFormatter(parent) {}

HZformatter::~HZformatter() = default;

void HZformatter::setSelectedLocale(const QString &locale)
{
    if (locale == m_selectedLocale)
        return;
    m_selectedLocale = locale;
    markDirty(true);
    emit selectedLocaleChanged(locale);
}

// The surface's x is the frequency, y the SE and z the position.
QString HZformatter::pointText(QtDataVisualization::QSurfaceDataProxy *proxy, const QPoint &point,
                               const QString &axisName) const
{
    if (!proxy || point.x() < 0 || point.y() < 0 || point.x() >= proxy->rowCount() ||
        point.y() >= proxy->columnCount())
        return QString();
    const QtDataVisualization::QSurfaceDataItem *item = proxy->itemAt(point);
    if (!item)
        return QString();
    return pickedPointText(double(item->x()), double(item->z()), double(item->y()), axisName,
                           QLocale(m_selectedLocale));
}

QtDataVisualization::QValue3DAxisFormatter *HZformatter::createNewInstance() const
{
    return new HZformatter();
}

void HZformatter::recalculate()
{
    const double low = axis()->min();
    const double high = axis()->max();
    const double span = high - low;
    if (!(span > 0.0) || !std::isfinite(span)) {
        QValue3DAxisFormatter::recalculate();
        return;
    }
    gridPositions().clear();
    subGridPositions().clear();
    labelPositions().clear();
    labelStrings().clear();
    const double step = roundStep(span / std::max(1, axis()->segmentCount()));
    // Ticks are counted from zero so that rounding never drifts them.
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    for (double k = first; k <= last; ++k) {
        const double value = k * step;
        const float position = float((value - low) / span);
        gridPositions().append(position);
        labelPositions().append(position);
        labelStrings().append(stringForValue(value, axis()->labelFormat()));
    }
}

// The threshold tests use the exact value; rounding to six digits comes after,
// so 999.9999 reads "1000" without a multiplier.  NaN passes no test.
QString HZformatter::stringForValue(qreal value, const QString &format) const
{
    Q_UNUSED(format)
    QString text = shortNumber(value);
    if (value >= 1e3)
        text = shortNumber(value / 1e3) + QCoreApplication::translate("QObject", "×10³");
    if (value >= 1e6)
        text = shortNumber(value / 1e6) + QCoreApplication::translate("QObject", "×10⁶");
    if (value >= 1e9)
        text = shortNumber(value / 1e9) + QCoreApplication::translate("QObject", "×10⁹");
    if (m_selectedLocale != QLatin1String("en_US"))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The copy serves the renderer's label positions only; the label texts come
// from this instance, so the locale is not carried over.
void HZformatter::populateCopy(QtDataVisualization::QValue3DAxisFormatter &copy) const
{
    QValue3DAxisFormatter::populateCopy(copy);
}
