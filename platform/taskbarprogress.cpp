#include "taskbarprogress.h"

#include "launcherentry.h"

#include <QtGlobal>
#include <cmath>

namespace
{

// A launcher bar is a few dozen pixels wide: finer steps only flood the bus
// during a sweep that reports every point.
double launcherStep(double fraction)
{
    return std::round(fraction * 1000.0) / 1000.0;
}

} // namespace

TaskbarProgress::TaskbarProgress(QObject *parent) : QObject(parent) {}

TaskbarProgress::~TaskbarProgress()
{
    if (m_publishedVisible)
        launcherentry::publishProgress(QDBusConnection::sessionBus(), m_publishedFraction, false);
}

double TaskbarProgress::fraction() const
{
    const double span = m_maximum - m_minimum;
    if (!(span > 0.0))
        return 0.0;
    return qBound(0.0, (m_value - m_minimum) / span, 1.0);
}

void TaskbarProgress::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(value);
    schedulePublish();
}

void TaskbarProgress::setMinimum(double minimum)
{
    if (minimum == m_minimum)
        return;
    m_minimum = minimum;
    emit minimumChanged(minimum);
    schedulePublish();
}

void TaskbarProgress::setMaximum(double maximum)
{
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    emit maximumChanged(maximum);
    schedulePublish();
}

void TaskbarProgress::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
    schedulePublish();
}

// Property changes of one event-loop turn (a QML declaration, a burst of
// queued progress reports) go out as one update.
void TaskbarProgress::schedulePublish()
{
    if (m_publishScheduled)
        return;
    m_publishScheduled = true;
    QMetaObject::invokeMethod(this, &TaskbarProgress::publish, Qt::QueuedConnection);
}

void TaskbarProgress::publish()
{
    m_publishScheduled = false;
    const double shown = launcherStep(fraction());
    if (shown == m_publishedFraction && m_visible == m_publishedVisible)
        return;
    if (launcherentry::publishProgress(QDBusConnection::sessionBus(), shown, m_visible)) {
        m_publishedFraction = shown;
        m_publishedVisible = m_visible;
    }
}
