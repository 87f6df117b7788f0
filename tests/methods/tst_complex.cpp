#include "complex.h"
#include "fuzzy.h"

#include <QtTest>
#include <limits>

using shielding::Complex;

namespace
{
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
} // namespace

Q_DECLARE_METATYPE(Complex)

class ComplexTest : public QObject
{
    Q_OBJECT
private slots:
    void division_data();
    void division();
    void modulusDoesNotOverflow();
    void squareRootBranch_data();
    void squareRootBranch();
    void realPower();
};

void ComplexTest::division_data()
{
    QTest::addColumn<Complex>("numerator");
    QTest::addColumn<Complex>("divisor");
    QTest::addColumn<Complex>("expected");

    QTest::newRow("ordinary") << Complex(1, 2) << Complex(3, -4) << Complex(-0.2, 0.4);
    QTest::newRow("imaginary-dominant divisor")
        << Complex(5, 0) << Complex(0, 2) << Complex(0, -2.5);
    // A zero divisor gives NaN in both parts, never infinity.
    QTest::newRow("zero divisor") << Complex(1, 0) << Complex(0, 0)
                                  << Complex(notANumber, notANumber);
    QTest::newRow("zero over zero")
        << Complex(0, 0) << Complex(0, 0) << Complex(notANumber, notANumber);
    QTest::newRow("NaN real part")
        << Complex(1, 1) << Complex(notANumber, 1) << Complex(notANumber, notANumber);
    QTest::newRow("NaN imaginary part")
        << Complex(1, 1) << Complex(1, notANumber) << Complex(notANumber, notANumber);
    // Smith's scaling keeps huge divisors from overflowing.
    QTest::newRow("huge parts") << Complex(1e300, 1e300) << Complex(1e300, 1e300) << Complex(1, 0);
}

void ComplexTest::division()
{
    QFETCH(Complex, numerator);
    QFETCH(Complex, divisor);
    QFETCH(Complex, expected);
    const Complex q = numerator / divisor;
    FUZZY_COMPARE(q.re, expected.re, 1e-15);
    FUZZY_COMPARE(q.im, expected.im, 1e-15);
}

void ComplexTest::modulusDoesNotOverflow()
{
    FUZZY_COMPARE(shielding::abs(Complex(3e300, 4e300)) / 1e300, 5.0, 1e-15);
    FUZZY_COMPARE(shielding::abs(Complex(3e-300, 4e-300)) * 1e300, 5.0, 1e-15);
    QCOMPARE(shielding::abs(Complex(inf, notANumber)), inf);
}

void ComplexTest::squareRootBranch_data()
{
    QTest::addColumn<Complex>("z");
    QTest::addColumn<Complex>("expected");
    QTest::newRow("positive real") << Complex(4, 0) << Complex(2, 0);
    QTest::newRow("negative real") << Complex(-4, 0) << Complex(0, 2);
    // The sign of a zero imaginary part does not pick the lower branch.
    QTest::newRow("negative real, -0 imaginary") << Complex(-4, -0.0) << Complex(0, 2);
    QTest::newRow("general") << Complex(3, 4) << Complex(2, 1);
    QTest::newRow("lower half plane") << Complex(3, -4) << Complex(2, -1);
}

void ComplexTest::squareRootBranch()
{
    QFETCH(Complex, z);
    QFETCH(Complex, expected);
    const Complex r = shielding::sqrt(z);
    FUZZY_COMPARE(r.re, expected.re, 1e-15);
    FUZZY_COMPARE(r.im, expected.im, 1e-15);
}

void ComplexTest::realPower()
{
    // On the non-negative real axis the real power function is used, so
    // 0^0.25 is exactly 0 rather than exp(0.25 * log 0).
    const Complex zero = shielding::pow(Complex(0, 0), 0.25);
    QCOMPARE(zero.re, 0.0);
    QCOMPARE(zero.im, 0.0);
    const Complex cubeRoot = shielding::pow(Complex(-8, 0), 1.0 / 3.0);
    FUZZY_COMPARE(cubeRoot.re, 1.0, 1e-14);
    FUZZY_COMPARE(cubeRoot.im, std::sqrt(3.0), 1e-14);
}

QTEST_APPLESS_MAIN(ComplexTest)
#include "tst_complex.moc"
