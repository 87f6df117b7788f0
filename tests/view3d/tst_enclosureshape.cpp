#include "csg/primitives.h"
#include "csg/tjunctions.h"
#include "decorationlayout.h"
#include "defaultenclosure.h"
#include "drawinglimits.h"
#include "enclosureshape.h"
#include "fuzzy.h"
#include "meshcheck.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <vector>

using csg::Vec3;
using enclosureview::EnclosureDimensions;

Q_DECLARE_METATYPE(enclosureview::EnclosureDimensions)
Q_DECLARE_METATYPE(enclosureview::DrawingProblem)
Q_DECLARE_METATYPE(std::vector<csg::Vec3>)

namespace
{

double prismArea(double r)
{
    return meshcheck::volume(csg::cylinder(r, 1, 36));
}

// Walls are t / 2 thick and every aperture lies wholly in the front wall.
double expectedVolume(const EnclosureDimensions &d, int apertures)
{
    if (d.sometype == enclosureview::Cylinder)
        return prismArea(d.radius + d.t) * (d.cylHeight + d.t) - prismArea(d.radius) * d.cylHeight -
               apertures * prismArea(d.apRadius) * d.t / 2;
    return (d.aa + d.t) * (d.bb + d.t) * (d.dd + d.t) - d.aa * d.bb * d.dd -
           apertures * d.l * d.w * d.t / 2;
}

// Halfway through the thickness of the front wall.
double frontWallMiddle(const EnclosureDimensions &d)
{
    const double depth = d.sometype == enclosureview::Cylinder ? d.cylHeight : d.dd;
    return depth / 2 + d.t / 4;
}

} // namespace

class EnclosureShapeTest : public QObject
{
    Q_OBJECT
private slots:
    void volumeAndClosedness_data();
    void volumeAndClosedness();
    void aperturesWhereExpected_data();
    void aperturesWhereExpected();
    void unusableInputGivesSoundSolid_data();
    void unusableInputGivesSoundSolid();
    void decorations_data();
    void decorations();
    void drawingLimits_data();
    void drawingLimits();
    void numbersBeyondThePlaneToleranceEndUnsound();
    void tinyPartsWidenedToVisible();
};

void EnclosureShapeTest::volumeAndClosedness_data()
{
    QTest::addColumn<EnclosureDimensions>("dimensions");
    QTest::addColumn<int>("apertures");

    QTest::newRow("single, defaults") << defaultEnclosure(0) << 1;
    EnclosureDimensions offCentre = defaultEnclosure(0);
    offCentre.xx = 20;
    offCentre.yy = 10;
    offCentre.l = 30;
    offCentre.w = 5;
    QTest::newRow("single, off centre, wide") << offCentre << 1;
    QTest::newRow("array, defaults") << defaultEnclosure(1) << 21;
    EnclosureDimensions row = defaultEnclosure(1);
    row.nap = 1;
    QTest::newRow("array, one row") << row << 7;
    EnclosureDimensions fractional = defaultEnclosure(1);
    fractional.map = 2.5;
    fractional.nap = 1.2;
    QTest::newRow("array, 2.5 x 1.2") << fractional << 6;
    EnclosureDimensions none = defaultEnclosure(1);
    none.map = 0;
    QTest::newRow("array, no columns") << none << 0;
    EnclosureDimensions negative = defaultEnclosure(1);
    negative.nap = -2;
    QTest::newRow("array, negative rows") << negative << 0;
    QTest::newRow("cylinder, defaults") << defaultEnclosure(2) << 1;
    EnclosureDimensions small = defaultEnclosure(2);
    small.apRadius = 5;
    small.t = 3;
    QTest::newRow("cylinder, small aperture, thick wall") << small << 1;
}

void EnclosureShapeTest::volumeAndClosedness()
{
    QFETCH(EnclosureDimensions, dimensions);
    QFETCH(int, apertures);
    const csg::Solid enclosure = enclosureview::buildEnclosure(dimensions);
    FUZZY_COMPARE(meshcheck::volume(enclosure), expectedVolume(dimensions, apertures), 1e-4);
    QCOMPARE(meshcheck::unmatchedEdges(enclosure), 0);
    // What is drawn shares whole edges between neighbours: no cracks.
    const csg::Solid drawn = csg::closeTJunctions(enclosure);
    QCOMPARE(meshcheck::unpairedEdges(drawn), 0);
    FUZZY_COMPARE(meshcheck::volume(drawn), expectedVolume(dimensions, apertures), 1e-4);
}

void EnclosureShapeTest::aperturesWhereExpected_data()
{
    QTest::addColumn<EnclosureDimensions>("dimensions");
    QTest::addColumn<std::vector<Vec3>>("holes");
    QTest::addColumn<std::vector<Vec3>>("wall");

    EnclosureDimensions single = defaultEnclosure(0);
    single.xx = 30;
    single.yy = 15;
    QTest::newRow("single at (30, 15) from the lower left")
        << single << std::vector<Vec3>{{-45, -15, 0}} << std::vector<Vec3>{{0, 0, 0}, {-45, 0, 0}};

    EnclosureDimensions threeAcross = defaultEnclosure(1);
    threeAcross.map = 3;
    threeAcross.nap = 1;
    threeAcross.dh = 50;
    QTest::newRow("map 3, dh 50") << threeAcross
                                  << std::vector<Vec3>{{-50, 0, 0}, {0, 0, 0}, {50, 0, 0}}
                                  << std::vector<Vec3>{{-25, 0, 0}, {25, 0, 0}, {70, 0, 0}};

    EnclosureDimensions fractional = threeAcross;
    fractional.map = 2.5;
    QTest::newRow("map 2.5, dh 50")
        << fractional << std::vector<Vec3>{{-37.5, 0, 0}, {12.5, 0, 0}, {62.5, 0, 0}}
        << std::vector<Vec3>{{-62.5, 0, 0}, {-12.5, 0, 0}};

    EnclosureDimensions twoUp = defaultEnclosure(1);
    twoUp.map = 1;
    twoUp.nap = 2;
    twoUp.dv = 20;
    QTest::newRow("nap 2, dv 20") << twoUp << std::vector<Vec3>{{0, -10, 0}, {0, 10, 0}}
                                  << std::vector<Vec3>{{0, 0, 0}, {0, 25, 0}, {10, 10, 0}};

    QTest::newRow("cylinder") << defaultEnclosure(2) << std::vector<Vec3>{{0, 0, 0}, {35, 0, 0}}
                              << std::vector<Vec3>{{45, 0, 0}, {0, -70, 0}};
}

void EnclosureShapeTest::aperturesWhereExpected()
{
    QFETCH(EnclosureDimensions, dimensions);
    QFETCH(std::vector<Vec3>, holes);
    QFETCH(std::vector<Vec3>, wall);
    const csg::Solid enclosure = enclosureview::buildEnclosure(dimensions);
    const double z = frontWallMiddle(dimensions);
    for (const Vec3 &p : holes)
        FUZZY_COMPARE(meshcheck::windingNumber(enclosure, {p.x, p.y, z}), 0.0, 1e-6);
    for (const Vec3 &p : wall)
        FUZZY_COMPARE(meshcheck::windingNumber(enclosure, {p.x, p.y, z}), 1.0, 1e-6);
    // The inside stays hollow and the back wall stays whole.
    FUZZY_COMPARE(meshcheck::windingNumber(enclosure, {0, 0, 0}), 0.0, 1e-6);
    FUZZY_COMPARE(meshcheck::windingNumber(enclosure, {0, 0, -z}), 1.0, 1e-6);
}

void EnclosureShapeTest::unusableInputGivesSoundSolid_data()
{
    QTest::addColumn<EnclosureDimensions>("dimensions");

    EnclosureDimensions d;
    for (int kind : {0, 1, 2}) {
        d.sometype = kind;
        QTest::addRow("all zero, kind %d", kind) << d;
    }
    d = defaultEnclosure(0);
    d.t = 0;
    QTest::newRow("no wall thickness") << d;
    d = defaultEnclosure(0);
    d.aa = -150;
    QTest::newRow("negative width") << d;
    d = defaultEnclosure(1);
    d.l = -6;
    QTest::newRow("negative aperture width") << d;
    d = defaultEnclosure(1);
    d.bb = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN height") << d;
    d = defaultEnclosure(1);
    d.map = std::numeric_limits<double>::infinity();
    QTest::newRow("infinite count") << d;
    d = defaultEnclosure(1);
    d.dh = 0;
    d.map = 3;
    QTest::newRow("apertures on top of each other") << d;
    d = defaultEnclosure(1);
    d.dh = 4;
    QTest::newRow("overlapping apertures") << d;
    d = defaultEnclosure(0);
    d.l = 400;
    QTest::newRow("aperture wider than the box") << d;
    d = defaultEnclosure(2);
    d.apRadius = 200;
    QTest::newRow("aperture wider than the cylinder") << d;
    d = defaultEnclosure(2);
    d.cylHeight = 0;
    QTest::newRow("flat cylinder") << d;
    QTest::newRow("unknown kind") << defaultEnclosure(5);
}

void EnclosureShapeTest::unusableInputGivesSoundSolid()
{
    QFETCH(EnclosureDimensions, dimensions);
    const csg::Solid enclosure = enclosureview::buildEnclosure(dimensions);
    const double volume = meshcheck::volume(enclosure);
    QVERIFY2(std::isfinite(volume) && volume > -1e-6, qPrintable(QString::number(volume)));
    QCOMPARE(meshcheck::unmatchedEdges(enclosure), 0);
}

void EnclosureShapeTest::decorations_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("secondShown");
    QTest::addColumn<QString>("third");
    QTest::addColumn<std::vector<Vec3>>("places"); // axes, first, second, third

    // aa = 150, bb = 60, dd = 100, cylHeight = 200.
    QTest::newRow("box") << 0 << "a" << true << "d"
                         << std::vector<Vec3>{
                                {-75, -30, 80}, {0, -39, 50}, {-82.5, 0, 50}, {82.5, -39, 0}};
    QTest::newRow("array") << 1 << "a" << true << "d"
                           << std::vector<Vec3>{
                                  {-75, -30, 80}, {0, -39, 50}, {-82.5, 0, 50}, {82.5, -39, 0}};
    QTest::newRow("cylinder") << 2 << "r" << false << "h"
                              << std::vector<Vec3>{
                                     {-75, -30, 160}, {0, -39, 50}, {-82.5, 0, 50}, {82.5, -39, 0}};
}

void EnclosureShapeTest::decorations()
{
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(bool, secondShown);
    QFETCH(QString, third);
    QFETCH(std::vector<Vec3>, places);
    EnclosureDimensions d;
    d.aa = 150;
    d.bb = 60;
    d.dd = 100;
    d.cylHeight = 200;
    d.sometype = kind;
    const enclosureview::DecorationLayout layout = enclosureview::layoutDecorations(d);
    QCOMPARE(QString(layout.firstLetter), first);
    QCOMPARE(layout.secondLetterShown, secondShown);
    QCOMPARE(QString(layout.thirdLetter), third);
    const Vec3 actual[] = {layout.axesPosition, layout.firstLetterPosition,
                           layout.secondLetterPosition, layout.thirdLetterPosition};
    for (int i = 0; i < 4; ++i) {
        FUZZY_COMPARE(actual[i].x, places[i].x, 1e-12);
        FUZZY_COMPARE(actual[i].y, places[i].y, 1e-12);
        FUZZY_COMPARE(actual[i].z, places[i].z, 1e-12);
    }
}

void EnclosureShapeTest::drawingLimits_data()
{
    using enclosureview::DrawingProblem;
    QTest::addColumn<EnclosureDimensions>("dimensions");
    QTest::addColumn<DrawingProblem>("problem");

    for (int kind : {0, 1, 2})
        QTest::addRow("defaults, kind %d", kind) << defaultEnclosure(kind) << DrawingProblem::None;
    EnclosureDimensions d = defaultEnclosure(2);
    d.radius = 5e11; // 1e9 m typed in the radius field
    QTest::newRow("cylinder of radius 1e9 m") << d << DrawingProblem::TooLarge;
    d = defaultEnclosure(2);
    d.radius = 5000;
    d.cylHeight = 5000;
    QTest::newRow("cylinder of 10 m") << d << DrawingProblem::None;
    d = defaultEnclosure(0);
    d.dd = -1e12;
    QTest::newRow("box, huge negative depth") << d << DrawingProblem::TooLarge;
    d = defaultEnclosure(0);
    d.xx = 1e7;
    QTest::newRow("single aperture far off the wall") << d << DrawingProblem::TooLarge;
    d = defaultEnclosure(1);
    d.aa = 1e9; // a hidden cylinder radius does not matter for a box
    d.radius = 1e12;
    QTest::newRow("array, wide box") << d << DrawingProblem::TooLarge;
    d = defaultEnclosure(1);
    d.radius = 1e12;
    QTest::newRow("array, huge hidden radius") << d << DrawingProblem::None;
    d = defaultEnclosure(1);
    d.map = 1000;
    d.dh = 1;
    d.l = 0.5;
    QTest::newRow("array of 1000 x 3") << d << DrawingProblem::TooManyApertures;
    d = defaultEnclosure(1);
    d.map = 10;
    d.nap = 10;
    d.dh = 2;
    d.dv = 2;
    d.l = 1;
    d.w = 1;
    QTest::newRow("array of 10 x 10") << d << DrawingProblem::None;
    d.map = 10.5;
    QTest::newRow("array of 11 x 10") << d << DrawingProblem::TooManyApertures;
    d = defaultEnclosure(1);
    d.map = 1e6;
    d.dh = 1e-3;
    QTest::newRow("array spanning 1000 units, too many") << d << DrawingProblem::TooManyApertures;
    d = defaultEnclosure(1);
    d.map = 3;
    d.dh = 3000;
    QTest::newRow("array spanning 9000 units") << d << DrawingProblem::TooLarge;
}

void EnclosureShapeTest::drawingLimits()
{
    QFETCH(EnclosureDimensions, dimensions);
    QFETCH(enclosureview::DrawingProblem, problem);
    QCOMPARE(enclosureview::drawingProblem(dimensions), problem);
}

// Planes of a cylinder 5e11 units wide lie within rounding of each other's
// corners: the cut used to split without end and overflow the stack.
void EnclosureShapeTest::numbersBeyondThePlaneToleranceEndUnsound()
{
    EnclosureDimensions d = defaultEnclosure(2);
    d.radius = 5e11;
    const csg::Solid enclosure = enclosureview::buildEnclosure(d);
    QVERIFY(!enclosure.isSound());
    QVERIFY(enclosure.isEmpty());
    // Whatever an unsound solid is cut with stays unsound.
    QVERIFY(!enclosure.subtract(csg::box(1, 1, 1)).isSound());
    QVERIFY(!csg::box(1, 1, 1).subtract(enclosure).isSound());
}

void EnclosureShapeTest::tinyPartsWidenedToVisible()
{
    EnclosureDimensions d = defaultEnclosure(0);
    d.t = 1e-9;
    d.l = 1e-7;
    d.w = -1;
    const EnclosureDimensions widened = enclosureview::widenedToVisible(d);
    QCOMPARE(widened.t, enclosureview::minDrawnLength);
    QCOMPARE(widened.l, enclosureview::minDrawnLength);
    QCOMPARE(widened.w, -1.0);
    QCOMPARE(widened.aa, d.aa);
    const csg::Solid enclosure = enclosureview::buildEnclosure(widened);
    QVERIFY(enclosure.isSound());
    QCOMPARE(meshcheck::unmatchedEdges(enclosure), 0);
}

QTEST_APPLESS_MAIN(EnclosureShapeTest)
#include "tst_enclosureshape.moc"
