#include "csg/primitives.h"
#include "csg/tjunctions.h"
#include "csg/trianglemesh.h"
#include "fuzzy.h"
#include "meshcheck.h"

#include <QtTest>
#include <cmath>

using csg::Solid;
using csg::Vec3;

Q_DECLARE_METATYPE(csg::Solid)
Q_DECLARE_METATYPE(csg::Vec3)

namespace
{

// Area of the regular polygon of n sides inscribed in a circle of radius r.
double inscribedPolygonArea(double r, int n)
{
    return 0.5 * n * r * r * std::sin(2 * M_PI / n);
}

} // namespace

class CsgTest : public QObject
{
    Q_OBJECT
private slots:
    void primitiveVolume_data();
    void primitiveVolume();
    void cylinderApproachesCircle();
    void openOrMisturnedSurfaceIsCaught();
    void subtraction_data();
    void subtraction();
    void turnAboutXMovesYOntoZ();
    void translationMovesInside();
    void mendingClosesTJunctions_data();
    void mendingClosesTJunctions();
    void trianglesKeepVolumeAndNormals_data();
    void trianglesKeepVolumeAndNormals();
};

void CsgTest::primitiveVolume_data()
{
    QTest::addColumn<Solid>("solid");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("polygons");

    QTest::newRow("box") << csg::box(2, 3, 4) << 24.0 << 6;
    QTest::newRow("thin box") << csg::box(150, 60, 0.75) << 6750.0 << 6;
    QTest::newRow("cylinder, 36 sides")
        << csg::cylinder(75, 150, 36) << inscribedPolygonArea(75, 36) * 150 << 38;
    QTest::newRow("triangular prism")
        << csg::cylinder(1, 2, 3) << inscribedPolygonArea(1, 3) * 2 << 5;
    QTest::newRow("zero width") << csg::box(0, 1, 1) << 0.0 << 0;
    QTest::newRow("negative depth") << csg::box(1, 1, -1) << 0.0 << 0;
    QTest::newRow("NaN height") << csg::box(1, std::nan(""), 1) << 0.0 << 0;
    QTest::newRow("zero radius") << csg::cylinder(0, 1, 36) << 0.0 << 0;
    QTest::newRow("two sides") << csg::cylinder(1, 1, 2) << 0.0 << 0;
}

void CsgTest::primitiveVolume()
{
    QFETCH(Solid, solid);
    QFETCH(double, expected);
    QFETCH(int, polygons);
    QCOMPARE(int(solid.polygons().size()), polygons);
    FUZZY_COMPARE(meshcheck::volume(solid), expected, 1e-9 * std::max(1.0, expected));
    QCOMPARE(meshcheck::unmatchedEdges(solid), 0);
}

void CsgTest::cylinderApproachesCircle()
{
    // The 36-gon falls short of the circle by 1 - sin(10°) / (π / 18) ≈ 0.5 %.
    const double circle = M_PI * 75 * 75 * 150;
    const double prism = meshcheck::volume(csg::cylinder(75, 150, 36));
    QVERIFY(prism < circle);
    FUZZY_COMPARE(prism / circle, 1.0, 0.0051);
}

void CsgTest::openOrMisturnedSurfaceIsCaught()
{
    std::vector<csg::Polygon> faces = csg::box(1, 1, 1).polygons();
    std::vector<csg::Polygon> open(faces.begin() + 1, faces.end());
    QCOMPARE(meshcheck::unmatchedEdges(Solid(open)), 4);
    faces.front().flip();
    QCOMPARE(meshcheck::unmatchedEdges(Solid(faces)), 8);
}

void CsgTest::subtraction_data()
{
    QTest::addColumn<Solid>("from");
    QTest::addColumn<Solid>("cut");
    QTest::addColumn<double>("expected");

    const Solid unit = csg::box(2, 2, 2);
    QTest::newRow("hollow box") << csg::box(4, 4, 4) << unit << 64.0 - 8.0;
    QTest::newRow("corner bite") << unit << unit.translated({1, 1, 1}) << 8.0 - 1.0;
    QTest::newRow("slab off one face") << unit << csg::box(4, 4, 1).translated({0, 0, 1}) << 6.0;
    QTest::newRow("hole through") << unit << csg::box(1, 1, 4) << 8.0 - 2.0;
    // Flush with the outer face: coplanar faces on both solids.
    QTest::newRow("pocket flush with a face")
        << unit << csg::box(1, 1, 1).translated({0, 0, 0.5}) << 7.0;
    QTest::newRow("disjoint") << unit << unit.translated({5, 0, 0}) << 8.0;
    QTest::newRow("touching faces") << unit << unit.translated({2, 0, 0}) << 8.0;
    QTest::newRow("whole") << unit << csg::box(3, 3, 3) << 0.0;
    QTest::newRow("itself") << unit << unit << 0.0;
    QTest::newRow("from empty") << Solid() << unit << 0.0;
    QTest::newRow("empty cut") << unit << Solid() << 8.0;
    QTest::newRow("bore through a cylinder")
        << csg::cylinder(2, 2, 36) << csg::cylinder(1, 4, 36)
        << (inscribedPolygonArea(2, 36) - inscribedPolygonArea(1, 36)) * 2;
    QTest::newRow("two overlapping cuts in turn")
        << csg::box(4, 4, 4).subtract(unit.translated({0.5, 0, 0})) << unit.translated({-0.5, 0, 0})
        << 64.0 - 12.0;
}

void CsgTest::subtraction()
{
    QFETCH(Solid, from);
    QFETCH(Solid, cut);
    QFETCH(double, expected);
    const Solid result = from.subtract(cut);
    FUZZY_COMPARE(meshcheck::volume(result), expected, 1e-9);
    QCOMPARE(meshcheck::unmatchedEdges(result), 0);
}

void CsgTest::turnAboutXMovesYOntoZ()
{
    const Solid turned = csg::box(1, 1, 1).translated({0, 5, 0}).rotatedAboutX(M_PI / 2);
    FUZZY_COMPARE(meshcheck::windingNumber(turned, {0, 0, 5}), 1.0, 1e-9);
    FUZZY_COMPARE(meshcheck::windingNumber(turned, {0, 5, 0}), 0.0, 1e-9);
    // Planes turn with the vertices: a cut after the turn still works.
    const Solid cut = turned.subtract(csg::box(2, 2, 1).translated({0, 0, 5}));
    FUZZY_COMPARE(meshcheck::volume(cut), 0.0, 1e-9);
}

void CsgTest::translationMovesInside()
{
    const Solid moved = csg::box(2, 2, 2).translated({10, -20, 30});
    FUZZY_COMPARE(meshcheck::windingNumber(moved, {10, -20, 30}), 1.0, 1e-9);
    FUZZY_COMPARE(meshcheck::windingNumber(moved, {0, 0, 0}), 0.0, 1e-9);
    // The cut must use the moved planes, not the original ones.
    FUZZY_COMPARE(meshcheck::volume(moved.subtract(csg::box(2, 2, 2))), 8.0, 1e-9);
}

void CsgTest::mendingClosesTJunctions_data()
{
    QTest::addColumn<Solid>("solid");
    QTest::addColumn<bool>("cracked");

    const Solid hollow = csg::box(4, 4, 4).subtract(csg::box(2, 2, 2));
    QTest::newRow("plain box") << csg::box(2, 3, 4) << false;
    QTest::newRow("hole in a wall")
        << hollow.subtract(csg::box(1, 1, 2).translated({0, 0, 1.5})) << true;
    QTest::newRow("notch at an edge")
        << csg::box(2, 2, 2).subtract(csg::box(1, 1, 4).translated({1, 0.3, 0})) << true;
    QTest::newRow("bore through a cylinder")
        << csg::cylinder(2, 2, 36).subtract(csg::cylinder(1, 1, 36).translated({0, 0.75, 0}))
        << true;
}

void CsgTest::mendingClosesTJunctions()
{
    QFETCH(Solid, solid);
    QFETCH(bool, cracked);
    QCOMPARE(meshcheck::unpairedEdges(solid) > 0, cracked);
    const Solid mended = csg::closeTJunctions(solid);
    QCOMPARE(meshcheck::unpairedEdges(mended), 0);
    FUZZY_COMPARE(meshcheck::volume(mended), meshcheck::volume(solid), 1e-9);
    for (const csg::Polygon &polygon : mended.polygons()) {
        for (const Vec3 &v : polygon.vertices)
            FUZZY_COMPARE(dot(polygon.plane.normal, v), polygon.plane.offset, 1e-9);
    }
}

void CsgTest::trianglesKeepVolumeAndNormals_data()
{
    QTest::addColumn<Solid>("solid");
    QTest::newRow("box") << csg::box(2, 3, 4);
    QTest::newRow("cylinder") << csg::cylinder(75, 150, 36);
    QTest::newRow("hollow box with a hole")
        << csg::box(4, 4, 4)
               .subtract(csg::box(2, 2, 2))
               .subtract(csg::box(1, 1, 1).translated({0, 0, 1.5}));
}

void CsgTest::trianglesKeepVolumeAndNormals()
{
    QFETCH(Solid, solid);
    const csg::TriangleMesh mesh = csg::triangulate(solid);
    QCOMPARE(mesh.vertexCount() % 3, 0);
    const Solid triangles = meshcheck::fromTriangles(mesh);
    const double expected = meshcheck::volume(solid);
    FUZZY_COMPARE(meshcheck::volume(triangles), expected, 1e-6 * expected);
    QCOMPARE(meshcheck::unmatchedEdges(triangles, 1e-4), 0);
    // Each stored normal is the unit normal of its triangle's winding.
    for (const csg::Polygon &triangle : triangles.polygons()) {
        const auto &v = triangle.vertices;
        const Vec3 winding = cross(v[1] - v[0], v[2] - v[0]);
        if (length(winding) < 1e-9)
            continue;
        FUZZY_COMPARE(length(triangle.plane.normal), 1.0, 1e-6);
        FUZZY_COMPARE(dot(normalized(winding), triangle.plane.normal), 1.0, 1e-5);
    }
}

QTEST_APPLESS_MAIN(CsgTest)
#include "tst_csg.moc"
