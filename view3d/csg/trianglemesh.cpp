#include "trianglemesh.h"

namespace csg
{

namespace
{

void appendVertex(std::vector<float> &data, const Vec3 &position, const Vec3 &normal)
{
    data.insert(data.end(), {static_cast<float>(position.x), static_cast<float>(position.y),
                             static_cast<float>(position.z), static_cast<float>(normal.x),
                             static_cast<float>(normal.y), static_cast<float>(normal.z)});
}

} // namespace

TriangleMesh triangulate(const Solid &solid)
{
    TriangleMesh mesh;
    std::size_t triangles = 0;
    for (const Polygon &polygon : solid.polygons())
        triangles += polygon.vertices.size() - 2;
    mesh.vertexData.reserve(triangles * 3 * TriangleMesh::floatsPerVertex);

    for (const Polygon &polygon : solid.polygons()) {
        const std::vector<Vec3> &v = polygon.vertices;
        for (std::size_t i = 1; i + 1 < v.size(); ++i) {
            appendVertex(mesh.vertexData, v[0], polygon.plane.normal);
            appendVertex(mesh.vertexData, v[i], polygon.plane.normal);
            appendVertex(mesh.vertexData, v[i + 1], polygon.plane.normal);
        }
    }
    return mesh;
}

} // namespace csg
