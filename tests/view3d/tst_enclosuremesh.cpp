#include "enclosuremesh.h"
#include "fuzzy.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <QtTest>

using Qt3DRender::QAttribute;

namespace
{

void setBox(EnclosureMesh &mesh)
{
    mesh.setProperty("aa", 150);
    mesh.setProperty("bb", 60);
    mesh.setProperty("dd", 150);
    mesh.setProperty("t", 0.75);
    mesh.setProperty("l", 6);
    mesh.setProperty("w", 6);
    mesh.setProperty("xx", 75);
    mesh.setProperty("yy", 30);
    mesh.setProperty("radius", 75);
    mesh.setProperty("cylHeight", 150);
    mesh.setProperty("apRadius", 40);
}

QAttribute *attributeNamed(const EnclosureMesh &mesh, const QString &name)
{
    for (QAttribute *attribute : mesh.geometry()->attributes()) {
        if (attribute->name() == name)
            return attribute;
    }
    return nullptr;
}

} // namespace

class EnclosureMeshTest : public QObject
{
    Q_OBJECT
private slots:
    void dimensionsWaitForRebuild();
    void buffersMatchTheTriangles_data();
    void buffersMatchTheTriangles();
    void cylinderLogsAndDropsSecondLetter();
};

void EnclosureMeshTest::dimensionsWaitForRebuild()
{
    EnclosureMesh mesh;
    QSignalSpy rebuilt(&mesh, &EnclosureMesh::rebuilt);
    QSignalSpy changed(&mesh, &EnclosureMesh::dimensionsChanged);
    setBox(mesh);
    QVERIFY(changed.count() > 0);
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(mesh.vertexCount(), 0);
    QCOMPARE(mesh.axesPosition(), QVector3D());

    mesh.rebuild();
    QCOMPARE(rebuilt.count(), 1);
    QVERIFY(mesh.vertexCount() > 0);
    QCOMPARE(mesh.axesPosition(), QVector3D(-75, -30, 120));

    mesh.setProperty("aa", 300);
    QCOMPARE(mesh.axesPosition(), QVector3D(-75, -30, 120));
    mesh.rebuild();
    QCOMPARE(mesh.axesPosition(), QVector3D(-150, -30, 120));
}

void EnclosureMeshTest::buffersMatchTheTriangles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("aa");
    QTest::addColumn<double>("t");
    QTest::newRow("single") << 0 << 150.0 << 0.75;
    QTest::newRow("array") << 1 << 150.0 << 0.75;
    QTest::newRow("cylinder") << 2 << 150.0 << 0.75;
    QTest::newRow("nothing to draw") << 0 << 0.0 << 0.0;
}

void EnclosureMeshTest::buffersMatchTheTriangles()
{
    QFETCH(int, kind);
    QFETCH(double, aa);
    QFETCH(double, t);
    EnclosureMesh mesh;
    setBox(mesh);
    mesh.setProperty("aa", aa);
    mesh.setProperty("t", t);
    mesh.setProperty("sometype", kind);
    mesh.setProperty("dh", 10);
    mesh.setProperty("dv", 10);
    mesh.setProperty("map", 7);
    mesh.setProperty("nap", 3);
    if (kind == 2)
        QTest::ignoreMessage(QtDebugMsg, "here");
    mesh.rebuild();

    QCOMPARE(mesh.primitiveType(), Qt3DRender::QGeometryRenderer::Triangles);
    QCOMPARE(mesh.vertexCount() % 3, 0);
    QCOMPARE(mesh.vertexCount() == 0, aa == 0.0);
    QAttribute *position = attributeNamed(mesh, QAttribute::defaultPositionAttributeName());
    QAttribute *normal = attributeNamed(mesh, QAttribute::defaultNormalAttributeName());
    QVERIFY(position && normal);
    QCOMPARE(int(position->count()), mesh.vertexCount());
    QCOMPARE(int(normal->count()), mesh.vertexCount());
    QCOMPARE(position->buffer(), normal->buffer());
    const QByteArray data = position->buffer()->data();
    QCOMPARE(data.size(), int(mesh.vertexCount() * position->byteStride()));
    // Every normal is a unit vector: the interleaving is read as written.
    const float *floats = reinterpret_cast<const float *>(data.constData());
    const int stride = int(normal->byteStride() / sizeof(float));
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const float *n = floats + i * stride + normal->byteOffset() / sizeof(float);
        FUZZY_COMPARE(QVector3D(n[0], n[1], n[2]).length(), 1.0, 1e-5);
    }
}

void EnclosureMeshTest::cylinderLogsAndDropsSecondLetter()
{
    EnclosureMesh mesh;
    setBox(mesh);
    mesh.rebuild();
    QCOMPARE(mesh.firstLetter(), QStringLiteral("a"));
    QVERIFY(mesh.secondLetterShown());
    QCOMPARE(mesh.thirdLetter(), QStringLiteral("d"));

    mesh.setProperty("sometype", 2);
    QTest::ignoreMessage(QtDebugMsg, "here");
    mesh.rebuild();
    QCOMPARE(mesh.firstLetter(), QStringLiteral("r"));
    QVERIFY(!mesh.secondLetterShown());
    QCOMPARE(mesh.thirdLetter(), QStringLiteral("h"));
}

QTEST_GUILESS_MAIN(EnclosureMeshTest)
#include "tst_enclosuremesh.moc"
