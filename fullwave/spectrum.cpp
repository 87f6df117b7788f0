#include "spectrum.h"

#include <constants.h>

#include <cmath>

namespace fullwave
{

namespace
{

// The phasor is advanced by multiplication and set exactly again this often,
// which keeps the rounding of the recurrence far below the record's own
// precision.
const std::size_t exactPhasorEvery = 64;

} // namespace

double halfBlackman(double fraction)
{
    const double x = shielding::pi * fraction;
    return 0.42 + 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x);
}

std::vector<shielding::Complex>
fourierTransform(const TimeSignal &signal, const std::vector<double> &frequencies, bool tapered)
{
    using shielding::Complex;
    const std::size_t n = signal.times.size();
    const double t0 = signal.times.front();
    const double step = (signal.times.back() - t0) / double(n - 1);
    const double length = signal.times.back() - t0;
    std::vector<double> weighted(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double w = tapered ? halfBlackman((signal.times[i] - t0) / length) : 1.0;
        weighted[i] = w * signal.values[i] * step;
    }
    std::vector<Complex> spectrum;
    spectrum.reserve(frequencies.size());
    for (double f : frequencies) {
        const double omega = 2.0 * shielding::pi * f;
        const Complex rotation{std::cos(omega * step), -std::sin(omega * step)};
        Complex sum;
        Complex phasor;
        for (std::size_t i = 0; i < n; ++i) {
            if (i % exactPhasorEvery == 0) {
                const double phase = omega * signal.times[i];
                phasor = Complex{std::cos(phase), -std::sin(phase)};
            }
            sum += weighted[i] * phasor;
            phasor *= rotation;
        }
        spectrum.push_back(sum);
    }
    return spectrum;
}

} // namespace fullwave
