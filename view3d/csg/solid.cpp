#include "solid.h"

#include "bspnode.h"

#include <cmath>
#include <utility>

namespace csg
{

Solid::Solid(std::vector<Polygon> polygons) : m_polygons(std::move(polygons)) {}

Solid Solid::unsound()
{
    Solid solid;
    solid.m_sound = false;
    return solid;
}

Solid Solid::subtract(const Solid &other) const
{
    if (!isSound() || !other.isSound())
        return unsound();
    if (isEmpty() || other.isEmpty())
        return *this;
    // A − B = ¬(¬A ∪ B): keep the part of A's surface outside B and the part
    // of B's surface inside A, turned inside out.
    BspNode a(m_polygons);
    BspNode b(other.m_polygons);
    if (!a.isComplete() || !b.isComplete())
        return unsound();
    a.invert();
    a.clipTo(b);
    b.clipTo(a);
    b.invert();
    b.clipTo(a);
    b.invert();
    a.build(b.allPolygons());
    if (!a.isComplete() || !b.isComplete())
        return unsound();
    a.invert();
    return Solid(a.allPolygons());
}

Solid Solid::translated(const Vec3 &offset) const
{
    if (!isSound())
        return unsound();
    std::vector<Polygon> moved = m_polygons;
    for (Polygon &polygon : moved) {
        for (Vec3 &vertex : polygon.vertices)
            vertex = vertex + offset;
        polygon.plane.offset += dot(polygon.plane.normal, offset);
    }
    return Solid(std::move(moved));
}

Solid Solid::rotatedAboutX(double angle) const
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const auto turn = [c, s](const Vec3 &v) {
        return Vec3{v.x, v.y * c - v.z * s, v.y * s + v.z * c};
    };
    if (!isSound())
        return unsound();
    std::vector<Polygon> turned = m_polygons;
    for (Polygon &polygon : turned) {
        for (Vec3 &vertex : polygon.vertices)
            vertex = turn(vertex);
        // A turn about the origin keeps every plane's distance from it.
        polygon.plane.normal = turn(polygon.plane.normal);
    }
    return Solid(std::move(turned));
}

} // namespace csg
