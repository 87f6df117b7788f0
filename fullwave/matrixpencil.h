#pragma once

#include <complex>
#include <vector>

namespace fullwave
{

// A sum of damped complex exponentials sampled at uniform steps:
// y[n] = Re sum_i a_i z_i^n, n counted from the first sample fitted.
struct DampedExponentials {
    std::vector<std::complex<double>> poles;      // z_i = exp((-alpha_i + j 2 pi f_i) step)
    std::vector<std::complex<double>> amplitudes; // a_i at n = 0
    double step = 0.0;                            // s between samples

    double at(double n) const;
    double frequencyOf(std::size_t i) const; // Hz, >= 0 for the upper pole of a pair
};

// The rules of a fit, stated once.
struct PencilRules {
    // Signal components stand this far above the noise: a singular value
    // is kept when it exceeds this factor times the noise plateau (the
    // median of the lower half of the singular values) ...
    double aboveNoise = 10.0;
    // ... and this fraction of the largest (components weaker than that
    // cannot move a spectrum that the strongest dominates).
    double belowLargest = 1e-7;
    // Poles above this frequency (Hz) are outside the band the simulation
    // resolves and are discarded, as are poles that grow (|z| >= 1): a
    // passive box's field only dies down.
    double highestFrequency = 0.0;
};

struct PencilFit {
    DampedExponentials model;
    int singularValuesKept = 0; // the model order before poles were discarded
    // rms of (samples - model) over rms of the samples, in the fitted window
    double residual = 0.0;
};

// The matrix pencil method (Y. Hua and T. K. Sarkar, "Matrix pencil method
// for estimating parameters of exponentially damped/undamped sinusoids in
// noise", IEEE Trans. ASSP 38(5), 1990, pp. 814-824), with the total least
// squares filtering of T. K. Sarkar and O. Pereira, IEEE Antennas Propag.
// Mag. 37(1), 1995, eqs. (13)-(20): the Hankel matrix of the samples with
// pencil parameter L = N/3, its SVD truncated to the order the rules keep,
// the poles as eigenvalues of pinv(V1) V2, the amplitudes by least squares.
// Empty model when the samples are too few (fewer than 12) or all zero.
PencilFit fitMatrixPencil(const std::vector<double> &samples, double step,
                          const PencilRules &rules);

} // namespace fullwave
