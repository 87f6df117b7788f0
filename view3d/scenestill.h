#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QTimer>
#include <Qt3DRender/QRenderCapture>

// Stands in for a Qt3D Scene3D while its picture does not change.
//
// A Scene3D asks its window for another frame after every frame, whether
// or not its scene changed, so a still enclosure keeps the window redrawing
// at the display's rate: on a software renderer that is most of a core.
// Once nothing has woken the scene for `settleMilliseconds` and Qt3D has
// drawn a frame since (the scene's `capture` tells: a new scene's meshes and
// shaders take a while on a software renderer), this item takes a picture
// of the scene, shows it, and hides the scene with its contents flag
// cleared: its request for the next frame then marks nothing and the window
// falls idle.  wake() shows the
// scene again and lets it draw.  The scene itself stays alive: nothing of
// Qt3D is torn down or built again.
//
// Qt3D must be told to process no frame for a hidden scene (see
// stopHiddenScenes()); otherwise a frame drawn for another item while the
// scene is hidden would leave a processed Qt3D frame unrendered.
class SceneStill : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *scene READ scene WRITE setScene NOTIFY sceneChanged)
    // A capture node in the scene's frame graph.
    Q_PROPERTY(
        Qt3DRender::QRenderCapture *capture READ capture WRITE setCapture NOTIFY captureChanged)
    Q_PROPERTY(int settleMilliseconds READ settleMilliseconds WRITE setSettleMilliseconds NOTIFY
                   settleMillisecondsChanged)
    Q_PROPERTY(bool still READ still NOTIFY stillChanged)

public:
    explicit SceneStill(QQuickItem *parent = nullptr);

    QQuickItem *scene() const { return m_scene; }
    void setScene(QQuickItem *scene);

    Qt3DRender::QRenderCapture *capture() const { return m_capture; }
    void setCapture(Qt3DRender::QRenderCapture *capture);

    int settleMilliseconds() const { return m_settle.interval(); }
    void setSettleMilliseconds(int milliseconds);

    bool still() const { return m_still; }

    // The picture is about to change: the scene must draw again.
    Q_INVOKABLE void wake();

    void paint(QPainter *painter) override;

    // Asks Qt3D, before any scene draws, to process no frame for a hidden
    // Scene3D.
    static void stopHiddenScenes();

signals:
    void sceneChanged();
    void captureChanged();
    void settleMillisecondsChanged();
    void stillChanged();

private:
    void settle();
    void takePicture(int wakes);
    void keep(const QImage &picture);
    void setStill(bool still);

    QPointer<QQuickItem> m_scene;
    QPointer<Qt3DRender::QRenderCapture> m_capture;
    QTimer m_settle;
    QImage m_picture;
    // Counts the wakes, so that a picture taken before the latest one is
    // not kept.
    int m_wakes = 0;
    bool m_still = false;
};
