#pragma once

#include <QString>
#include <QtDataVisualization/QValue3DAxisFormatter>

// Labels of an axis of the 3D surface at round values (roundTicks), in the
// notation of the chosen language ("0,15" in Russian and French, "0.15" in
// English), read in a unit the subclass may choose for the range.
class RoundTicksFormatter : public QtDataVisualization::QValue3DAxisFormatter
{
    Q_OBJECT
    Q_PROPERTY(QString selectedLocale READ selectedLocale WRITE setSelectedLocale NOTIFY
                   selectedLocaleChanged)

public:
    explicit RoundTicksFormatter(QObject *parent = nullptr);
    ~RoundTicksFormatter() override;

    QString selectedLocale() const { return m_selectedLocale; }

    // Ticks labelled on an axis of the surface: enough to read it, few
    // enough that their labels stay apart.
    static constexpr int leastTicks = 4;

public slots:
    void setSelectedLocale(const QString &locale);

signals:
    void selectedLocaleChanged(const QString &locale);

protected:
    // How many of the axis' values one unit of its labels holds.
    virtual double unitOf(double low, double high) const;

    QtDataVisualization::QValue3DAxisFormatter *createNewInstance() const override;
    void recalculate() override;

private:
    QString m_selectedLocale;
};
