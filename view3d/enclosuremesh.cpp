#include "enclosuremesh.h"

#include "csg/tjunctions.h"
#include "csg/trianglemesh.h"
#include "decorationlayout.h"
#include "drawinglimits.h"
#include "enclosureshape.h"
#include "vertexattribute.h"

#include <QDebug>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>

using Qt3DRender::QAttribute;

namespace
{

constexpr int vertexStride = csg::TriangleMesh::floatsPerVertex * sizeof(float);

QVector3D toQVector(const csg::Vec3 &v)
{
    return QVector3D(float(v.x), float(v.y), float(v.z));
}

// The enclosure to draw, or empty with the reason why there is none.
csg::Solid drawnEnclosure(const enclosureview::EnclosureDimensions &d,
                          EnclosureMesh::Problem &problem)
{
    switch (enclosureview::drawingProblem(d)) {
    case enclosureview::DrawingProblem::TooLarge:
        problem = EnclosureMesh::TooLarge;
        return {};
    case enclosureview::DrawingProblem::TooManyApertures:
        problem = EnclosureMesh::TooManyApertures;
        return {};
    case enclosureview::DrawingProblem::None:
        break;
    }
    const csg::Solid enclosure = enclosureview::buildEnclosure(enclosureview::widenedToVisible(d));
    if (!enclosure.isSound()) {
        problem = EnclosureMesh::NotCut;
        return {};
    }
    problem = EnclosureMesh::Drawn;
    return enclosure;
}

} // namespace

EnclosureMesh::EnclosureMesh(Qt3DCore::QNode *parent) : Qt3DRender::QGeometryRenderer(parent)
{
    auto *geometry = new Qt3DRender::QGeometry(this);
    m_vertexBuffer = new Qt3DRender::QBuffer(geometry);
    m_positionAttribute = addVec3Attribute(QAttribute::defaultPositionAttributeName(), 0,
                                           vertexStride, m_vertexBuffer, geometry);
    m_normalAttribute = addVec3Attribute(QAttribute::defaultNormalAttributeName(),
                                         3 * sizeof(float), vertexStride, m_vertexBuffer, geometry);
    setPrimitiveType(Triangles);
    setGeometry(geometry);
}

void EnclosureMesh::rebuild()
{
    enclosureview::EnclosureDimensions d;
    d.aa = m_aa;
    d.bb = m_bb;
    d.dd = m_dd;
    d.t = m_t;
    d.l = m_l;
    d.w = m_w;
    d.xx = m_xx;
    d.yy = m_yy;
    d.dh = m_dh;
    d.dv = m_dv;
    d.map = m_map;
    d.nap = m_nap;
    d.radius = m_radius;
    d.cylHeight = m_cylHeight;
    d.apRadius = m_apRadius;
    d.sometype = m_sometype;

    const csg::TriangleMesh mesh =
        csg::triangulate(csg::closeTJunctions(drawnEnclosure(d, m_problem)));
    if (d.sometype == enclosureview::Cylinder)
        qDebug("here");
    m_vertexBuffer->setData(QByteArray(reinterpret_cast<const char *>(mesh.vertexData.data()),
                                       int(mesh.vertexData.size() * sizeof(float))));
    m_positionAttribute->setCount(uint(mesh.vertexCount()));
    m_normalAttribute->setCount(uint(mesh.vertexCount()));
    setVertexCount(mesh.vertexCount());

    const enclosureview::DecorationLayout layout = enclosureview::layoutDecorations(d);
    m_axesPosition = toQVector(layout.axesPosition);
    m_firstLetter = QString::fromLatin1(layout.firstLetter);
    m_firstLetterPosition = toQVector(layout.firstLetterPosition);
    m_secondLetterShown = layout.secondLetterShown;
    m_secondLetterPosition = toQVector(layout.secondLetterPosition);
    m_thirdLetter = QString::fromLatin1(layout.thirdLetter);
    m_thirdLetterPosition = toQVector(layout.thirdLetterPosition);
    emit rebuilt();
}
