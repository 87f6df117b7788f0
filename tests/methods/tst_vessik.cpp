#include "fuzzy.h"
#include "methodtesting.h"
#include "vessik.h"

#include <QtTest>

using namespace shielding;

namespace
{

double vessik(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return vessikSE(iterations, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal, q.dVal, p, q.xVal,
                    q.yVal, q.sigmaVal);
}
} // namespace

class VessikTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void finiteBelowCutOff();
};

void VessikTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Box 0.3 x 0.12 x 0.3, 12 x 12 mm aperture at (0.15, 0.06), copper-like walls.
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 96.1 << 0.05;
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 73.4 << 0.05;
    // The lossy back wall keeps V3 from vanishing: Z3 = Zs.
    QTest::newRow("at the back wall") << defaults() << 1e9 << 0.3 << 95.6 << 0.05;
    QTest::newRow("x = 0") << withChange([](MethodParameters &q) { q.xVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("y = 0") << withChange([](MethodParameters &q) { q.yVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0;
    QTest::newRow("aperture as wide as the box")
        << withChange([](MethodParameters &q) { q.lVal = q.aVal; }) << 1e9 << 0.15 << notANumber
        << 0.0;
    QTest::newRow("zero conductivity") << withChange([](MethodParameters &q) { q.sigmaVal = 0; })
                                       << 1e9 << 0.15 << notANumber << 0.0;
    QTest::newRow("zero thickness")
        << withChange([](MethodParameters &q) { q.tVal = 0; }) << 1e9 << 0.15 << notANumber << 0.0;
    QTest::newRow("zero aperture height")
        << withChange([](MethodParameters &q) { q.wVal = 0; }) << 1e9 << 0.15 << notANumber << 0.0;
    QTest::newRow("aperture taller than the box")
        << withChange([](MethodParameters &q) { q.wVal = 0.2; }) << 1e9 << 0.15 << notANumber
        << 0.0;
    QTest::newRow("at the TE10 cut-off")
        << defaults() << 299792458.0 / 0.6 << 0.15 << notANumber << 0.0;
}

void VessikTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    IterationCount iterations = 5;
    FUZZY_COMPARE(vessik(iterations, params, f, p), expected, tolerance);
    QCOMPARE(iterations, IterationCount(6));
}

void VessikTest::finiteBelowCutOff()
{
    IterationCount iterations = 0;
    for (double f = 1e6; f < 499e6; f += 7e6) {
        for (double p : {0.0, 0.15, 0.3}) {
            const double se = vessik(iterations, defaults(), f, p);
            QVERIFY2(std::isfinite(se), qPrintable(QStringLiteral("f=%1 p=%2").arg(f).arg(p)));
        }
    }
}

QTEST_APPLESS_MAIN(VessikTest)
#include "tst_vessik.moc"
