// Curves side by side in one CSV, read back.
#include "curvescsv.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(QVector<NamedCurve>)

class CurvesCsvTest : public QObject
{
    Q_OBJECT
private slots:
    void columnsFollowTheCurves_data();
    void columnsFollowTheCurves();
};

void CurvesCsvTest::columnsFollowTheCurves_data()
{
    QTest::addColumn<QVector<NamedCurve>>("curves");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("one curve, unsorted")
        << QVector<NamedCurve>{{"robinson", Qt::red, {{2e6, 1e6}, {0.1, -0.0}}}}
        << QByteArray("frequency_hz,robinson\n1000000,-0\n2000000,0.10000000000000001\n");
    QTest::newRow("names that need quotes")
        << QVector<NamedCurve>{{"Nie, \"array\"", Qt::red, {{1}, {2}}}, {"b", Qt::blue, {{1}, {3}}}}
        << QByteArray("frequency_hz,\"Nie, \"\"array\"\"\",b\n1,2,3\n");
    QTest::newRow("grids that differ, values that are not finite")
        << QVector<NamedCurve>{{"a", Qt::red, {{1, 3}, {NAN, INFINITY}}},
                               {"b", Qt::blue, {{2, 3}, {-INFINITY, 4}}}}
        << QByteArray("frequency_hz,a,b\n1,nan,\n2,,-inf\n3,inf,4\n");
    QTest::newRow("no curves") << QVector<NamedCurve>{} << QByteArray("frequency_hz\n");
}

void CurvesCsvTest::columnsFollowTheCurves()
{
    QFETCH(QVector<NamedCurve>, curves);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("curves.csv");
    QString error;
    QVERIFY2(writeCurvesCsvFile(path, curves, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

QTEST_APPLESS_MAIN(CurvesCsvTest)
#include "tst_curvescsv.moc"
