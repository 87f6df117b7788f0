// Three coloured lines from the origin along x (red), y (green) and z (blue).
#pragma once

#include <Qt3DRender/QGeometryRenderer>

namespace Qt3DRender
{
class QAttribute;
class QBuffer;
} // namespace Qt3DRender

class AxesMesh : public Qt3DRender::QGeometryRenderer
{
    Q_OBJECT
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit AxesMesh(Qt3DCore::QNode *parent = nullptr);

    qreal size() const { return m_size; }
    void setSize(qreal size);

signals:
    void sizeChanged();

private:
    qreal m_size = 1;
    Qt3DRender::QBuffer *m_vertexBuffer;
};
