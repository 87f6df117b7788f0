// A closed polyhedral solid and the boolean subtraction of solids.
#pragma once

#include "polygon.h"

#include <vector>

namespace csg
{

// The boundary of a solid as convex polygons with outward normals.  The
// empty solid has no polygons.
class Solid
{
public:
    Solid() = default;
    explicit Solid(std::vector<Polygon> polygons);

    const std::vector<Polygon> &polygons() const { return m_polygons; }
    bool isEmpty() const { return m_polygons.empty(); }

    // This solid with the volume of `other` removed.
    Solid subtract(const Solid &other) const;

    Solid translated(const Vec3 &offset) const;
    // Right-handed turn about the x axis through the origin, in radians.
    Solid rotatedAboutX(double angle) const;

private:
    std::vector<Polygon> m_polygons;
};

} // namespace csg
