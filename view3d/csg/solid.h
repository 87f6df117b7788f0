// A closed polyhedral solid and the boolean subtraction of solids.
#pragma once

#include "polygon.h"

#include <vector>

namespace csg
{

// The boundary of a solid as convex polygons with outward normals.  The
// empty solid has no polygons.  A subtraction that could not sort its
// polygons (sizes beyond what the plane tolerance resolves) gives an
// unsound solid, and so does every operation on one.
class Solid
{
public:
    Solid() = default;
    explicit Solid(std::vector<Polygon> polygons);

    const std::vector<Polygon> &polygons() const { return m_polygons; }
    bool isEmpty() const { return m_polygons.empty(); }
    bool isSound() const { return m_sound; }

    // This solid with the volume of `other` removed.
    Solid subtract(const Solid &other) const;

    Solid translated(const Vec3 &offset) const;
    // Right-handed turn about the x axis through the origin, in radians.
    Solid rotatedAboutX(double angle) const;

private:
    static Solid unsound();

    std::vector<Polygon> m_polygons;
    bool m_sound = true;
};

} // namespace csg
