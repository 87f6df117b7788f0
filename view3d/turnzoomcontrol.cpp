#include "turnzoomcontrol.h"

#include <QtMath>

namespace
{

constexpr qreal pixelsPerRadian = 70;
constexpr qreal angleDeltaPerNotch = 120;
constexpr qreal zoomPerNotch = 1.0 / 8;

} // namespace

TurnZoomControl::TurnZoomControl(QObject *parent) : QObject(parent) {}

QMatrix4x4 TurnZoomControl::turn() const
{
    QMatrix4x4 matrix;
    matrix.rotate(float(qRadiansToDegrees(m_rotationX)), 1, 0, 0);
    matrix.rotate(float(qRadiansToDegrees(m_rotationY)), 0, 1, 0);
    return matrix;
}

void TurnZoomControl::setBaseFieldOfView(qreal degrees)
{
    if (m_baseFieldOfView == degrees)
        return;
    m_baseFieldOfView = degrees;
    emit zoomed();
}

qreal TurnZoomControl::fieldOfView() const
{
    const qreal halfBase = qDegreesToRadians(m_baseFieldOfView) / 2;
    return qRadiansToDegrees(2 * qAtan(qTan(halfBase) / m_zoom));
}

void TurnZoomControl::press()
{
    if (m_pressed)
        return;
    m_pressed = true;
    emit pressedChanged();
}

void TurnZoomControl::release()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    emit pressedChanged();
}

void TurnZoomControl::move(int x, int y)
{
    const int dx = x - m_lastX;
    const int dy = y - m_lastY;
    m_lastX = x;
    m_lastY = y;
    if (!m_pressed || (dx == 0 && dy == 0))
        return;
    m_rotationY += dx / pixelsPerRadian;
    m_rotationX += dy / pixelsPerRadian;
    emit turned();
}

void TurnZoomControl::wheel(int angleDeltaY)
{
    if (angleDeltaY == 0)
        return;
    m_zoom += angleDeltaY / angleDeltaPerNotch * zoomPerNotch;
    emit zoomed();
}

void TurnZoomControl::reset()
{
    const bool wasTurned = m_rotationX != 0 || m_rotationY != 0;
    const bool wasZoomed = m_zoom != 1;
    m_rotationX = 0;
    m_rotationY = 0;
    m_zoom = 1;
    if (wasTurned)
        emit turned();
    if (wasZoomed)
        emit zoomed();
}
