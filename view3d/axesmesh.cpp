#include "axesmesh.h"

#include "vertexattribute.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>

#include <array>
#include <utility>

using Qt3DRender::QAttribute;

namespace
{

// Per vertex: position, colour, normal.  Each line fades from its pure colour
// at the origin towards a lighter tint at its tip.
constexpr int floatsPerVertex = 9;
constexpr int lineVertexCount = 6;
constexpr int vertexStride = floatsPerVertex * sizeof(float);
constexpr int bufferFloats = floatsPerVertex * lineVertexCount;

} // namespace

AxesMesh::AxesMesh(Qt3DCore::QNode *parent) : Qt3DRender::QGeometryRenderer(parent)
{
    auto *geometry = new Qt3DRender::QGeometry(this);
    m_vertexBuffer = new Qt3DRender::QBuffer(geometry);
    for (const auto &[name, offset] :
         {std::pair(QAttribute::defaultPositionAttributeName(), 0),
          std::pair(QAttribute::defaultColorAttributeName(), 3 * int(sizeof(float))),
          std::pair(QAttribute::defaultNormalAttributeName(), 6 * int(sizeof(float)))})
        addVec3Attribute(name, offset, vertexStride, m_vertexBuffer, geometry)
            ->setCount(lineVertexCount);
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
