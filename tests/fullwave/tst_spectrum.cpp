// The Fourier transform and the SE post-processing against signals whose
// spectra are known in closed form.
#include <shieldingspectrum.h>
#include <spectrum.h>

#include <constants.h>
#include <fuzzy.h>

#include <QtTest>
#include <cmath>

using namespace fullwave;
using shielding::pi;

namespace
{

const double sampleStep = 5e-12;

TimeSignal sampled(double length, const std::function<double(double)> &f)
{
    TimeSignal signal;
    for (double t = 0.0; t <= length; t += sampleStep) {
        signal.times.push_back(t);
        signal.values.push_back(f(t));
    }
    return signal;
}

// The solver's Gaussian pulse around f0, 20 dB down at f0 +- fc.
double gaussianPulse(double t, double f0, double fc)
{
    const double tau = 9.0 / (2.0 * pi * fc) / 3.0;
    const double t0 = 3.0 * tau;
    return std::cos(2.0 * pi * f0 * (t - t0)) * std::exp(-std::pow((t - t0) / tau, 2));
}

} // namespace

class SpectrumTest : public QObject
{
    Q_OBJECT
private slots:
    void halfBlackmanRunsFromOneToZero();
    void dampedSineMatchesItsTransform_data();
    void dampedSineMatchesItsTransform();
    void attenuatedPulseGivesItsAttenuation();
    void weakLinesAreMarkedAtTheNoiseFloor();
    void validBandFollowsRecordAndPulse();
    void validBandFollowsTheShortestRecord();
};

void SpectrumTest::halfBlackmanRunsFromOneToZero()
{
    FUZZY_COMPARE(halfBlackman(0.0), 1.0, 1e-15);
    FUZZY_COMPARE(halfBlackman(1.0), 0.0, 1e-15);
    FUZZY_COMPARE(halfBlackman(0.5), 0.34, 1e-15);
}

void SpectrumTest::dampedSineMatchesItsTransform_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("below the resonance") << 200e6;
    QTest::newRow("at the resonance") << 600e6;
    QTest::newRow("above the resonance") << 950e6;
}

// x(t) = exp(-a t) sin(w0 t) has X(f) = w0 / ((a + j w)^2 + w0^2); with the
// ringing over long before the record ends, the taper changes nothing.
void SpectrumTest::dampedSineMatchesItsTransform()
{
    QFETCH(double, frequency);
    const double a = 2e8;
    const double w0 = 2.0 * pi * 600e6;
    const TimeSignal signal =
        sampled(200e-9, [&](double t) { return std::exp(-a * t) * std::sin(w0 * t); });
    const double w = 2.0 * pi * frequency;
    const shielding::Complex s{a, w};
    const shielding::Complex expected = w0 / (s * s + shielding::Complex{w0 * w0, 0.0});

    for (bool tapered : {false, true}) {
        const shielding::Complex actual = fourierTransform(signal, {frequency}, tapered).front();
        const double scale = shielding::abs(expected);
        // Rectangle-rule sampling: errors of order (w dt)^2.
        FUZZY_COMPARE(actual.re / scale, expected.re / scale, tapered ? 2e-2 : 1e-3);
        FUZZY_COMPARE(actual.im / scale, expected.im / scale, tapered ? 2e-2 : 1e-3);
    }
}

void SpectrumTest::attenuatedPulseGivesItsAttenuation()
{
    const auto pulse = [](double t) { return gaussianPulse(t, 550e6, 550e6); };
    const TimeSignal excitation = sampled(5e-9, pulse);
    // The probe sees the pulse delayed and 30 dB down, in a long record
    // whose taper leaves the early pulse alone.
    const TimeSignal probe =
        sampled(400e-9, [&](double t) { return std::pow(10.0, -1.5) * pulse(t - 1e-9); });
    const std::vector<double> frequencies{300e6, 500e6, 700e6, 900e6};
    const FullwaveResult result = shieldingSpectrum(excitation, {probe}, frequencies, {0.15});
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        FUZZY_COMPARE(result.se[0][i], 30.0, 0.05);
        QVERIFY(!result.atNoiseFloor(0, i));
    }
}

void SpectrumTest::weakLinesAreMarkedAtTheNoiseFloor()
{
    // A 600 MHz burst with a smooth 30 ns envelope: 500 MHz away its
    // spectrum is zero but for rounding, far below what the record can
    // show, and SE there says only "at least this much".
    const TimeSignal excitation =
        sampled(5e-9, [](double t) { return gaussianPulse(t, 550e6, 550e6); });
    const TimeSignal probe = sampled(400e-9, [](double t) {
        return std::exp(-std::pow((t - 100e-9) / 30e-9, 2)) * std::sin(2.0 * pi * 600e6 * t);
    });
    const FullwaveResult result =
        shieldingSpectrum(excitation, {probe}, {600e6, 605e6, 100e6}, {0.1});
    QVERIFY(!result.atNoiseFloor(0, 0));
    QVERIFY(result.se[0][0] < result.se[0][2]);
    QVERIFY(result.atNoiseFloor(0, 2));
}

void SpectrumTest::validBandFollowsRecordAndPulse()
{
    const TimeSignal excitation =
        sampled(5e-9, [](double t) { return gaussianPulse(t, 550e6, 550e6); });
    const TimeSignal probe =
        sampled(100e-9, [](double t) { return 0.1 * gaussianPulse(t, 550e6, 550e6); });
    std::vector<double> frequencies;
    for (int i = 1; i <= 100; ++i)
        frequencies.push_back(i * 10e6);
    const FullwaveResult result = shieldingSpectrum(excitation, {probe}, frequencies, {0.1});
    // Ten periods in 100 ns: from 100 MHz; the pulse still carries the top.
    FUZZY_COMPARE(result.validLow, 100e6, 1e6);
    QCOMPARE(result.validHigh, 1e9);
    QVERIFY(!result.inValidBand(90e6));
    QVERIFY(result.inValidBand(500e6));
}

// Each curve is resolved only by its own record: beside a 100 ns probe, a
// 20 ns one lifts the band's start to 500 MHz (ten of its periods).
void SpectrumTest::validBandFollowsTheShortestRecord()
{
    const auto pulse = [](double t) { return 0.1 * gaussianPulse(t, 550e6, 550e6); };
    const TimeSignal excitation =
        sampled(5e-9, [](double t) { return gaussianPulse(t, 550e6, 550e6); });
    std::vector<double> frequencies;
    for (int i = 1; i <= 100; ++i)
        frequencies.push_back(i * 10e6);
    const FullwaveResult result = shieldingSpectrum(
        excitation, {sampled(100e-9, pulse), sampled(20e-9, pulse)}, frequencies, {0.1, 0.2});
    FUZZY_COMPARE(result.validLow, 500e6, 1e6);
    FUZZY_COMPARE(result.recordSeconds, 20e-9, 1e-11);
    QVERIFY(!result.inValidBand(300e6));
}

QTEST_APPLESS_MAIN(SpectrumTest)
#include "tst_spectrum.moc"
