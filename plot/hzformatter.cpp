#include "hzformatter.h"

#include "frequencyunit.h"
#include "readouttext.h"

#include <QCoreApplication>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <qcustomplot.h>

namespace
{

QString shortNumber(qreal value)
{
    return QString::number(value, 'g', 6);
}

const FrequencyUnit &unitFor(double low, double high)
{
    return frequencyAxisUnit(QCPRange(low, high), false);
}

} // namespace

HZformatter::HZformatter(QObject *parent) : RoundTicksFormatter(parent) {}

HZformatter::~HZformatter() = default;

QString HZformatter::axisTitle(double low, double high) const
{
    return unitFor(low, high).translatedAxisTitle();
}

double HZformatter::unitOf(double low, double high) const
{
    return unitFor(low, high).hertz;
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
                           QLocale(selectedLocale()));
}

QtDataVisualization::QValue3DAxisFormatter *HZformatter::createNewInstance() const
{
    return new HZformatter();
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
    if (selectedLocale() != QLatin1String("en_US"))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}
