#include "hzformatter.h"

#include <QCoreApplication>

namespace
{

QString shortNumber(qreal value)
{
    return QString::number(value, 'g', 6);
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
