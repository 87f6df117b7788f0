// Convex planar polygons and their classification against a plane.
#pragma once

#include "vector3.h"

#include <vector>

namespace csg
{

// The plane of points p with dot(normal, p) == offset.
struct Plane {
    Vec3 normal;
    double offset = 0.0;

    // Counter-clockwise a, b, c seen from the front give the normal.
    static Plane through(const Vec3 &a, const Vec3 &b, const Vec3 &c);
    Plane flipped() const { return {-normal, -offset}; }
};

// A convex polygon; its vertices wind counter-clockwise around the outward
// normal of its plane.
struct Polygon {
    std::vector<Vec3> vertices;
    Plane plane;

    // Takes the plane from the first three vertices.
    explicit Polygon(std::vector<Vec3> vertices);
    Polygon(std::vector<Vec3> vertices, const Plane &plane);

    void flip();
};

// Where the parts of a polygon go when it is sorted against a plane; the
// coplanar lists may be the same list.
struct PolygonSink {
    std::vector<Polygon> &coplanarFront;
    std::vector<Polygon> &coplanarBack;
    std::vector<Polygon> &front;
    std::vector<Polygon> &back;
};

// Puts the polygon, or the two pieces it is cut into, in the list of its side
// of the plane.  Coplanar polygons go by the direction of their own normal.
void splitPolygon(const Plane &plane, const Polygon &polygon, PolygonSink sink);

} // namespace csg
