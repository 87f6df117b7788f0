// Flat-shaded triangles of a solid, laid out for a vertex buffer.
#pragma once

#include "solid.h"

#include <vector>

namespace csg
{

// Three vertices per triangle, each six floats: position x, y, z, then the
// face normal x, y, z.
struct TriangleMesh {
    static constexpr int floatsPerVertex = 6;
    std::vector<float> vertexData;

    int vertexCount() const { return static_cast<int>(vertexData.size()) / floatsPerVertex; }
};

// Fans every convex polygon into triangles that keep its winding.
TriangleMesh triangulate(const Solid &solid);

} // namespace csg
