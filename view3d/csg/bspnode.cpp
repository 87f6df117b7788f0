#include "bspnode.h"

#include <utility>

namespace csg
{

BspNode::BspNode(std::vector<Polygon> polygons)
{
    build(std::move(polygons));
}

// Polygons whose corners lie within rounding of a plane split again and
// again without end when the numbers are too large for the plane tolerance
// (a cylinder of radius 5e11 nested 32 000 levels deep), so the tree stops
// growing at a fixed depth.  The build runs from its own work list: no call
// stack grows with the tree.
bool BspNode::build(std::vector<Polygon> polygons)
{
    struct Work {
        BspNode *node;
        std::vector<Polygon> polygons;
        int depth;
    };
    std::vector<Work> pending;
    pending.push_back({this, std::move(polygons), 0});
    bool complete = true;
    while (!pending.empty()) {
        Work work = std::move(pending.back());
        pending.pop_back();
        if (work.polygons.empty())
            continue;
        BspNode &node = *work.node;
        if (work.depth >= maxDepth) {
            // Kept unsorted: the surface stays, but the tree no longer
            // describes the solid exactly.
            node.m_polygons.insert(node.m_polygons.end(),
                                   std::make_move_iterator(work.polygons.begin()),
                                   std::make_move_iterator(work.polygons.end()));
            complete = false;
            continue;
        }
        if (!node.m_plane)
            node.m_plane = work.polygons.front().plane;
        std::vector<Polygon> front;
        std::vector<Polygon> back;
        for (const Polygon &polygon : work.polygons)
            splitPolygon(*node.m_plane, polygon, {node.m_polygons, node.m_polygons, front, back});
        if (!front.empty()) {
            if (!node.m_front)
                node.m_front = std::make_unique<BspNode>();
            pending.push_back({node.m_front.get(), std::move(front), work.depth + 1});
        }
        if (!back.empty()) {
            if (!node.m_back)
                node.m_back = std::make_unique<BspNode>();
            pending.push_back({node.m_back.get(), std::move(back), work.depth + 1});
        }
    }
    m_complete = m_complete && complete;
    return complete;
}
void BspNode::invert()
{
    for (Polygon &polygon : m_polygons)
        polygon.flip();
    if (m_plane)
        m_plane = m_plane->flipped();
    if (m_front)
        m_front->invert();
    if (m_back)
        m_back->invert();
    std::swap(m_front, m_back);
}

std::vector<Polygon> BspNode::clipPolygons(std::vector<Polygon> polygons) const
{
    if (!m_plane)
        return polygons;
    std::vector<Polygon> front;
    std::vector<Polygon> back;
    for (const Polygon &polygon : polygons)
        splitPolygon(*m_plane, polygon, {front, back, front, back});
    if (m_front)
        front = m_front->clipPolygons(std::move(front));
    if (m_back) {
        back = m_back->clipPolygons(std::move(back));
        front.insert(front.end(), std::make_move_iterator(back.begin()),
                     std::make_move_iterator(back.end()));
    }
    // Without a back subtree the back side is solid: what went there is cut away.
    return front;
}

void BspNode::clipTo(const BspNode &other)
{
    m_polygons = other.clipPolygons(std::move(m_polygons));
    if (m_front)
        m_front->clipTo(other);
    if (m_back)
        m_back->clipTo(other);
}

std::vector<Polygon> BspNode::allPolygons() const
{
    std::vector<Polygon> polygons;
    collectPolygons(polygons);
    return polygons;
}

void BspNode::collectPolygons(std::vector<Polygon> &into) const
{
    into.insert(into.end(), m_polygons.begin(), m_polygons.end());
    if (m_front)
        m_front->collectPolygons(into);
    if (m_back)
        m_back->collectPolygons(into);
}

} // namespace csg
