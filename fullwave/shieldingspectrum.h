#pragma once

#include "fullwaveresult.h"
#include "timesignal.h"

namespace fullwave
{

// A resonance is resolved once the record holds this many of its periods;
// below cycles / record length the curve is not trusted.
const double cyclesForValidBand = 10.0;
// The pulse's spectrum must be within this factor of its peak (40 dB).
const double pulseBandFraction = 1e-2;
// Spectral lines this far (80 dB) below the probe's strongest one are
// leakage and rounding, not field.
const double probeDynamicRange = 1e-4;

// SE = 20 log10(|E_inc(f)| / |E(f)|) at each probe, with E_inc the spectrum
// of the excitation signal (the plane wave's amplitude is 1 V/m) and E the
// tapered spectrum of the probe's E along y.  The valid band runs from
// cyclesForValidBand / record length of the shortest probe (and where the
// pulse carries energy) up to the top of the sweep, for which the mesh was
// made.  The signals hold at least two samples at increasing times, as
// readTimeSignal() gives them.
FullwaveResult shieldingSpectrum(const TimeSignal &excitation,
                                 const std::vector<TimeSignal> &probes,
                                 const std::vector<double> &frequencies,
                                 const std::vector<double> &positions);

// Adds the magnetic SE = 20 log10(|H_inc(f)| / |H(f)|) of the H probes
// (H along x, in A/m) to `result`, with H_inc = E_inc / (mu0 c0), the
// incident wave's H, and their noise floors.
void addMagneticSpectrum(FullwaveResult &result, const TimeSignal &excitation,
                         const std::vector<TimeSignal> &magneticProbes);

} // namespace fullwave
