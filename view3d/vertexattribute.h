#pragma once

#include <QString>

namespace Qt3DRender
{
class QAttribute;
class QBuffer;
class QGeometry;
} // namespace Qt3DRender

// Adds to the geometry an attribute of three floats per vertex read from an
// interleaved buffer (byteStride bytes per vertex, this attribute starting
// byteOffset bytes into each) and returns it, so that its count can follow
// the buffer.
Qt3DRender::QAttribute *addVec3Attribute(const QString &name, int byteOffset, int byteStride,
                                         Qt3DRender::QBuffer *buffer,
                                         Qt3DRender::QGeometry *geometry);
