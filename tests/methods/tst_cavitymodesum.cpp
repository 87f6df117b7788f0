#include "cavitymodesum.h"
#include "fuzzy.h"
#include "methodtesting.h"
#include "waveguide.h"

#include <QtTest>

using namespace shielding;

namespace
{
// A source of the kind an aperture presents: small voltage, reactive.
const Complex v1{0.01, 0.02};
const Complex z1{0.5, 3.0};
} // namespace

class CavityModeSumTest : public QObject
{
    Q_OBJECT
private slots:
    void countsOneIterationPerMode_data();
    void countsOneIterationPerMode();
    void lowestModeAloneIsTheSingleModeCircuit();
    void modesAddTheirVoltages();
};

void CavityModeSumTest::countsOneIterationPerMode_data()
{
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("N");
    QTest::addColumn<int>("modes");

    QTest::newRow("m 1..3, n 0..2") << 3.0 << 2.0 << 9;
    // Bounds are compared as doubles, never rounded.
    QTest::newRow("M = 2.5 runs m = 1, 2") << 2.5 << 2.0 << 6;
    QTest::newRow("N = 1.5 runs n = 0, 1") << 3.0 << 1.5 << 6;
    QTest::newRow("M = 0.999 runs none") << 0.999 << 2.0 << 0;
    QTest::newRow("N = -1 runs none") << 3.0 << -1.0 << 0;
    QTest::newRow("lowest mode only") << 1.0 << 0.0 << 1;
}

void CavityModeSumTest::countsOneIterationPerMode()
{
    QFETCH(double, M);
    QFETCH(double, N);
    QFETCH(int, modes);
    IterationCount iterations = 100;
    // lambda = 0.31 m keeps every mode off its cut-off.
    const double se = cavityModeSum(iterations, 0.31, 0.3, 0.12, 0.15, 0.3, M, N, v1, z1);
    QCOMPARE(iterations, IterationCount(100 + modes));
    // No mode leaves the sum at zero: -20 log10(0) = +infinity, not NaN.
    if (modes == 0)
        QCOMPARE(se, infinity);
    else
        QVERIFY(std::isfinite(se));
}

void CavityModeSumTest::lowestModeAloneIsTheSingleModeCircuit()
{
    // With M = 1, N = 0 only TE10 remains: the Robinson circuit's transfer.
    for (double lambda : {3.0, 0.6 * 1.01, 0.3, 0.15}) {
        const double k0 = 2.0 * pi / lambda;
        const Complex v3 = voltageAtObservationPoint(v1, z1, te10Guide(lambda, k0, 0.3), 0.3, 0.15);
        IterationCount iterations = 0;
        FUZZY_COMPARE(cavityModeSum(iterations, lambda, 0.3, 0.12, 0.15, 0.3, 1.0, 0.0, v1, z1),
                      -20.0 * std::log10(2.0 * abs(v3)), 1e-12);
    }
}

void CavityModeSumTest::modesAddTheirVoltages()
{
    // TE10 + TE11 + TE20 + TE21 is the sum of the four mode voltages.
    const double lambda = 0.25, a = 0.3, b = 0.12, p = 0.1, d = 0.3;
    const double k0 = 2.0 * pi / lambda;
    Complex sum;
    for (int m = 1; m <= 2; ++m) {
        for (int n = 0; n <= 1; ++n) {
            const double s =
                1.0 - std::pow(m * lambda / (2 * a), 2) - std::pow(n * lambda / (2 * b), 2);
            sum += voltageAtObservationPoint(v1, z1, guideMode(k0, s), d, p);
        }
    }
    IterationCount iterations = 0;
    FUZZY_COMPARE(cavityModeSum(iterations, lambda, a, b, p, d, 2.0, 1.0, v1, z1),
                  -20.0 * std::log10(2.0 * abs(sum)), 1e-9);
}

QTEST_APPLESS_MAIN(CavityModeSumTest)
#include "tst_cavitymodesum.moc"
