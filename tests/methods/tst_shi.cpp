#include "dispatch.h"
#include "fuzzy.h"
#include "methodtesting.h"
#include "shi.h"

#include <QtTest>

using namespace shielding;

namespace
{

double shi(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return shiSE(iterations, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal, q.dVal, p, q.xVal, q.yVal,
                 q.nVal, q.mVal, q.sigmaVal, q.integralVal, q.RungeVal);
}
} // namespace

class ShiTest : public QObject
{
    Q_OBJECT
private slots:
    void countsEntryAndWeightEvaluations_data();
    void countsEntryAndWeightEvaluations();
    void failures_data();
    void failures();
    void couplingIsTheModeNormalisation_data();
    void couplingIsTheModeNormalisation();
    void gridSumIsTheCellByCellSum_data();
    void gridSumIsTheCellByCellSum();
    void sweepMemoryGivesTheDirectValues_data();
    void sweepMemoryGivesTheDirectValues();
    void sweepMemoryFollowsChangedInputs();
};

void ShiTest::countsEntryAndWeightEvaluations_data()
{
    QTest::addColumn<double>("N");
    QTest::addColumn<bool>("runge");
    QTest::addColumn<int>("count");

    QTest::newRow("100 x 100 grid") << 100.0 << false << 10001;
    // Grids 2 and 4 agree within 0.001 for a small aperture: 1 + 4 + 16.
    QTest::newRow("Runge") << 100.0 << true << 21;
    // floor(N) rows, ceil(N) columns.
    QTest::newRow("N = 2.5") << 2.5 << false << 1 + 2 * 3;
    QTest::newRow("N = 0.5: no rows") << 0.5 << false << 1;
    QTest::newRow("N = 0") << 0.0 << false << 1;
    QTest::newRow("N = -3") << -3.0 << false << 1;
    QTest::newRow("N = NaN") << notANumber << false << 1;
}

void ShiTest::countsEntryAndWeightEvaluations()
{
    QFETCH(double, N);
    QFETCH(bool, runge);
    QFETCH(int, count);
    MethodParameters params;
    params.integralVal = N;
    params.RungeVal = runge;
    IterationCount iterations = 3;
    shi(iterations, params, 1e9, 0.15);
    QCOMPARE(iterations, IterationCount(3 + count));
}

void ShiTest::failures_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("p");
    QTest::addColumn<bool>("finite");

    // The lossy back wall: Z3 = Zs at p = d, the result stays finite.
    QTest::newRow("at the back wall") << defaults() << 0.3 << true;
    QTest::newRow("aperture plane") << defaults() << 0.0 << true;
    // No grid rows: I = 0, V3 = 0, NaN.
    QTest::newRow("N = 0.5") << withChange([](MethodParameters &q) { q.integralVal = 0.5; }) << 0.15
                             << false;
    // No field across the slot height in a TE0n mode: I = 0.
    QTest::newRow("m = 0") << withChange([](MethodParameters &q) { q.mVal = 0; }) << 0.15 << false;
    QTest::newRow("x = 0") << withChange([](MethodParameters &q) { q.xVal = 0; }) << 0.15 << false;
    QTest::newRow("y = 0") << withChange([](MethodParameters &q) { q.yVal = 0; }) << 0.15 << false;
    QTest::newRow("zero conductivity")
        << withChange([](MethodParameters &q) { q.sigmaVal = 0; }) << 0.15 << false;
    QTest::newRow("zero thickness")
        << withChange([](MethodParameters &q) { q.tVal = 0; }) << 0.15 << false;
    QTest::newRow("zero aperture height")
        << withChange([](MethodParameters &q) { q.wVal = 0; }) << 0.15 << false;
    QTest::newRow("aperture taller than the box")
        << withChange([](MethodParameters &q) { q.wVal = 0.2; }) << 0.15 << false;
}

void ShiTest::failures()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, p);
    QFETCH(bool, finite);
    IterationCount iterations = 0;
    for (double f : {100e6, 1e9, 2e9}) {
        const double se = shi(iterations, params, f, p);
        if (finite)
            QVERIFY2(std::isfinite(se), qPrintable(QString::number(f)));
        else
            QVERIFY2(std::isnan(se), qPrintable(QString::number(se)));
    }
}

void ShiTest::couplingIsTheModeNormalisation_data()
{
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("expectedOverArea");

    // sin^2(m pi x / l) cos^2(n pi y / w) over the aperture, by a midpoint
    // grid that resolves it: l w / 4, l w / 2 for n = 0, 0 for m = 0,
    // wherever the aperture sits.
    QTest::newRow("mode (3, 2), centred") << 0.054 << 0.144 << 3.0 << 2.0 << 100.0 << 0.25;
    QTest::newRow("mode (3, 2), off centre") << 0.0137 << 0.2011 << 3.0 << 2.0 << 100.0 << 0.25;
    QTest::newRow("mode (1, 0)") << 0.054 << 0.144 << 1.0 << 0.0 << 100.0 << 0.5;
    QTest::newRow("mode (2, 1), odd grid") << 0.031 << 0.077 << 2.0 << 1.0 << 37.0 << 0.25;
    QTest::newRow("mode (0, 2)") << 0.054 << 0.144 << 0.0 << 2.0 << 100.0 << 0.0;
}

void ShiTest::couplingIsTheModeNormalisation()
{
    QFETCH(double, y0);
    QFETCH(double, x0);
    QFETCH(double, m);
    QFETCH(double, n);
    QFETCH(double, N);
    QFETCH(double, expectedOverArea);
    const double w = 0.012, l = 0.02;
    IterationCount iterations = 0;
    const double integral =
        shiCouplingIntegral(iterations, y0, y0 + w, x0, x0 + l, N, w, l, m, n, false);
    FUZZY_COMPARE(integral / (w * l), expectedOverArea, 1e-12);
    QCOMPARE(iterations, IterationCount(N * N));
}

void ShiTest::gridSumIsTheCellByCellSum_data()
{
    QTest::addColumn<double>("N");
    QTest::newRow("N = 7") << 7.0;
    QTest::newRow("N = 2.5") << 2.5;
    QTest::newRow("N = 10.2") << 10.2;
    QTest::newRow("N = 300") << 300.0;
}

void ShiTest::gridSumIsTheCellByCellSum()
{
    // The grid sum adds the weight's factors once per row and once per
    // column and multiplies the sums; the result must be the sum of
    // F(y_i, x_j) hx hy cell by cell, with floor(N) rows, ceil(N) columns
    // and steps from N, up to the rounding of the other order of additions.
    QFETCH(double, N);
    const double y0 = 0.054, y1 = 0.066, x0 = 0.144, x1 = 0.156, w = 0.012, l = 0.012;
    const double m = 3.0, n = 2.0;
    const double hy = (y1 - y0) / N, hx = (x1 - x0) / N;
    double expected = 0.0;
    IterationCount cells = 0;
    for (int i = 0; i < int(N); ++i) {
        for (int j = 0; j < N; ++j) {
            expected = expected + shiCouplingWeight(i * hy + (0.5 * hy + y0),
                                                    j * hx + (0.5 * hx + x0), w, l, m, n) *
                                      (hx * hy);
            ++cells;
        }
    }
    IterationCount iterations = 0;
    const double integral = shiCouplingIntegral(iterations, y0, y1, x0, x1, N, w, l, m, n, false);
    QVERIFY2(std::fabs(integral - expected) <= 1e-14 * std::fabs(expected),
             qPrintable(testing_support::describe(integral, expected, 1e-14)));
    QCOMPARE(iterations, cells);
}

void ShiTest::sweepMemoryGivesTheDirectValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<qint64>("countPerCall");
    QTest::newRow("fixed grid") << defaults() << qint64(10001);
    QTest::newRow("Runge") << withChange([](MethodParameters &q) { q.RungeVal = true; })
                           << qint64(21);
    QTest::newRow("off-centre aperture, mode (1, 0)") << withChange([](MethodParameters &q) {
        q.xVal = 0.07;
        q.yVal = 0.09;
        q.mVal = 1;
        q.nVal = 0;
        q.integralVal = 31.5;
    }) << qint64(1 + 31 * 32);
}

void ShiTest::sweepMemoryGivesTheDirectValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(qint64, countPerCall);
    compareSweepMemoryWithDirectCalls(Shi, params, shi, countPerCall);
}

void ShiTest::sweepMemoryFollowsChangedInputs()
{
    // A workspace reused with another grid or mode recomputes the integral.
    MethodWorkspace workspace;
    MethodParameters params;
    for (double N : {100.0, 40.0, 100.0}) {
        for (double n : {2.0, 0.0}) {
            params.integralVal = N;
            params.nVal = n;
            IterationCount swept = 0, direct = 0;
            const double memoised =
                evaluateMethod(2 * Shi + 1, 1e9, 0.15, params, swept, workspace);
            QVERIFY(sameBits(memoised, shi(direct, params, 1e9, 0.15)));
            QCOMPARE(swept, direct);
        }
    }
}

QTEST_APPLESS_MAIN(ShiTest)
#include "tst_shi.moc"
