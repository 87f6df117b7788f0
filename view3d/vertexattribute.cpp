#include "vertexattribute.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>

using Qt3DRender::QAttribute;

QAttribute *addVec3Attribute(const QString &name, int byteOffset, int byteStride,
                             Qt3DRender::QBuffer *buffer, Qt3DRender::QGeometry *geometry)
{
    auto *attribute = new QAttribute(geometry);
    attribute->setName(name);
    attribute->setAttributeType(QAttribute::VertexAttribute);
    attribute->setVertexBaseType(QAttribute::Float);
    attribute->setVertexSize(3);
    attribute->setByteOffset(byteOffset);
    attribute->setByteStride(byteStride);
    attribute->setBuffer(buffer);
    geometry->addAttribute(attribute);
    return attribute;
}
