// Three-component vector of the solid-geometry kernel.
#pragma once

#include <cmath>

namespace csg
{

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(const Vec3 &a, const Vec3 &b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3 &a, const Vec3 &b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(const Vec3 &a)
{
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(const Vec3 &a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator/(const Vec3 &a, double s)
{
    return {a.x / s, a.y / s, a.z / s};
}

inline double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(const Vec3 &a)
{
    return std::sqrt(dot(a, a));
}

inline Vec3 normalized(const Vec3 &a)
{
    return a / length(a);
}

// Point at fraction t of the way from a to b.
inline Vec3 lerp(const Vec3 &a, const Vec3 &b, double t)
{
    return a + (b - a) * t;
}

} // namespace csg
