#include "meshcheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace meshcheck
{

using csg::Polygon;
using csg::Vec3;

double volume(const csg::Solid &solid)
{
    double sixfold = 0;
    for (const Polygon &polygon : solid.polygons()) {
        const auto &v = polygon.vertices;
        for (std::size_t i = 1; i + 1 < v.size(); ++i)
            sixfold += dot(v[0], cross(v[i], v[i + 1]));
    }
    return sixfold / 6;
}

namespace
{

int weldedIndex(std::vector<Vec3> &points, const Vec3 &p, double tolerance)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (length(points[i] - p) <= tolerance)
            return int(i);
    }
    points.push_back(p);
    return int(points.size()) - 1;
}

int countUnmatched(const csg::Solid &solid, double tolerance, bool splitAtVerticesOnEdges)
{
    std::vector<Vec3> points;
    std::vector<std::vector<int>> loops;
    for (const Polygon &polygon : solid.polygons()) {
        std::vector<int> loop;
        for (const Vec3 &v : polygon.vertices)
            loop.push_back(weldedIndex(points, v, tolerance));
        loops.push_back(std::move(loop));
    }

    std::map<std::pair<int, int>, int> directedCount;
    for (const std::vector<int> &loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const int a = loop[i];
            const int b = loop[(i + 1) % loop.size()];
            if (a == b)
                continue;
            const Vec3 start = points[a];
            const Vec3 along = points[b] - start;
            const double edgeLength = length(along);
            std::vector<std::pair<double, int>> stops{{0.0, a}, {1.0, b}};
            for (std::size_t p = 0; splitAtVerticesOnEdges && p < points.size(); ++p) {
                if (int(p) == a || int(p) == b)
                    continue;
                const double s = dot(points[p] - start, along) / (edgeLength * edgeLength);
                if (s <= 0 || s >= 1)
                    continue;
                if (length(start + along * s - points[p]) <= tolerance)
                    stops.emplace_back(s, int(p));
            }
            std::sort(stops.begin(), stops.end());
            for (std::size_t k = 0; k + 1 < stops.size(); ++k)
                ++directedCount[{stops[k].second, stops[k + 1].second}];
        }
    }

    int unmatched = 0;
    for (const auto &[edge, count] : directedCount) {
        const auto reverse = directedCount.find({edge.second, edge.first});
        const int reverseCount = reverse == directedCount.end() ? 0 : reverse->second;
        unmatched += std::max(0, count - reverseCount);
    }
    return unmatched;
}

} // namespace

int unmatchedEdges(const csg::Solid &solid, double tolerance)
{
    return countUnmatched(solid, tolerance, true);
}

int unpairedEdges(const csg::Solid &solid, double tolerance)
{
    return countUnmatched(solid, tolerance, false);
}

double windingNumber(const csg::Solid &solid, const csg::Vec3 &point)
{
    // Solid angle of each triangle seen from the point (van Oosterom and
    // Strackee, 1983), summed over a fan of every polygon.
    double solidAngle = 0;
    for (const Polygon &polygon : solid.polygons()) {
        const auto &v = polygon.vertices;
        for (std::size_t i = 1; i + 1 < v.size(); ++i) {
            const Vec3 a = v[0] - point;
            const Vec3 b = v[i] - point;
            const Vec3 c = v[i + 1] - point;
            const double la = length(a), lb = length(b), lc = length(c);
            const double numerator = dot(a, cross(b, c));
            const double denominator =
                la * lb * lc + dot(a, b) * lc + dot(a, c) * lb + dot(b, c) * la;
            solidAngle += 2 * std::atan2(numerator, denominator);
        }
    }
    return solidAngle / (4 * M_PI);
}

csg::Solid fromTriangles(const csg::TriangleMesh &mesh)
{
    const auto &d = mesh.vertexData;
    const int stride = csg::TriangleMesh::floatsPerVertex;
    const auto vertexAt = [&](int i) {
        return Vec3{d[i * stride], d[i * stride + 1], d[i * stride + 2]};
    };
    const auto normalAt = [&](int i) {
        return Vec3{d[i * stride + 3], d[i * stride + 4], d[i * stride + 5]};
    };
    std::vector<Polygon> triangles;
    for (int i = 0; i + 2 < mesh.vertexCount(); i += 3) {
        const Vec3 normal = normalAt(i);
        triangles.emplace_back(std::vector<Vec3>{vertexAt(i), vertexAt(i + 1), vertexAt(i + 2)},
                               csg::Plane{normal, dot(normal, vertexAt(i))});
    }
    return csg::Solid(std::move(triangles));
}

} // namespace meshcheck
