// Power balance: the toolbox tutorial's nested reverberation chambers, the
// mode count of the default box and the pieces with their own oracles.
#include "aperturecrosssection.h"
#include "cavitymodecount.h"
#include "constants.h"
#include "fuzzy.h"
#include "powerbalance.h"

#include <QtTest>

using namespace shielding;

class PowerBalanceTest : public QObject
{
    Q_OBJECT
private slots:
    void nestedChambers_data();
    void nestedChambers();
    void parametersDescribeTheNestedChambers();
    void planeWaveAgainstDiffuse_data();
    void planeWaveAgainstDiffuse();
    void modesOfTheDefaultBox();
    void circleBelowCutOffIsBethesHole();
    void rectangleFitIsSymmetric();
    void wallsFollowTheSurfaceResistance();
    void schroederFrequencyIsWhereModesOverlap();
};

namespace
{

// Inner cavity 0.6 x 0.7 x 0.8 m, sigma = 0.35 MS/m, one circular aperture
// of radius 8 mm, an absorber of AE = 0.01 on 1 m^2, one matched antenna.
PowerBalanceBox nestedChamber()
{
    PowerBalanceBox box;
    box.a = 0.6;
    box.b = 0.7;
    box.d = 0.8;
    box.sigma = 0.35e6;
    box.aperture = circularAperture(0.008);
    box.absorberArea = 1.0;
    box.absorberEfficiency = 0.01;
    box.antennas = 1.0;
    return box;
}

} // namespace

// The aegpwb tutorial's case (its figure: about 51 dB at 1 GHz, a minimum
// of about 20 dB near the aperture's cut-off at 5.44 GHz, 24-25 dB at
// 100 GHz); the table of the physics notes worked out from the toolbox's
// formulas.
void PowerBalanceTest::nestedChambers_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("se");
    QTest::addColumn<double>("q");
    QTest::newRow("1 GHz") << 1e9 << 51.14 << 946.0;
    QTest::newRow("2 GHz") << 2e9 << 37.49 << 2742.0;
    QTest::newRow("3 GHz") << 3e9 << 30.29 << 4261.0;
    QTest::newRow("5 GHz") << 5e9 << 21.67 << 6703.0;
    QTest::newRow("5.44 GHz, cut-off") << 5.44e9 << 20.27 << 7169.0;
    QTest::newRow("10 GHz") << 10e9 << 20.87 << 11466.0;
    QTest::newRow("20 GHz") << 20e9 << 21.75 << 18711.0;
    QTest::newRow("50 GHz") << 50e9 << 23.14 << 34019.0;
    QTest::newRow("100 GHz") << 100e9 << 24.31 << 51961.0;
}

void PowerBalanceTest::nestedChambers()
{
    QFETCH(double, f);
    QFETCH(double, se);
    QFETCH(double, q);
    const PowerBalancePoint point = powerBalance(nestedChamber(), f);
    FUZZY_COMPARE(point.se, se, 0.3);
    FUZZY_COMPARE(point.q, q, 0.005 * q);
}

// The parameter block of a circle of radius apVal builds the same box.
void PowerBalanceTest::parametersDescribeTheNestedChambers()
{
    MethodParameters params;
    params.aVal = 0.6;
    params.bVal = 0.7;
    params.dVal = 0.8;
    params.sigmaVal = 0.35e6;
    params.aperturesVal = int(ApertureLayout::Circle);
    params.apVal = 0.008;
    params.absorberAreaVal = 1.0;
    params.absorberEffVal = 0.01;
    params.antennaVal = 1.0;
    const PowerBalanceBox box = powerBalanceBox(params);
    QCOMPARE(powerBalance(box, 1e9).se, powerBalance(nestedChamber(), 1e9).se);
    QCOMPARE(box.apertureCount, 1.0);

    params.aperturesVal = int(ApertureLayout::CircleArray);
    params.wVal = 0.016;
    const PowerBalanceBox array = powerBalanceBox(params);
    QCOMPARE(array.apertureCount, params.napVal * params.mapVal);
    FUZZY_COMPARE(array.aperture.area, box.aperture.area, 1e-15);
}

// For the same box the two illuminations differ only by the apertures'
// cross-sections: below cut-off the circle's diffuse 32 k^4 r^6 / (9 pi)
// against Bethe's 64 k^4 r^6 / (27 pi) at normal incidence, a ratio of 3/2
// (+1.76 dB); far above it A / 4 against A (-6.02 dB).
void PowerBalanceTest::planeWaveAgainstDiffuse_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("difference");
    QTest::newRow("1 GHz, below cut-off") << 1e9 << 10.0 * std::log10(1.5);
    QTest::newRow("100 GHz, far above") << 100e9 << -10.0 * std::log10(4.0);
}

void PowerBalanceTest::planeWaveAgainstDiffuse()
{
    QFETCH(double, f);
    QFETCH(double, difference);
    PowerBalanceBox box = nestedChamber();
    const double diffuse = powerBalance(box, f).se;
    box.illumination = Illumination::PlaneWave;
    FUZZY_COMPARE(powerBalance(box, f).se - diffuse, difference, 1e-9);
}

// The default box 0.3 x 0.12 x 0.3 m: TE101 at c0 / (2 sqrt(0.09 / 2))
// = 706.6 MHz, the 60th mode at 2.74 GHz by exact count (Weyl's smooth
// count reaches 60 at 2.61 GHz).
void PowerBalanceTest::modesOfTheDefaultBox()
{
    FUZZY_COMPARE(cuboidModeFrequency(1, 0.3, 0.12, 0.3), speedOfLight / 2.0 * std::sqrt(2.0) / 0.3,
                  1.0);
    FUZZY_COMPARE(cuboidModeFrequency(1, 0.3, 0.12, 0.3) / 1e6, 706.6, 0.05);
    FUZZY_COMPARE(cuboidModeFrequency(60, 0.3, 0.12, 0.3) / 1e9, 2.74, 0.005);
    FUZZY_COMPARE(weylModeFrequency(60, 0.3 * 0.12 * 0.3) / 1e9, 2.61, 0.005);
    // TE101 and TE011 coincide in a cube: both are counted.
    QCOMPARE(cuboidModeFrequency(2, 1.0, 1.0, 1.0), cuboidModeFrequency(1, 1.0, 1.0, 1.0));
    QVERIFY(std::isnan(cuboidModeFrequency(60, 0.0, 0.12, 0.3)));
    // A needle of a box (1 nm x 1 nm x 1 m) has its first modes far above
    // Weyl's estimate, behind 10^9 index triples: the
    // count gives up rather than run for minutes.
    QVERIFY(std::isnan(cuboidModeFrequency(60, 1e-9, 1e-9, 1.0)));
}

// Below cut-off the plane wave's cross-section of a small circle is Bethe's
// 64 k^4 r^6 / (27 pi); the diffuse average is the toolbox's 32 k^4 r^6 /
// (9 pi), meeting A / 4 at the cut-off.
void PowerBalanceTest::circleBelowCutOffIsBethesHole()
{
    const double r = 0.008;
    const AperturePolarisabilities circle = circularAperture(r);
    const double f = 1e9;
    const double k = 2.0 * pi * f / speedOfLight;
    const double r6 = std::pow(r, 6.0);
    FUZZY_COMPARE(planeWaveTransmissionCrossSection(circle, f),
                  64.0 * std::pow(k, 4.0) * r6 / (27.0 * pi), 1e-20);
    FUZZY_COMPARE(diffuseTransmissionCrossSection(circle, f),
                  32.0 * std::pow(k, 4.0) * r6 / (9.0 * pi), 1e-20);
    const double cutOff = apertureCutOffFrequency(circle);
    FUZZY_COMPARE(cutOff / 1e9, 5.4436, 0.0005);
    FUZZY_COMPARE(diffuseTransmissionCrossSection(circle, cutOff * 0.999999), pi * r * r / 4.0,
                  1e-9);
    // Far above, the plane wave sees the whole hole.
    FUZZY_COMPARE(planeWaveTransmissionCrossSection(circle, 1e12), pi * r * r, 0.0);
}

// A slot 30 x 3 mm turned by a right angle swaps its magnetic
// polarisabilities; a square has nearly equal ones (the fit's two branches
// agree to 0.5 % there).
void PowerBalanceTest::rectangleFitIsSymmetric()
{
    const AperturePolarisabilities wide = rectangularAperture(0.03, 0.003);
    const AperturePolarisabilities tall = rectangularAperture(0.003, 0.03);
    QCOMPARE(wide.magneticAlongA, tall.magneticAlongB);
    QCOMPARE(wide.magneticAlongB, tall.magneticAlongA);
    QCOMPARE(wide.electric, tall.electric);
    QVERIFY(wide.magneticAlongA > 10.0 * wide.magneticAlongB);
    const AperturePolarisabilities square = rectangularAperture(0.01, 0.01);
    FUZZY_COMPARE(square.magneticAlongA / square.magneticAlongB, 1.0, 0.005);
    FUZZY_COMPARE(square.area, 1e-4, 1e-18);
}

// ACS = 4 A Rs / (3 mu0 c0) (1 + ...), Rs = sqrt(pi f mu0 mu_r / sigma): four
// times mu_r doubles it, a perfect conductor absorbs nothing.
void PowerBalanceTest::wallsFollowTheSurfaceResistance()
{
    const double area = 2.0, volume = 0.1, f = 3e9;
    const double copper = wallAbsorptionCrossSection(f, area, volume, 5.8e7, 1.0);
    FUZZY_COMPARE(wallAbsorptionCrossSection(f, area, volume, 5.8e7, 4.0), 2.0 * copper, 1e-15);
    const double rs = std::sqrt(pi * f * 4e-7 * pi / 5.8e7);
    const double correction = 1.0 + 3.0 * speedOfLight * area / (32.0 * volume * f);
    // The wave impedance mu0 c0 of the same mu0, not the rounded 120 pi.
    const double waveImpedance = 4e-7 * pi * speedOfLight;
    FUZZY_COMPARE(copper, 4.0 * area * rs / (3.0 * waveImpedance) * correction, 1e-12 * copper);
    QCOMPARE(wallAbsorptionCrossSection(f, area, volume, INFINITY, 1.0), 0.0);
}

// Where (f / Q) dN/df = 3 with Weyl's density: written out, 4 f^2 (ACS +
// TCS) / c0^2 = 3.
void PowerBalanceTest::schroederFrequencyIsWhereModesOverlap()
{
    const PowerBalanceBox box = nestedChamber();
    const double f = schroederFrequency(box);
    QVERIFY(f > cuboidModeFrequency(1, box.a, box.b, box.d));
    const PowerBalancePoint point = powerBalance(box, f);
    const double overlap =
        4.0 * f * f * (point.absorption + point.transmission) / (speedOfLight * speedOfLight);
    FUZZY_COMPARE(overlap, 3.0, 1e-6);
}

QTEST_APPLESS_MAIN(PowerBalanceTest)
#include "tst_powerbalance.moc"
