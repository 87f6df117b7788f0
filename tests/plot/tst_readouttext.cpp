// The readout under the 2D plot reads frequencies in the unit of the
// frequency axis beside it.
#include "frequencyunit.h"
#include "readouttext.h"

#include <QtTest>
#include <qcustomplot.h>

class TestReadoutText : public QObject
{
    Q_OBJECT

private slots:
    void frequenciesInTheAxisUnit_data();
    void frequenciesInTheAxisUnit();
    void offTheAxesIsEmpty();
    void undefinedSEIsNotComputed();
    void pickedPointInExactValues_data();
    void pickedPointInExactValues();
};

void TestReadoutText::frequenciesInTheAxisUnit_data()
{
    QTest::addColumn<double>("axisTo");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<double>("nearest");
    QTest::addColumn<QString>("expected");

    QTest::newRow("megahertz axis up to 2.5 GHz")
        << 2.5e9 << 2.45e9 << 5e8 << "Курсор: 2450 МГц, -3.0 дБ\nA: 20.0 дБ на 500 МГц";
    QTest::newRow("gigahertz axis up to 10 GHz")
        << 1e10 << 2.45e9 << 5e8 << "Курсор: 2.45 ГГц, -3.0 дБ\nA: 20.0 дБ на 0.50 ГГц";
    QTest::newRow("small values keep three digits")
        << 1e9 << 12.5e6 << 1e6 << "Курсор: 12.5 МГц, -3.0 дБ\nA: 20.0 дБ на 1.00 МГц";
}

void TestReadoutText::frequenciesInTheAxisUnit()
{
    QFETCH(double, axisTo);
    QFETCH(double, pointer);
    QFETCH(double, nearest);
    QFETCH(QString, expected);

    Readout readout;
    readout.inside = true;
    readout.frequency = pointer;
    readout.value = -3;
    readout.nearest.append({QStringLiteral("A"), Qt::red, nearest, 20});
    readout.unit = &frequencyAxisUnit(QCPRange(0, axisTo), false);
    QCOMPARE(readoutText(readout, QLocale::c()), expected);
}

void TestReadoutText::offTheAxesIsEmpty()
{
    Readout readout;
    readout.frequency = 1e9;
    QVERIFY(readoutText(readout, QLocale::c()).isEmpty());
}

// A point whose SE is not a number (an observation point on the back
// wall) is no result: it read "nan дБ", and a sweep stored it as 0 dB.
void TestReadoutText::undefinedSEIsNotComputed()
{
    Readout readout;
    readout.inside = true;
    readout.frequency = 5e8;
    readout.value = 10;
    readout.nearest.append({QStringLiteral("A"), Qt::red, 5e8, std::nan("")});
    readout.unit = &frequencyAxisUnit(QCPRange(0, 1e9), false);
    QCOMPARE(readoutText(readout, QLocale::c()),
             QStringLiteral("Курсор: 500 МГц, 10.0 дБ\nA: не вычислена на 500 МГц"));
}

// Beside the surface's own rounded label, the picked point's values as the
// interface writes numbers.
void TestReadoutText::pickedPointInExactValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<double>("second");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("decibels");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gigahertz, Russian")
        << "ru_RU" << 2.53216e9 << 0.15 << "" << 0.7312 << "2,532 ГГц · 150 мм · 0,73 дБ";
    QTest::newRow("megahertz, French")
        << "fr_FR" << 512.3456e6 << 0.0505 << "" << -12.346 << "512,3 МГц · 50,5 мм · -12,35 дБ";
    QTest::newRow("English point")
        << "en_US" << 1.23456e9 << 0.123456 << "" << 40.0 << "1.235 ГГц · 123.5 мм · 40.00 дБ";
    // A varied length reads as a position does; a count is no length.
    QTest::newRow("varied slot length")
        << "ru_RU" << 1e8 << 0.05 << "lVal" << 40.0 << "100 МГц · 50 мм · 40,00 дБ";
    QTest::newRow("varied hole count")
        << "ru_RU" << 1e8 << 5.0 << "mapVal" << 40.0 << "100 МГц · mapVal = 5 · 40,00 дБ";
    QTest::newRow("undefined SE") << "ru_RU" << 1e8 << 0.3 << "" << std::nan("")
                                  << "100 МГц · 300 мм · не вычислена";
}

void TestReadoutText::pickedPointInExactValues()
{
    QFETCH(QString, locale);
    QFETCH(double, hertz);
    QFETCH(double, second);
    QFETCH(QString, axis);
    QFETCH(double, decibels);
    QFETCH(QString, expected);
    QCOMPARE(pickedPointText(hertz, second, decibels, axis, QLocale(locale)), expected);
}

QTEST_GUILESS_MAIN(TestReadoutText)
#include "tst_readouttext.moc"
