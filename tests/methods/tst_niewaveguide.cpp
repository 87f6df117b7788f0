#include "fuzzy.h"
#include "methodtesting.h"
#include "niewaveguide.h"

#include <QtTest>

using namespace shielding;

namespace
{

double nieWaveguide(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return nieWaveguideSE(iterations, f, q.wVal, q.lVal, q.xVal, q.yVal, p, q.dVal, q.bVal, q.aVal,
                          q.tVal);
}
} // namespace

class NieWaveguideTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void wallThicknessHasNoInfluence();
};

void NieWaveguideTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Box 0.3 x 0.12 x 0.3, 12 x 12 mm aperture at (0.15, 0.06).
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 81.8 << 0.05;
    QTest::newRow("500 MHz") << defaults() << 500e6 << 0.15 << 60.1 << 0.05;
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 53.2 << 0.05;
    QTest::newRow("2 GHz") << defaults() << 2e9 << 0.15 << 47.6 << 0.05;
    QTest::newRow("aperture plane") << defaults() << 1e9 << 0.0 << 48.0 << 0.05;
    // The shorted back wall: V3 = 0, -20 log10(0) = +infinity.
    QTest::newRow("at the back wall") << defaults() << 1e9 << 0.3 << infinity << 0.0;
    // The rounded 3.14 keeps sin(3.14 x / a) off zero at x = a.
    QTest::newRow("aperture centre at x = a")
        << withChange([](MethodParameters &q) { q.xVal = q.aVal; }) << 1e9 << 0.15 << 165.2 << 0.05;
    // An infinite admittance term times the zero real coefficient: NaN.
    QTest::newRow("y = 0") << withChange([](MethodParameters &q) { q.yVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("x = 0") << withChange([](MethodParameters &q) { q.xVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("f = 0") << defaults() << 0.0 << 0.15 << notANumber << 0.0;
    QTest::newRow("a = 0") << withChange([](MethodParameters &q) { q.aVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("b = 0") << withChange([](MethodParameters &q) { q.bVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
}

void NieWaveguideTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    IterationCount iterations = 2;
    FUZZY_COMPARE(nieWaveguide(iterations, params, f, p), expected, tolerance);
    QCOMPARE(iterations, IterationCount(3));
}

void NieWaveguideTest::wallThicknessHasNoInfluence()
{
    IterationCount iterations = 0;
    for (double f : {100e6, 700e6, 2e9}) {
        const double thin = nieWaveguide(iterations, defaults(), f, 0.15);
        const double thick = nieWaveguide(
            iterations, withChange([](MethodParameters &q) { q.tVal = 0.01; }), f, 0.15);
        QCOMPARE(thick, thin);
    }
}

QTEST_APPLESS_MAIN(NieWaveguideTest)
#include "tst_niewaveguide.moc"
