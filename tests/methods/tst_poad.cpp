#include "dispatch.h"
#include "fuzzy.h"
#include "methodtesting.h"
#include "poad.h"

#include <QtTest>

using namespace shielding;

namespace
{

double poad(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return poadSE(iterations, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal, q.dVal, p, q.xVal, q.nVal,
                  q.mVal, q.sigmaVal, q.integralVal, q.RungeVal);
}

// Integral of sin(alpha (u - off)) sin(beta u) over [lo, hi] in closed form.
double exactCoupling(double lo, double hi, double m, double a, double l)
{
    const double alpha = m * pi / l, beta = m * pi / a, off = (a - l) * 0.5;
    const auto primitive = [=](double u) {
        return 0.5 * (std::sin((alpha - beta) * u - alpha * off) / (alpha - beta) -
                      std::sin((alpha + beta) * u - alpha * off) / (alpha + beta));
    };
    return primitive(hi) - primitive(lo);
}
} // namespace

class PoadTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void trapezoid_data();
    void trapezoid();
    void sweepMemoryGivesTheDirectValues_data();
    void sweepMemoryGivesTheDirectValues();
    void sweepMemoryFollowsChangedInputs();
};

void PoadTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("count");

    const auto runge = [](MethodParameters &q) { q.RungeVal = true; };

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Box 0.3 x 0.12 x 0.3, 12 x 12 mm aperture, x = 0.15, mode (3, 2),
    // 100 trapezoids: 1 on entry + 1 for the integral.
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 151.7 << 0.05 << 2;
    QTest::newRow("500 MHz") << defaults() << 500e6 << 0.15 << 140.8 << 0.05 << 2;
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 132.4 << 0.05 << 2;
    QTest::newRow("2 GHz") << defaults() << 2e9 << 0.15 << 110.3 << 0.05 << 2;
    // |I4 - I2| is about 0.0072 > 0.001, |I6 - I4| is not: passes K = 4, 6.
    QTest::newRow("Runge at 1 GHz") << withChange(runge) << 1e9 << 0.15 << 134.48 << 0.005 << 3;
    QTest::newRow("Runge, wide aperture") << withChange([](MethodParameters &q) {
        q.RungeVal = true;
        q.lVal = 0.25;
    }) << 1e9 << 0.15 << 91.4 << 0.05 << 6;
    // Only the two end points, where the aperture field is zero.
    QTest::newRow("one interval") << withChange([](MethodParameters &q) { q.integralVal = 1; })
                                  << 1e9 << 0.15 << 406.0 << 0.5 << 2;
    QTest::newRow("aperture plane") << defaults() << 1e9 << 0.0 << 57.7 << 0.05 << 2;
    QTest::newRow("m = 0") << withChange([](MethodParameters &q) { q.mVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0 << 2;
    QTest::newRow("at the back wall") << defaults() << 1e9 << 0.3 << notANumber << 0.0 << 2;
    QTest::newRow("x = 0") << withChange([](MethodParameters &q) { q.xVal = 0; }) << 1e9 << 0.15
                           << notANumber << 0.0 << 2;
    QTest::newRow("N = 0") << withChange([](MethodParameters &q) { q.integralVal = 0; }) << 1e9
                           << 0.15 << notANumber << 0.0 << 2;
    QTest::newRow("zero conductivity") << withChange([](MethodParameters &q) { q.sigmaVal = 0; })
                                       << 1e9 << 0.15 << notANumber << 0.0 << 2;
    QTest::newRow("zero thickness") << withChange([](MethodParameters &q) { q.tVal = 0; }) << 1e9
                                    << 0.15 << notANumber << 0.0 << 2;
}

void PoadTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, count);
    IterationCount iterations = 0;
    FUZZY_COMPARE(poad(iterations, params, f, p), expected, tolerance);
    QCOMPARE(iterations, IterationCount(count));
}

void PoadTest::trapezoid_data()
{
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    const double a = 0.3, m = 3.0;
    const auto g = [=](double u, double l) {
        return std::sin((u - (a - l) * 0.5) * m * pi / l) * std::sin(m * pi * u / a);
    };
    const auto lo = [=](double l) { return (a - l) * 0.5; };

    // The trapezoid error, h^2/12 (g'(hi) - g'(lo)), is about 5e-11 and 1e-9 here.
    QTest::newRow("fine, small aperture")
        << 20000.0 << 0.012 << exactCoupling(lo(0.012), lo(0.012) + 0.012, m, a, 0.012) << 2e-10;
    QTest::newRow("fine, wide aperture")
        << 20000.0 << 0.25 << exactCoupling(lo(0.25), lo(0.25) + 0.25, m, a, 0.25) << 5e-9;
    // K = 2.5: interior points at lo + h and lo + 2h with h = width / 2.5,
    // then hi however near.
    const double l = 0.25, h = l / 2.5;
    QTest::newRow("K = 2.5") << 2.5 << l
                             << ((g(lo(l), l) + g(lo(l) + l, l)) * 0.5 + g(lo(l) + h, l) +
                                 g(lo(l) + 2 * h, l)) *
                                    h
                             << 1e-15;
    // K = 1 and below: end points only.
    QTest::newRow("K = 0.5") << 0.5 << l << (g(lo(l), l) + g(lo(l) + l, l)) * 0.5 * (l / 0.5)
                             << 1e-15;
}

void PoadTest::trapezoid()
{
    QFETCH(double, K);
    QFETCH(double, l);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double lo = (0.3 - l) * 0.5;
    FUZZY_COMPARE(poadTrapezoid(lo, lo + l, K, 3.0, 0.3, l), expected, tolerance);
}

void PoadTest::sweepMemoryGivesTheDirectValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<qint64>("countPerCall");
    QTest::newRow("fixed intervals") << defaults() << qint64(2);
    QTest::newRow("Runge") << withChange([](MethodParameters &q) { q.RungeVal = true; })
                           << qint64(3);
}

void PoadTest::sweepMemoryGivesTheDirectValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(qint64, countPerCall);
    compareSweepMemoryWithDirectCalls(Poad, params, poad, countPerCall);
}

void PoadTest::sweepMemoryFollowsChangedInputs()
{
    // A workspace reused with other intervals, mode or aperture recomputes
    // the integral.
    MethodWorkspace workspace;
    MethodParameters params;
    for (double N : {100.0, 40.0, 100.0}) {
        for (double m : {3.0, 1.0}) {
            for (double l : {0.012, 0.1}) {
                params.integralVal = N;
                params.mVal = m;
                params.lVal = l;
                IterationCount swept = 0, direct = 0;
                const double memoised =
                    evaluateMethod(2 * Poad + 1, 1e9, 0.15, params, swept, workspace);
                QVERIFY(sameBits(memoised, poad(direct, params, 1e9, 0.15)));
                QCOMPARE(swept, direct);
            }
        }
    }
}

QTEST_APPLESS_MAIN(PoadTest)
#include "tst_poad.moc"
