#include "waveguide.h"

#include "constants.h"

namespace shielding
{

GuideWave guideMode(double k0, double dispersion)
{
    const Complex r = sqrt(Complex(dispersion, 0.0));
    return {eta0 / r, k0 * r};
}

GuideWave te10Guide(double lambda, double k0, double a)
{
    const double ratio = lambda / (2.0 * a);
    return guideMode(k0, 1.0 - ratio * ratio);
}

TheveninSource apertureSource(Complex apertureImpedance)
{
    const Complex v0{1.0, 0.0};
    const Complex parallel = eta0 + apertureImpedance;
    return {v0 * apertureImpedance / parallel, eta0 * apertureImpedance / parallel};
}

TheveninSource sourceAtDistance(Complex v1, Complex z1, const GuideWave &guide, double p,
                                double transverseFactor)
{
    const Complex zg = guide.impedance;
    const Complex kg = guide.wavenumber;
    const Complex z1OverZg = z1 / zg;
    const Complex tanP = tan(kg * p);

    const Complex v2 = v1 / (cos(kg * p) + transverseFactor * (I * z1OverZg) * sin(kg * p));
    const Complex z2 = (z1 + I * zg * tanP) / (1.0 + I * z1OverZg * tanP);
    return {v2, z2};
}

Complex shortedSectionImpedance(const GuideWave &guide, double length)
{
    return I * guide.impedance * tan(guide.wavenumber * length);
}

Complex wallClosedSectionImpedance(const GuideWave &guide, double length, Complex wallImpedance)
{
    const Complex zg = guide.impedance;
    const Complex tanLength = tan(guide.wavenumber * length);
    return zg * (wallImpedance + I * zg * tanLength) / (zg + I * wallImpedance * tanLength);
}

LineAtPoint loadLine(const TheveninSource &source, Complex load)
{
    const Complex loop = source.impedance + load;
    return {source.voltage * load / loop, source.voltage / loop};
}

Complex voltageAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                  double p)
{
    return lineAtObservationPoint(v1, z1, guide, d, p).voltage;
}

Complex voltageAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                  double p, Complex backWallImpedance)
{
    return lineAtObservationPoint(v1, z1, guide, d, p, backWallImpedance).voltage;
}

LineAtPoint lineAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                   double p)
{
    return loadLine(sourceAtDistance(v1, z1, guide, p, 1.0), shortedSectionImpedance(guide, d - p));
}

LineAtPoint lineAtObservationPoint(Complex v1, Complex z1, const GuideWave &guide, double d,
                                   double p, Complex backWallImpedance)
{
    return loadLine(sourceAtDistance(v1, z1, guide, p, 1.0),
                    wallClosedSectionImpedance(guide, d - p, backWallImpedance));
}

} // namespace shielding
