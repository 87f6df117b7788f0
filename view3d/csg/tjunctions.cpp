#include "tjunctions.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace csg
{

namespace
{

// Far below any wall thickness, far above the rounding of the cuts.
constexpr double onEdgeTolerance = 1e-6;

std::vector<Vec3> distinctVertices(const Solid &solid)
{
    std::vector<Vec3> points;
    for (const Polygon &polygon : solid.polygons())
        points.insert(points.end(), polygon.vertices.begin(), polygon.vertices.end());
    const auto key = [](const Vec3 &v) { return std::tie(v.x, v.y, v.z); };
    std::sort(points.begin(), points.end(),
              [&](const Vec3 &a, const Vec3 &b) { return key(a) < key(b); });
    points.erase(std::unique(points.begin(), points.end(),
                             [&](const Vec3 &a, const Vec3 &b) { return key(a) == key(b); }),
                 points.end());
    return points;
}

// The points strictly inside segment ab, ordered from a to b.
std::vector<std::pair<double, Vec3>> pointsInside(const Vec3 &a, const Vec3 &b,
                                                  const std::vector<Vec3> &points)
{
    const Vec3 along = b - a;
    const double lengthSquared = dot(along, along);
    const double toleranceSquared = onEdgeTolerance * onEdgeTolerance;
    std::vector<std::pair<double, Vec3>> inside;
    if (lengthSquared <= toleranceSquared)
        return inside;
    for (const Vec3 &p : points) {
        const Vec3 fromA = p - a;
        const double s = dot(fromA, along) / lengthSquared;
        if (s <= 0 || s >= 1)
            continue;
        const Vec3 offLine = fromA - along * s;
        if (dot(offLine, offLine) > toleranceSquared)
            continue;
        const Vec3 toB = b - p;
        if (dot(fromA, fromA) > toleranceSquared && dot(toB, toB) > toleranceSquared)
            inside.emplace_back(s, p);
    }
    std::sort(inside.begin(), inside.end(),
              [](const auto &x, const auto &y) { return x.first < y.first; });
    return inside;
}

} // namespace

Solid closeTJunctions(const Solid &solid)
{
    const std::vector<Vec3> points = distinctVertices(solid);
    std::vector<Polygon> mended;
    mended.reserve(solid.polygons().size());
    for (const Polygon &polygon : solid.polygons()) {
        const std::vector<Vec3> &v = polygon.vertices;
        std::vector<Vec3> vertices;
        for (std::size_t i = 0; i < v.size(); ++i) {
            vertices.push_back(v[i]);
            for (const auto &[s, p] : pointsInside(v[i], v[(i + 1) % v.size()], points)) {
                const Vec3 step = p - vertices.back();
                if (dot(step, step) > onEdgeTolerance * onEdgeTolerance)
                    vertices.push_back(p);
            }
        }
        mended.emplace_back(std::move(vertices), polygon.plane);
    }
    return Solid(std::move(mended));
}

} // namespace csg
