#pragma once

#include <QtDataVisualization/QValue3DAxisFormatter>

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
