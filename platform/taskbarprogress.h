#pragma once

#include <QObject>

// The calculation progress on the program's launcher entry, declared in QML
// like the Windows task-bar progress: bind value, range and visibility, and
// the desktop shell follows.  Without a session bus it stays silent.
class TaskbarProgress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit TaskbarProgress(QObject *parent = nullptr);
    // Leaving no stale bar on the launcher once the page that showed it is gone.
    ~TaskbarProgress() override;

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    bool isVisible() const { return m_visible; }

    // The position of value within the range, clamped to 0..1; 0 for an
    // empty range.
    double fraction() const;

public slots:
    void setValue(double value);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setVisible(bool visible);

signals:
    void valueChanged(double value);
    void minimumChanged(double minimum);
    void maximumChanged(double maximum);
    void visibleChanged(bool visible);

private:
    void schedulePublish();
    void publish();

    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    bool m_visible = false;

    bool m_publishScheduled = false;
    double m_publishedFraction = 0.0;
    bool m_publishedVisible = false;
};
