#include "bspnode.h"

#include <utility>

namespace csg
{

BspNode::BspNode(std::vector<Polygon> polygons)
{
    build(std::move(polygons));
}

void BspNode::build(std::vector<Polygon> polygons)
{
    if (polygons.empty())
        return;
    if (!m_plane)
        m_plane = polygons.front().plane;
    std::vector<Polygon> front;
    std::vector<Polygon> back;
    for (const Polygon &polygon : polygons)
        splitPolygon(*m_plane, polygon, {m_polygons, m_polygons, front, back});
    if (!front.empty()) {
        if (!m_front)
            m_front = std::make_unique<BspNode>();
        m_front->build(std::move(front));
    }
    if (!back.empty()) {
        if (!m_back)
            m_back = std::make_unique<BspNode>();
        m_back->build(std::move(back));
    }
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
