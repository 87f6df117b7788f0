#include "filedata.h"
#include "fuzzy.h"
#include "methodtesting.h"

#include <QtTest>

using shielding::fileSE;

class FileDataTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void unitFactorScalesTheFrequency();
};

void FileDataTest::referenceValues_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("col0");
    QTest::addColumn<double>("unitFactor");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Box width a = 0.3 throughout.  Hand calculation: the formula of
    // docs/methods/file-data.md evaluated apart from this code with complex
    // doubles gives 8.220, 9.824, 29.858 and 19.793 dB for the first four rows.
    QTest::newRow("R = 1 at 1 GHz") << 0.3 << 0.15 << 1e9 << 1.0 << 1.0 << 8.22 << 0.005;
    QTest::newRow("R = 2 at 1 GHz") << 0.3 << 0.15 << 1e9 << 1.0 << 2.0 << 9.82 << 0.005;
    QTest::newRow("R = 0.1 at 1 GHz") << 0.3 << 0.15 << 1e9 << 1.0 << 0.1 << 29.86 << 0.005;
    QTest::newRow("100 in MHz") << 0.3 << 0.15 << 100.0 << 1e6 << 1.0 << 19.79 << 0.005;
    // A zero frequency is replaced by 1e-6 Hz.
    QTest::newRow("zero frequency") << 0.3 << 0.15 << 0.0 << 1e9 << 1.0 << 302.1 << 0.05;
    // -1.5255 dB: compared with a tolerance, it sits on the rounding edge.
    QTest::newRow("aperture plane") << 0.3 << 0.0 << 1e9 << 1.0 << 1.0 << -1.53 << 0.01;
    // p = a: Ta = 0 and Ca, formed as tan(pi/2 - x), very large.
    QTest::newRow("p = a in a deeper box") << 0.4 << 0.3 << 1e9 << 1.0 << 1.0 << 316.6 << 0.05;
    QTest::newRow("R = 0") << 0.3 << 0.15 << 1e9 << 1.0 << 0.0 << notANumber << 0.0;
    QTest::newRow("at the back wall") << 0.3 << 0.3 << 1e9 << 1.0 << 1.0 << notANumber << 0.0;
    QTest::newRow("TE10 cut-off") << 0.3 << 0.15 << 299792458.0 / 0.6 << 1.0 << 1.0 << notANumber
                                  << 0.0;
    QTest::newRow("NaN frequency") << 0.3 << 0.15 << notANumber << 1.0 << 1.0 << notANumber << 0.0;
}

void FileDataTest::referenceValues()
{
    QFETCH(double, d);
    QFETCH(double, p);
    QFETCH(double, col0);
    QFETCH(double, unitFactor);
    QFETCH(double, r);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    FUZZY_COMPARE(fileSE(0.3, d, p, col0, unitFactor, r), expected, tolerance);
}

void FileDataTest::unitFactorScalesTheFrequency()
{
    QCOMPARE(fileSE(0.3, 0.3, 0.15, 1.0, 1e9, 1.0), fileSE(0.3, 0.3, 0.15, 1e9, 1.0, 1.0));
    QCOMPARE(fileSE(0.3, 0.3, 0.15, 250.0, 1e6, 0.5), fileSE(0.3, 0.3, 0.15, 250e6, 1.0, 0.5));
    // The zero substitute is not multiplied by the unit factor.
    QCOMPARE(fileSE(0.3, 0.3, 0.15, 0.0, 1e9, 1.0), fileSE(0.3, 0.3, 0.15, 1e-6, 1.0, 1.0));
}

QTEST_APPLESS_MAIN(FileDataTest)
#include "tst_filedata.moc"
