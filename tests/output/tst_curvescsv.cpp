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
    void columnNamesAreStableAscii_data();
    void columnNamesAreStableAscii();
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

// The window's curves by their keys, as the 2D page and the full-wave check
// name them.
void CurvesCsvTest::columnNamesAreStableAscii_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column");
    QTest::newRow("the shown curve") << "live"
                                     << "result_se_db";
    QTest::newRow("snapshot 1") << "snapshot1"
                                << "snapshot_1_se_db";
    QTest::newRow("snapshot 2") << "snapshot2"
                                << "snapshot_2_se_db";
    QTest::newRow("full-wave") << "fullwave"
                               << "fullwave_se_db";
    QTest::newRow("a method of a comparison") << "method_nie-waveguide"
                                              << "nie_waveguide_se_db";
    QTest::newRow("a key with other characters") << "rule of thumb/é"
                                                 << "rule_of_thumb___se_db";
}

void CurvesCsvTest::columnNamesAreStableAscii()
{
    QFETCH(QString, key);
    QFETCH(QString, column);
    QCOMPARE(curveColumnName(key), column);
}

QTEST_APPLESS_MAIN(CurvesCsvTest)
#include "tst_curvescsv.moc"
