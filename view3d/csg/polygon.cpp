#include "polygon.h"

#include <algorithm>
#include <utility>

namespace csg
{

namespace
{

// Points closer to a plane than this count as lying on it.  Scene lengths are
// of the order of 1..1000, so this is far below any wall or aperture size.
constexpr double planeTolerance = 1e-5;

enum Side { Coplanar = 0, Front = 1, Back = 2, Spanning = 3 };

Side sideOf(const Plane &plane, const Vec3 &point)
{
    const double distance = dot(plane.normal, point) - plane.offset;
    if (distance < -planeTolerance)
        return Back;
    if (distance > planeTolerance)
        return Front;
    return Coplanar;
}

} // namespace

Plane Plane::through(const Vec3 &a, const Vec3 &b, const Vec3 &c)
{
    const Vec3 normal = normalized(cross(b - a, c - a));
    return {normal, dot(normal, a)};
}

Polygon::Polygon(std::vector<Vec3> vertices)
    : vertices(std::move(vertices)),
      plane(Plane::through(this->vertices[0], this->vertices[1], this->vertices[2]))
{
}

Polygon::Polygon(std::vector<Vec3> vertices, const Plane &plane)
    : vertices(std::move(vertices)), plane(plane)
{
}

void Polygon::flip()
{
    std::reverse(vertices.begin(), vertices.end());
    plane = plane.flipped();
}

void splitPolygon(const Plane &plane, const Polygon &polygon, PolygonSink sink)
{
    const std::size_t count = polygon.vertices.size();
    std::vector<Side> sides(count);
    int polygonSide = Coplanar;
    for (std::size_t i = 0; i < count; ++i) {
        sides[i] = sideOf(plane, polygon.vertices[i]);
        polygonSide |= sides[i];
    }

    switch (polygonSide) {
    case Coplanar:
        (dot(plane.normal, polygon.plane.normal) > 0 ? sink.coplanarFront : sink.coplanarBack)
            .push_back(polygon);
        return;
    case Front:
        sink.front.push_back(polygon);
        return;
    case Back:
        sink.back.push_back(polygon);
        return;
    default:
        break;
    }

    std::vector<Vec3> frontPart;
    std::vector<Vec3> backPart;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const Vec3 &vi = polygon.vertices[i];
        const Vec3 &vj = polygon.vertices[j];
        if (sides[i] != Back)
            frontPart.push_back(vi);
        if (sides[i] != Front)
            backPart.push_back(vi);
        if ((sides[i] | sides[j]) == Spanning) {
            const double t = (plane.offset - dot(plane.normal, vi)) / dot(plane.normal, vj - vi);
            const Vec3 cut = lerp(vi, vj, t);
            frontPart.push_back(cut);
            backPart.push_back(cut);
        }
    }
    // Pieces keep the original plane: recomputing it from cut points would
    // let rounding tilt it.
    if (frontPart.size() >= 3)
        sink.front.emplace_back(std::move(frontPart), polygon.plane);
    if (backPart.size() >= 3)
        sink.back.emplace_back(std::move(backPart), polygon.plane);
}

} // namespace csg
