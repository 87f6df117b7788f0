// Rules of thumb for apertures in a shielding wall, as EMC handbooks give
// them: far-field estimates with no enclosure behind the wall, for setting
// the models' curves beside what a designer would guess.  All SE in dB.
//
// H. W. Ott, Electromagnetic Compatibility Engineering, Wiley, 2009,
// chapter 6 (Shielding): one slot or hole, holes in a line, and the
// attenuation of a deep hole below its cut-off.  The rule for a whole
// array, -20 log10 N, is the one of D. R. J. White's EMC handbook.
#pragma once

namespace shielding
{

// One slot or hole whose largest dimension is L (m), at frequency f (Hz):
// 20 log10(lambda / 2L) (Ott, ch. 6).  The rule holds while L is below
// half a wavelength; above that the aperture lets the wave through and the
// rule gives 0.
double slotRuleSE(double f, double L);

// The largest dimension (m) an aperture may have for slotRuleSE to give
// `se` dB at f: lambda / (2 * 10^(se/20)), the same rule solved for L; it
// bounds a seam gap or the spacing of the bolts along a seam.
double longestApertureFor(double se, double f);

// The change n equal holes in a line make to the SE of one (Ott, ch. 6):
// -10 log10 n, the holes' fields adding in power along the line.
double holesInLineChange(double n);

// The change N equal holes anywhere in the wall make to the SE of one
// (White): -20 log10 N, their fields adding in phase.
double holeArrayChange(double N);

// The attenuation of a hole t deep (the wall's thickness) below its
// cut-off, as a waveguide: 8.686 * 2 pi / lambda_c per metre with
// lambda_c = 2l for a rectangular hole of largest side l, and 1.706 D for a
// round hole of diameter D (TE11): 27.3 t/l and 32 t/D (Ott, ch. 6).
double rectangularDepthGain(double t, double l);
double roundDepthGain(double t, double D);

// The frequency (Hz) where L is half a wavelength: the rectangular hole's
// cut-off, and the end of slotRuleSE's range.
double halfWaveFrequency(double L);

// The cut-off frequency (Hz) of a round hole of diameter D: its TE11
// mode's, where D is 1/1.706 of a wavelength.
double roundHoleCutOff(double D);

} // namespace shielding
