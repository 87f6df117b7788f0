#include "axesmesh.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>

#include <array>

using Qt3DRender::QAttribute;

namespace
{

// Per vertex: position, colour, normal.  Each line fades from its pure colour
// at the origin towards a lighter tint at its tip.
constexpr int floatsPerVertex = 9;
constexpr int lineVertexCount = 6;
constexpr int vertexStride = floatsPerVertex * sizeof(float);
constexpr int bufferFloats = floatsPerVertex * lineVertexCount;

void addAttribute(const QString &name, int byteOffset, Qt3DRender::QBuffer *buffer,
                  Qt3DRender::QGeometry *geometry)
{
    auto *attribute = new QAttribute(geometry);
    attribute->setName(name);
    attribute->setAttributeType(QAttribute::VertexAttribute);
    attribute->setVertexBaseType(QAttribute::Float);
    attribute->setVertexSize(3);
    attribute->setByteOffset(byteOffset);
    attribute->setByteStride(vertexStride);
    attribute->setCount(lineVertexCount);
    attribute->setBuffer(buffer);
    geometry->addAttribute(attribute);
}

} // namespace

AxesMesh::AxesMesh(Qt3DCore::QNode *parent) : Qt3DRender::QGeometryRenderer(parent)
{
    auto *geometry = new Qt3DRender::QGeometry(this);
    m_vertexBuffer = new Qt3DRender::QBuffer(geometry);
    addAttribute(QAttribute::defaultPositionAttributeName(), 0, m_vertexBuffer, geometry);
    addAttribute(QAttribute::defaultColorAttributeName(), 3 * sizeof(float), m_vertexBuffer,
                 geometry);
    addAttribute(QAttribute::defaultNormalAttributeName(), 6 * sizeof(float), m_vertexBuffer,
                 geometry);
    setPrimitiveType(Lines);
    setVertexCount(lineVertexCount);
    setGeometry(geometry);
    setSize(1);
}

void AxesMesh::setSize(qreal size)
{
    const float s = float(size);
    // Lines have no faces; the normal facing the viewer keeps them lit.
    const std::array<float, bufferFloats> data = {
        0, 0, 0, 1,    0, 0, 0, 0, 1, s, 0, 0, 1, 0.6f, 0, 0, 0, 1, 0, 0, 0, 0, 1,    0, 0, 0, 1,
        0, s, 0, 0.6f, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0,    1, 0, 0, 1, 0, 0, s, 0, 0.6f, 1, 0, 0, 1,
    };
    m_vertexBuffer->setData(
        QByteArray(reinterpret_cast<const char *>(data.data()), int(sizeof(data))));
    if (m_size != size) {
        m_size = size;
        emit sizeChanged();
    }
}
