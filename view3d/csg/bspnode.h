// Binary space partitioning tree of polygons: the engine of the boolean
// operations on solids.
#pragma once

#include "polygon.h"

#include <memory>
#include <optional>
#include <vector>

namespace csg
{

// Each node splits space by one plane and keeps the polygons lying in it;
// the front subtree holds what lies in front of the plane, the back subtree
// what lies behind.  A missing back subtree is solid, a missing front one
// is empty space, so the tree of a closed surface describes its inside.
class BspNode
{
public:
    // Deeper trees come only from numbers the plane tolerance cannot tell
    // apart.
    static constexpr int maxDepth = 1000;

    BspNode() = default;
    explicit BspNode(std::vector<Polygon> polygons);

    // Adds polygons, splitting them by the planes already in the tree.
    // False when the tree reached maxDepth and kept the rest unsorted.
    bool build(std::vector<Polygon> polygons);
    // False once any build stopped at maxDepth.
    bool isComplete() const { return m_complete; }

    // Turns solid into empty space and back.
    void invert();

    // The parts of the polygons that lie outside the solid of this tree.
    std::vector<Polygon> clipPolygons(std::vector<Polygon> polygons) const;

    // Removes the parts of this tree's polygons that lie inside `other`.
    void clipTo(const BspNode &other);

    std::vector<Polygon> allPolygons() const;

private:
    void collectPolygons(std::vector<Polygon> &into) const;

    std::optional<Plane> m_plane;
    std::unique_ptr<BspNode> m_front;
    std::unique_ptr<BspNode> m_back;
    std::vector<Polygon> m_polygons;
    bool m_complete = true;
};

} // namespace csg
