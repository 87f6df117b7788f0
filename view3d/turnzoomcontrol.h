// Turning the model by dragging and zooming the camera by the wheel.
#pragma once

#include <QMatrix4x4>
#include <QObject>

// Dragging 70 pixels turns the model one radian: horizontal motion about
// the vertical axis, vertical motion about the horizontal one.  Each wheel
// notch away from the user raises the zoom by 1/8; the zoom narrows the
// field of view as a camera zoom factor does.
class TurnZoomControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal rotationX READ rotationX NOTIFY turned)
    Q_PROPERTY(qreal rotationY READ rotationY NOTIFY turned)
    Q_PROPERTY(QMatrix4x4 turn READ turn NOTIFY turned)
    Q_PROPERTY(qreal zoom READ zoom NOTIFY zoomed)
    Q_PROPERTY(qreal baseFieldOfView READ baseFieldOfView WRITE setBaseFieldOfView NOTIFY zoomed)
    Q_PROPERTY(qreal fieldOfView READ fieldOfView NOTIFY zoomed)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    explicit TurnZoomControl(QObject *parent = nullptr);

    // Radians, applied about x first, then y (three.js "XYZ" order).
    qreal rotationX() const { return m_rotationX; }
    qreal rotationY() const { return m_rotationY; }
    QMatrix4x4 turn() const;

    qreal zoom() const { return m_zoom; }
    // Degrees, the vertical angle of view at zoom 1.
    qreal baseFieldOfView() const { return m_baseFieldOfView; }
    void setBaseFieldOfView(qreal degrees);
    qreal fieldOfView() const;

    bool pressed() const { return m_pressed; }

public slots:
    void press();
    void release();
    // The pointer moved to (x, y) pixels, with or without a button held.
    void move(int x, int y);
    // Wheel angle delta in eighths of a degree, 120 per notch.
    void wheel(int angleDeltaY);
    // Back to no turn and zoom 1; the pointer's last place is kept.
    void reset();

signals:
    void turned();
    void zoomed();
    void pressedChanged();

private:
    qreal m_rotationX = 0;
    qreal m_rotationY = 0;
    qreal m_zoom = 1;
    qreal m_baseFieldOfView = 50;
    bool m_pressed = false;
    // Where the pointer was last seen; the first drag starts from here when
    // no hover has been reported yet.
    int m_lastX = 90;
    int m_lastY = 40;
};
