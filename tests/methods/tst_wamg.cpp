#include "fuzzy.h"
#include "methodtesting.h"
#include "wamg.h"

#include <QtTest>

using namespace shielding;

namespace
{

double wamg(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return wamgSE(iterations, f, q.rVal, q.apVal, q.tVal, q.dVal, p);
}
} // namespace

class WamgTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void finiteBelowTe11CutOff();
};

void WamgTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Cylinder of radius 0.15 and length 0.3, aperture of radius 0.08, wall 1.5 mm.
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 41.1 << 0.05;
    QTest::newRow("500 MHz") << defaults() << 500e6 << 0.15 << 19.1 << 0.05;
    // 0.045 dB: compared with a tolerance, it sits on the rounding edge.
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 0.05 << 0.01;
    QTest::newRow("2 GHz") << defaults() << 2e9 << 0.15 << 28.4 << 0.05;
    QTest::newRow("aperture plane") << defaults() << 1e9 << 0.0 << -4.3 << 0.05;
    QTest::newRow("at the far wall") << defaults() << 1e9 << 0.3 << infinity << 0.0;
    QTest::newRow("small aperture")
        << withChange([](MethodParameters &q) { q.apVal = 0.01; }) << 1e9 << 0.15 << 44.5 << 0.05;
    QTest::newRow("R = 0") << withChange([](MethodParameters &q) { q.rVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("r0 = 0") << withChange([](MethodParameters &q) { q.apVal = 0; }) << 1e9 << 0.15
                            << notANumber << 0.0;
    QTest::newRow("t = 0") << withChange([](MethodParameters &q) { q.tVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("f = 0") << defaults() << 0.0 << 0.15 << notANumber << 0.0;
}

void WamgTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    IterationCount iterations = 0;
    FUZZY_COMPARE(wamg(iterations, params, f, p), expected, tolerance);
    QCOMPARE(iterations, IterationCount(1));
}

void WamgTest::finiteBelowTe11CutOff()
{
    // Below about 585.6 MHz TE11 is evanescent; an aperture wider than the
    // diameter still has a defined fourth root (the imaginary part 1).
    IterationCount iterations = 0;
    for (double r0 : {0.08, 0.2}) {
        for (double f = 1e6; f < 585e6; f += 9e6) {
            const double se =
                wamg(iterations, withChange([r0](MethodParameters &q) { q.apVal = r0; }), f, 0.15);
            QVERIFY2(std::isfinite(se), qPrintable(QStringLiteral("r0=%1 f=%2").arg(r0).arg(f)));
        }
    }
}

QTEST_APPLESS_MAIN(WamgTest)
#include "tst_wamg.moc"
