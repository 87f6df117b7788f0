// The magnetic shielding effectiveness beside the electric one: the same
// evaluation gives both, the electric value and the count as before.
#include "cavitymodesum.h"
#include "dispatch.h"
#include "fuzzy.h"
#include "methodtesting.h"
#include "robinson.h"
#include "waveguide.h"

#include <QtTest>

using namespace shielding;

class MagneticShieldingTest : public QObject
{
    Q_OBJECT
private slots:
    void electricValueAndCountUnchanged_data();
    void electricValueAndCountUnchanged();
    void robinsonAgainstThePaper_data();
    void robinsonAgainstThePaper();
    void backWallShortsTheElectricFieldOnly();
    void singleModeSumIsTheGuideCurrent();
};

void MagneticShieldingTest::electricValueAndCountUnchanged_data()
{
    QTest::addColumn<int>("method");
    for (const MethodInfo &method : methodCatalogue())
        QTest::newRow(method.commandLineName) << int(method.index);
}

// Every method, swept over frequencies and positions through one workspace
// as the sweep does: the electric SE of the combined evaluation is the
// electric-only one to the last bit, and so is the counter.
void MagneticShieldingTest::electricValueAndCountUnchanged()
{
    QFETCH(int, method);
    MethodParameters params;
    params.integralVal = 20; // keeps Shi's grid small
    MethodWorkspace electricWorkspace, bothWorkspace;
    IterationCount electricCount = 0, bothCount = 0;
    int finiteMagnetic = 0;
    for (double x : {0.05, 0.15, 0.29}) {
        for (double f = 1e6; f < 3e9; f += 149.3e6) {
            const double electric =
                evaluateMethod(2 * method + 1, f, x, params, electricCount, electricWorkspace);
            const PointShielding both =
                evaluateShielding(2 * method + 1, f, x, params, bothCount, bothWorkspace);
            QVERIFY2(sameBits(electric, both.electric),
                     qPrintable(testing_support::describe(both.electric, electric, 0.0)));
            finiteMagnetic += std::isfinite(both.magnetic) ? 1 : 0;
        }
    }
    QCOMPARE(bothCount, electricCount);
    QVERIFY(finiteMagnetic > 0);
}

// Robinson et al.'s circuit written out from the paper in a separate
// script (Python, complex arithmetic of its own): V_p = V2 Z3/(Z2+Z3),
// I_p = V2/(Z2+Z3), SE_E = -20 log10|2 V_p/V0|, SE_H = -20 log10|2 eta0
// I_p/V0|, for the default box (0.3 x 0.12 x 0.3 m, aperture 12 x 12 mm,
// t = 1.5 mm).  The electric column also matches the paper's figure
// (about 59 dB at 1 GHz in the centre).
void MagneticShieldingTest::robinsonAgainstThePaper_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("electric");
    QTest::addColumn<double>("magnetic");
    QTest::newRow("1 GHz, centre") << 1e9 << 0.15 << 59.3038217398 << 53.5112596085;
    QTest::newRow("100 MHz, centre") << 1e8 << 0.15 << 87.8818757979 << 73.2854910372;
    QTest::newRow("300 MHz, near the aperture") << 3e8 << 0.05 << 68.2888546269 << 65.5355887828;
    QTest::newRow("700 MHz, deep") << 7e8 << 0.2 << 33.9043649457 << 41.3781782184;
    QTest::newRow("1.2 GHz, TE10 propagating") << 1.2e9 << 0.1 << 47.3003522780 << 65.2024870772;
}

void MagneticShieldingTest::robinsonAgainstThePaper()
{
    QFETCH(double, f);
    QFETCH(double, p);
    QFETCH(double, electric);
    QFETCH(double, magnetic);
    IterationCount iterations = 0;
    const PointShielding se =
        robinsonShielding(iterations, f, 0.0015, 0.012, 0.12, 0.012, 0.3, 0.3, p);
    FUZZY_COMPARE(se.electric, electric, 1e-8);
    FUZZY_COMPARE(se.magnetic, magnetic, 1e-8);
    QCOMPARE(iterations, IterationCount(1));
}

// At the back wall the short takes the voltage to zero while the current
// is largest: the electric SE has no finite value (the division by the zero
// voltage gives NaN), the magnetic one is 52.73 dB at 1 GHz by the same
// script.
void MagneticShieldingTest::backWallShortsTheElectricFieldOnly()
{
    IterationCount iterations = 0;
    const PointShielding se =
        robinsonShielding(iterations, 1e9, 0.0015, 0.012, 0.12, 0.012, 0.3, 0.3, 0.3);
    QVERIFY(!std::isfinite(se.electric));
    FUZZY_COMPARE(se.magnetic, 52.7277814832, 1e-8);
}

// With only TE10 in the sum the modes' current is the current of the TE10
// line, the one the single-mode methods use.
void MagneticShieldingTest::singleModeSumIsTheGuideCurrent()
{
    const Complex v1{0.3, 0.1}, z1{2.0, 40.0};
    for (double lambda : {0.4, 0.7, 0.9}) {
        const double k0 = 2.0 * pi / lambda;
        IterationCount iterations = 0;
        const PointShielding sum =
            cavityModeShielding(iterations, lambda, 0.3, 0.12, 0.1, 0.3, 1.0, 0.0, v1, z1);
        const LineAtPoint line =
            lineAtObservationPoint(v1, z1, te10Guide(lambda, k0, 0.3), 0.3, 0.1);
        FUZZY_COMPARE(sum.magnetic, magneticSE(line.current), 1e-9);
        QCOMPARE(iterations, IterationCount(1));
    }
}

QTEST_APPLESS_MAIN(MagneticShieldingTest)
#include "tst_magneticshielding.moc"
