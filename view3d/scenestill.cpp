#include "scenestill.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

SceneStill::SceneStill(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setVisible(false);
    m_settle.setSingleShot(true);
    m_settle.setInterval(1000);
    connect(&m_settle, &QTimer::timeout, this, &SceneStill::settle);
}

void SceneStill::stopHiddenScenes()
{
    qputenv("QT3D_SCENE3D_STOP_RENDER_HIDDEN", "1");
}

void SceneStill::setScene(QQuickItem *scene)
{
    if (scene == m_scene)
        return;
    m_scene = scene;
    emit sceneChanged();
    wake();
}

void SceneStill::setCapture(Qt3DRender::QRenderCapture *capture)
{
    if (capture == m_capture)
        return;
    m_capture = capture;
    emit captureChanged();
    wake();
}

void SceneStill::setSettleMilliseconds(int milliseconds)
{
    if (milliseconds == m_settle.interval())
        return;
    m_settle.setInterval(milliseconds);
    emit settleMillisecondsChanged();
}

void SceneStill::wake()
{
    ++m_wakes;
    setStill(false);
    if (m_scene && m_capture)
        m_settle.start();
    else
        m_settle.stop();
}

void SceneStill::paint(QPainter *painter)
{
    painter->drawImage(boundingRect(), m_picture);
}

void SceneStill::settle()
{
    if (!m_scene || !m_capture)
        return;
    // The reply comes once Qt3D has drawn a frame begun after the request,
    // so after every change that woke the scene.
    Qt3DRender::QRenderCaptureReply *reply = m_capture->requestCapture();
    // Not answered if the scene goes first; the item then takes it along.
    reply->setParent(this);
    const int wakes = m_wakes;
    connect(reply, &Qt3DRender::QRenderCaptureReply::completed, this, [this, reply, wakes] {
        reply->deleteLater();
        takePicture(wakes);
    });
}

void SceneStill::takePicture(int wakes)
{
    if (wakes != m_wakes || !m_scene || !m_scene->window())
        return;
    const QSize pixels =
        (m_scene->size() * m_scene->window()->effectiveDevicePixelRatio()).toSize();
    const QSharedPointer<QQuickItemGrabResult> grab = m_scene->grabToImage(pixels);
    if (!grab) {
        m_settle.start();
        return;
    }
    // The result lives as long as the connection holds it.
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, grab, wakes] {
        if (wakes == m_wakes)
            keep(grab->image());
    });
}

void SceneStill::keep(const QImage &picture)
{
    m_picture = picture;
    update();
    setStill(true);
}

void SceneStill::setStill(bool still)
{
    if (still == m_still)
        return;
    m_still = still;
    setVisible(still);
    if (m_scene) {
        // Hidden, the scene processes no Qt3D frame; without contents its
        // own request for the next frame marks nothing to draw.
        m_scene->setVisible(!still);
        m_scene->setFlag(QQuickItem::ItemHasContents, !still);
        // The scene asks for its next frame while the window prepares one;
        // marked for repainting already, it would ask for none, so the
        // window is asked for the first frame instead.
        if (!still && m_scene->window())
            m_scene->window()->update();
    }
    emit stillChanged();
}
