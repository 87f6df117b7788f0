#include "primitives.h"

#include <cmath>

namespace csg
{

namespace
{

bool positive(double value)
{
    return value > 0.0 && std::isfinite(value);
}

} // namespace

Solid box(double width, double height, double depth)
{
    if (!positive(width) || !positive(height) || !positive(depth))
        return {};
    // Corner i has bit 0, 1, 2 set for the +x, +y, +z side; each face lists
    // its corners counter-clockwise seen from outside.
    static const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                    {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const auto corner = [&](int i) {
        return Vec3{(i & 1 ? 0.5 : -0.5) * width, (i & 2 ? 0.5 : -0.5) * height,
                    (i & 4 ? 0.5 : -0.5) * depth};
    };
    std::vector<Polygon> polygons;
    for (const auto &face : faces)
        polygons.emplace_back(
            std::vector<Vec3>{corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3])});
    return Solid(std::move(polygons));
}

Solid cylinder(double radius, double length, int segments)
{
    if (!positive(radius) || !positive(length) || segments < 3)
        return {};
    const double top = 0.5 * length;
    const double bottom = -top;
    const auto rim = [&](int k, double y) {
        const double angle = 2.0 * M_PI * k / segments;
        return Vec3{radius * std::sin(angle), y, radius * std::cos(angle)};
    };
    std::vector<Polygon> polygons;
    std::vector<Vec3> topCap;
    std::vector<Vec3> bottomCap;
    for (int k = 0; k < segments; ++k) {
        polygons.emplace_back(
            std::vector<Vec3>{rim(k, bottom), rim(k + 1, bottom), rim(k + 1, top), rim(k, top)});
        topCap.push_back(rim(k, top));
        bottomCap.push_back(rim(segments - k, bottom));
    }
    polygons.emplace_back(std::move(topCap));
    polygons.emplace_back(std::move(bottomCap));
    return Solid(std::move(polygons));
}

} // namespace csg
