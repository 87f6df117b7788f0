// The ring-down fit on signals whose poles are known: damped sinusoids
// written here from their frequencies and quality factors, with and without
// noise.  The oracle is the construction itself: the poles put in, and the
// spectrum of the whole signal computed sample by sample.
#include <matrixpencil.h>
#include <spectrum.h>

#include <QtTest>
#include <cmath>
#include <random>

using namespace fullwave;

namespace
{

// The solver's probe interval on a coarse 1.2 GHz run: 7 steps of 8.1 ps.
const double sampleStep = 5.68e-11;

struct Mode {
    double frequency; // Hz
    double q;
    double amplitude;
    double phase;
};

std::vector<double> ringing(const std::vector<Mode> &modes, std::size_t count,
                            double noiseLevel = 0.0)
{
    std::mt19937 generator(20261217);
    std::normal_distribution<double> noise(0.0, noiseLevel);
    std::vector<double> samples(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) * sampleStep;
        for (const Mode &m : modes) {
            const double omega = 2.0 * M_PI * m.frequency;
            samples[n] +=
                m.amplitude * std::exp(-omega * t / (2.0 * m.q)) * std::cos(omega * t + m.phase);
        }
        if (noiseLevel > 0.0)
            samples[n] += noise(generator);
    }
    return samples;
}

// The modes of a closed 300 x 120 x 300 mm box below 1.6 GHz (TE and TM,
// f = c/2 sqrt((m/a)^2 + (n/b)^2 + (p/d)^2)), Q from 100 to 1000 and
// amplitudes spread over 20 dB.
std::vector<Mode> boxModes()
{
    const double c = 299792458.0, a = 0.3, b = 0.12, d = 0.3;
    std::vector<double> frequencies;
    for (int m = 0; m < 6; ++m) {
        for (int n = 0; n < 3; ++n) {
            for (int p = 0; p < 6; ++p) {
                if (int(m > 0) + int(n > 0) + int(p > 0) < 2)
                    continue;
                const double f =
                    0.5 * c *
                    std::sqrt(std::pow(m / a, 2) + std::pow(n / b, 2) + std::pow(p / d, 2));
                if (f < 1.6e9)
                    frequencies.push_back(f);
            }
        }
    }
    std::sort(frequencies.begin(), frequencies.end());
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end(),
                                  [](double x, double y) { return std::fabs(x - y) < 1e6; }),
                      frequencies.end());
    std::vector<Mode> modes;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double share = double(i) / double(frequencies.size() - 1);
        modes.push_back({frequencies[i], 100.0 + 900.0 * std::fmod(3.7 * share, 1.0),
                         std::pow(10.0, -share), 0.7 * double(i)});
    }
    return modes;
}

PencilRules band(double highest)
{
    PencilRules rules;
    rules.highestFrequency = highest;
    return rules;
}

} // namespace

class MatrixPencilTest : public QObject
{
    Q_OBJECT
private slots:
    void findsThePoles_data();
    void findsThePoles();
    void extrapolatesTheSpectrumOfABox();
};

void MatrixPencilTest::findsThePoles_data()
{
    QTest::addColumn<double>("noise");          // rms, the strongest mode being 1
    QTest::addColumn<double>("extraFrequency"); // Hz, a mode outside the band; 0 for none
    QTest::addColumn<double>("extraQ");         // < 0: a growing component
    QTest::addColumn<double>("frequencyTolerance");

    QTest::newRow("clean") << 0.0 << 0.0 << 0.0 << 1e-9;
    // -80 dB of noise: the order must still be exactly the modes put in.
    QTest::newRow("noise -80 dB") << 1e-4 << 0.0 << 0.0 << 1e-5;
    QTest::newRow("noise -60 dB") << 1e-3 << 0.0 << 0.0 << 1e-4;
    // The fit keeps it in the order but drops its poles.
    QTest::newRow("mode above the band") << 0.0 << 4e9 << 50.0 << 1e-9;
    QTest::newRow("growing component") << 0.0 << 9e8 << -2000.0 << 1e-9;
}

void MatrixPencilTest::findsThePoles()
{
    QFETCH(double, noise);
    QFETCH(double, extraFrequency);
    QFETCH(double, extraQ);
    QFETCH(double, frequencyTolerance);
    const std::vector<Mode> modes{
        {3.1e8, 200.0, 1.0, 0.3}, {6.25e8, 500.0, 0.3, 1.1}, {1.08e9, 1000.0, 0.05, 2.0}};
    std::vector<Mode> signalModes = modes;
    if (extraFrequency > 0.0)
        signalModes.push_back({extraFrequency, extraQ, 0.01, 0.0});
    const std::vector<double> samples = ringing(signalModes, 600, noise);
    const PencilFit fit = fitMatrixPencil(samples, sampleStep, band(2e9));

    // A real sinusoid is a pair of conjugate poles: no spurious pole is
    // kept, and only the band's decaying ones remain.
    QCOMPARE(fit.singularValuesKept, int(2 * signalModes.size()));
    QCOMPARE(fit.model.poles.size(), 2 * modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // Sorted by angle: the upper poles follow the lower ones.
        const std::size_t upper = modes.size() + i;
        const double found = fit.model.frequencyOf(upper);
        QVERIFY2(std::fabs(found / modes[i].frequency - 1.0) < frequencyTolerance,
                 qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(found).arg(modes[i].frequency)));
        const double omega = 2.0 * M_PI * modes[i].frequency;
        const double damping = -std::log(std::abs(fit.model.poles[upper])) / sampleStep;
        const double q = omega / (2.0 * damping);
        QVERIFY2(std::fabs(q / modes[i].q - 1.0) < 1e3 * frequencyTolerance + 1e-6,
                 qPrintable(QStringLiteral("Q %1 for %2").arg(q).arg(modes[i].q)));
        QVERIFY(std::abs(fit.model.amplitudes[upper]) > 0.4 * modes[i].amplitude);
    }
    // The residual is the noise (or the dropped component), no more.
    QVERIFY2(fit.residual < 2.0 * (noise + (extraFrequency > 0.0 ? 0.05 : 0.0)) + 1e-9,
             qPrintable(QString::number(fit.residual)));
}

// The case that a cut record cannot give: a fifth of the record fitted and
// extrapolated gives the whole record's spectrum, where the cut record's own
// spectrum is far off.
void MatrixPencilTest::extrapolatesTheSpectrumOfABox()
{
    const std::vector<Mode> modes = boxModes();
    qInfo("%zu distinct mode frequencies", modes.size());
    QVERIFY(modes.size() >= 6);
    const std::size_t total = 2640; // 150 ns
    const std::vector<double> whole = ringing(modes, total, 1e-4);
    // 30 ns: three periods of the 22 MHz between the two closest modes.
    const std::size_t fitted = total / 5;
    const std::vector<double> head(whole.begin(), whole.begin() + fitted);
    const PencilFit fit = fitMatrixPencil(head, sampleStep, band(1.7e9));
    QCOMPARE(fit.model.poles.size(), 2 * modes.size());

    TimeSignal exact, extrapolated, cut;
    for (std::size_t n = 0; n < total; ++n) {
        const double t = double(n) * sampleStep;
        exact.times.push_back(t);
        exact.values.push_back(whole[n]);
        extrapolated.times.push_back(t);
        extrapolated.values.push_back(n < fitted ? whole[n] : fit.model.at(double(n)));
        if (n < fitted) {
            cut.times.push_back(t);
            cut.values.push_back(whole[n]);
        }
    }
    std::vector<double> frequencies;
    for (double f = 2e8; f <= 1.5e9; f += 2.5e6)
        frequencies.push_back(f);
    const auto decibels = [](shielding::Complex z) { return 20.0 * std::log10(shielding::abs(z)); };
    const auto rmsDifference = [&](const TimeSignal &signal) {
        const auto reference = fourierTransform(exact, frequencies, true);
        const auto other = fourierTransform(signal, frequencies, true);
        double sum = 0.0;
        for (std::size_t i = 0; i < frequencies.size(); ++i)
            sum += std::pow(decibels(reference[i]) - decibels(other[i]), 2);
        return std::sqrt(sum / double(frequencies.size()));
    };
    const double fittedError = rmsDifference(extrapolated);
    const double cutError = rmsDifference(cut);
    QVERIFY2(fittedError < 0.1, qPrintable(QString::number(fittedError)));
    QVERIFY2(cutError > 1.0, qPrintable(QString::number(cutError)));
    qInfo("spectrum rms difference: %.4f dB extrapolated, %.2f dB cut", fittedError, cutError);
}

QTEST_GUILESS_MAIN(MatrixPencilTest)
#include "tst_matrixpencil.moc"
