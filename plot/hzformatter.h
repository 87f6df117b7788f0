#pragma once

#include <QPoint>
#include <QtDataVisualization/QValue3DAxisFormatter>

namespace QtDataVisualization
{
class QSurfaceDataProxy;
}

// Labels of the frequency axis of the 3D surface: short numbers with a
// power-of-ten multiplier ("2,5×10³") and the decimal separator of the chosen
// language, on grid lines at round frequencies (steps of 1, 2, 2.5 or 5 times
// a power of ten, about as many as the axis has segments).
class HZformatter : public QtDataVisualization::QValue3DAxisFormatter
{
    Q_OBJECT
    Q_PROPERTY(QString selectedLocale READ selectedLocale WRITE setSelectedLocale NOTIFY
                   selectedLocaleChanged)

public:
    explicit HZformatter(QObject *parent = nullptr);
    ~HZformatter() override;

    QString selectedLocale() const { return m_selectedLocale; }

    // The exact values of the surface's point at `point` (row, column) of
    // `proxy`, whose rows are values of `axisName` (empty: observation
    // points), in the chosen locale (pickedPointText); empty for no point.
    Q_INVOKABLE QString pointText(QtDataVisualization::QSurfaceDataProxy *proxy,
                                  const QPoint &point, const QString &axisName) const;

public slots:
    void setSelectedLocale(const QString &locale);

signals:
    void selectedLocaleChanged(const QString &locale);

protected:
    QtDataVisualization::QValue3DAxisFormatter *createNewInstance() const override;
    void recalculate() override;
    QString stringForValue(qreal value, const QString &format) const override;
    void populateCopy(QtDataVisualization::QValue3DAxisFormatter &copy) const override;

private:
    QString m_selectedLocale;
};
