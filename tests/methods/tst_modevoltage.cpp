#include "constants.h"
#include "fuzzy.h"
#include "modevoltage.h"
#include "waveguide.h"

#include <QtTest>
#include <limits>

using namespace shielding;

// The real-function form of a mode's line must agree with the general
// complex form it replaces in the mode sums.
class ModeVoltageTest : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithComplexForm_data();
    void agreesWithComplexForm();
    void deeplyDecayedModeGivesZero();
};

void ModeVoltageTest::agreesWithComplexForm_data()
{
    QTest::addColumn<double>("dispersion");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("d");

    QTest::newRow("propagating, mid-box") << 0.64 << 0.15 << 0.3;
    QTest::newRow("propagating, at the aperture") << 0.64 << 0.0 << 0.3;
    QTest::newRow("propagating, beyond the back wall") << 0.3 << 0.4 << 0.3;
    QTest::newRow("evanescent, mid-box") << -3.0 << 0.15 << 0.3;
    QTest::newRow("evanescent, at the aperture") << -3.0 << 0.0 << 0.3;
    QTest::newRow("evanescent, beyond the back wall") << -0.5 << 0.4 << 0.3;
    QTest::newRow("barely below cut-off") << -1e-9 << 0.15 << 0.3;
    QTest::newRow("at the back wall") << 0.64 << 0.3 << 0.3;
    QTest::newRow("at cut-off") << 0.0 << 0.15 << 0.3;
}

void ModeVoltageTest::agreesWithComplexForm()
{
    QFETCH(double, dispersion);
    QFETCH(double, p);
    QFETCH(double, d);
    const double k0 = 2.0 * pi / 0.4; // 750 MHz
    const Complex zap{0.0, 12.5};
    const TheveninSource source = apertureSource(zap);

    const Complex fast = modeVoltage(source.voltage, source.impedance, k0, dispersion, d, p);
    const Complex general = voltageAtObservationPoint(source.voltage, source.impedance,
                                                      guideMode(k0, dispersion), d, p);
    const double scale = std::max(shielding::abs(general), 1e-300);
    FUZZY_COMPARE(fast.re / scale, general.re / scale, 1e-12);
    FUZZY_COMPARE(fast.im / scale, general.im / scale, 1e-12);
}

void ModeVoltageTest::deeplyDecayedModeGivesZero()
{
    // cosh overflows long before the voltage stops being representable as 0.
    const TheveninSource source = apertureSource(Complex(0.0, 12.5));
    const Complex v =
        modeVoltage(source.voltage, source.impedance, 2.0 * pi / 0.4, -1e6, 0.3, 0.15);
    QCOMPARE(v.re, 0.0);
    QCOMPARE(v.im, 0.0);
}

QTEST_APPLESS_MAIN(ModeVoltageTest)
#include "tst_modevoltage.moc"
