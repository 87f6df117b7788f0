#include "fuzzy.h"
#include "methodtesting.h"
#include "niearray.h"

#include <QtTest>

using namespace shielding;

namespace
{

double nieArray(IterationCount &iterations, const MethodParameters &q, double f, double p)
{
    return nieArraySE(iterations, f, q.aVal, q.bVal, p, q.dVal, q.tVal, q.wVal, q.napVal, q.mapVal,
                      q.mVal, q.nVal, q.dhVal, q.dvVal);
}
} // namespace

class NieArrayTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void thickerWallShieldsMore();
};

void NieArrayTest::referenceValues_data()
{
    QTest::addColumn<MethodParameters>("params");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("count");

    // Regression values: what this implementation of the paper's formulas
    // gave when it was written; no independent calculation or published
    // figure stands behind them.  They catch a changed result, not a wrong one.
    // Box 0.3 x 0.12 x 0.3, wall 1.5 mm, 3 x 7 holes of 12 mm spaced 20 mm,
    // modes M = 3, N = 2: 1 on entry + 9 modes.
    QTest::newRow("100 MHz") << defaults() << 100e6 << 0.15 << 78.0 << 0.05 << 10;
    QTest::newRow("500 MHz") << defaults() << 500e6 << 0.15 << 57.4 << 0.05 << 10;
    QTest::newRow("1 GHz") << defaults() << 1e9 << 0.15 << 70.2 << 0.05 << 10;
    QTest::newRow("no mode") << withChange([](MethodParameters &q) { q.mVal = 0.5; }) << 1e9 << 0.15
                             << infinity << 0.0 << 1;
    QTest::newRow("no height mode") << withChange([](MethodParameters &q) { q.nVal = -1; }) << 1e9
                                    << 0.15 << infinity << 0.0 << 1;
    QTest::newRow("at the back wall") << defaults() << 1e9 << 0.3 << infinity << 0.0 << 10;
    QTest::newRow("TE10 cut-off") << defaults() << 299792458.0 / 0.6 << 0.15 << notANumber << 0.0
                                  << 10;
}

void NieArrayTest::referenceValues()
{
    QFETCH(MethodParameters, params);
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, count);
    IterationCount iterations = 0;
    FUZZY_COMPARE(nieArray(iterations, params, f, p), expected, tolerance);
    QCOMPARE(iterations, IterationCount(count));
}

void NieArrayTest::thickerWallShieldsMore()
{
    // The holes attenuate by 10^(-0.8 t / r): a wall of zero thickness
    // (no attenuation, A = 1) shields less, and a thicker one more, at
    // every frequency of the band below the first resonance.
    for (double f = 10e6; f < 400e6; f += 50e6) {
        IterationCount iterations = 0;
        const double bare =
            nieArray(iterations, withChange([](MethodParameters &q) { q.tVal = 0; }), f, 0.15);
        const double usual = nieArray(iterations, defaults(), f, 0.15);
        const double thick =
            nieArray(iterations, withChange([](MethodParameters &q) { q.tVal = 0.006; }), f, 0.15);
        QVERIFY2(std::isfinite(bare), qPrintable(QString::number(f)));
        QVERIFY2(bare < usual && usual < thick, qPrintable(QString::number(f)));
    }
}

QTEST_APPLESS_MAIN(NieArrayTest)
#include "tst_niearray.moc"
