// Power balance: the toolbox tutorial's nested reverberation chambers, the
// mode count of the default box and the pieces with their own oracles: the
// apertures against Bethe's circle and Collin's ellipses (a second source
// for the convention) and against the physics that holds whatever the
// convention (a hole inside another lets through no more; a diffuse field
// passes at most half as much as the best plane wave).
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
    void polarisabilitiesBetweenCollinsEllipses_data();
    void polarisabilitiesBetweenCollinsEllipses();
    void inscribedCircleShieldsAtLeastAsWell_data();
    void inscribedCircleShieldsAtLeastAsWell();
    void diffuseAtMostHalfThePlaneWave_data();
    void diffuseAtMostHalfThePlaneWave();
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

// The aegpwb tutorial's case in one polarisability convention (Bethe's
// circle): the figures of an independent implementation of the formulas of
// the physics notes (Hill 1994, Liu 1983), the cut-off at 7.70 GHz.  The
// toolbox's own figures (51.14 dB at 1 GHz, cut-off 5.44 GHz) double the
// circle's polarisabilities; above the cut-off both agree.
void PowerBalanceTest::nestedChambers_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("se");
    QTest::addColumn<double>("q");
    QTest::newRow("0.3 GHz") << 0.3e9 << 85.73 << 49.0;
    QTest::newRow("1 GHz") << 1e9 << 57.16 << 946.0;
    QTest::newRow("2 GHz") << 2e9 << 43.51 << 2742.0;
    QTest::newRow("3 GHz") << 3e9 << 36.31 << 4264.0;
    QTest::newRow("5 GHz") << 5e9 << 27.67 << 6738.0;
    QTest::newRow("5.44 GHz") << 5.44e9 << 26.27 << 7217.0;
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
    FUZZY_COMPARE(point.se, se, 0.006);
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
// cross-sections: below cut-off the circle's diffuse 8 k^4 r^6 / (9 pi)
// against Bethe's 64 k^4 r^6 / (27 pi) at normal incidence, a ratio of 3/8
// (-4.26 dB); far above it A / 4 against A (-6.02 dB).
void PowerBalanceTest::planeWaveAgainstDiffuse_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("difference");
    QTest::newRow("1 GHz, below cut-off") << 1e9 << 10.0 * std::log10(3.0 / 8.0);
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

// Bethe (Phys. Rev. 66, 163, 1944): a small circle passes 64 k^4 r^6 /
// (27 pi) of a normally incident plane wave; Hill et al. (1994) average
// the same hole over the half space to 16 k^4 r^6 / (9 pi), which the
// factor 1/2 of half-space illumination makes 8 k^4 r^6 / (9 pi), meeting
// A / 4 at f_c = (c0 / 2 pi) (9 pi^2 / (32 r^4))^(1/4) (7.70 GHz for 8 mm).
void PowerBalanceTest::circleBelowCutOffIsBethesHole()
{
    const double r = 0.008;
    const AperturePolarisabilities circle = circularAperture(r);
    const double f = 1e9;
    const double k = 2.0 * pi * f / speedOfLight;
    const double r6 = std::pow(r, 6.0);
    const double bethe = 64.0 * std::pow(k, 4.0) * r6 / (27.0 * pi);
    FUZZY_COMPARE(planeWaveTransmissionCrossSection(circle, f), bethe, 1e-6 * bethe);
    const double hill = 8.0 * std::pow(k, 4.0) * r6 / (9.0 * pi);
    FUZZY_COMPARE(diffuseTransmissionCrossSection(circle, f), hill, 1e-6 * hill);
    const double cutOff = apertureCutOffFrequency(circle);
    FUZZY_COMPARE(
        cutOff,
        speedOfLight / (2.0 * pi) * std::pow(9.0 * pi * pi / (32.0 * std::pow(r, 4.0)), 0.25), 1.0);
    FUZZY_COMPARE(cutOff / 1e9, 7.698, 0.0005);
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

namespace
{

// Collin (Field Theory of Guided Waves, 2nd ed., sec. 7.3), an ellipse of
// axes l >= w (full lengths): alpha_m along l = (pi / 3) (l/2)^3 e^2 /
// (K(e) - E(e)), alpha_e = (pi / 3) (l/2) (w/2)^2 / E(e), e^2 = 1 - (w/l)^2;
// the circle's 4 r^3 / 3 and 2 r^3 / 3 are its limit.  K and E by the
// arithmetic-geometric mean.
struct Ellipse {
    double magneticAlongMajor;
    double electric;
};

Ellipse collinsEllipse(double l, double w)
{
    const double e2 = 1.0 - (w / l) * (w / l);
    double a = 1.0, g = std::sqrt(1.0 - e2), sum = 0.5 * e2, power = 0.5;
    for (int i = 0; i < 30; ++i) {
        const double c = 0.5 * (a - g);
        const double next = 0.5 * (a + g);
        g = std::sqrt(a * g);
        a = next;
        power *= 2.0;
        sum += power * c * c;
    }
    const double K = pi / (2.0 * a);
    const double E = K * (1.0 - sum);
    const double semi = l / 2.0, minor = w / 2.0;
    const double magnetic =
        e2 > 1e-12 ? pi / 3.0 * semi * semi * semi * e2 / (K - E) : 4.0 * semi * semi * semi / 3.0;
    return {magnetic, pi / 3.0 * semi * minor * minor / E};
}

} // namespace

// A rectangle's polarisabilities lie between those of the ellipse inscribed
// in it and of the ellipse through its corners (the same shape, sqrt(2)
// larger): an aperture inside another is less polarisable.  Collin's
// ellipses are the oracle of the convention; the circle and the rectangle
// fit must both fall in it.
void PowerBalanceTest::polarisabilitiesBetweenCollinsEllipses_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::newRow("square 10 mm") << 0.01 << 0.01;
    QTest::newRow("slot 30 x 10 mm") << 0.03 << 0.01;
    QTest::newRow("slot 30 x 3 mm") << 0.03 << 0.003;
    QTest::newRow("slot 30 x 1 mm") << 0.03 << 0.001;
}

void PowerBalanceTest::polarisabilitiesBetweenCollinsEllipses()
{
    QFETCH(double, length);
    QFETCH(double, width);
    const AperturePolarisabilities rectangle = rectangularAperture(length, width);
    const Ellipse inside = collinsEllipse(length, width);
    const Ellipse around = collinsEllipse(std::sqrt(2.0) * length, std::sqrt(2.0) * width);
    QVERIFY2(inside.magneticAlongMajor < rectangle.magneticAlongA &&
                 rectangle.magneticAlongA < around.magneticAlongMajor,
             qPrintable(QStringLiteral("alpha_m %1 not between %2 and %3")
                            .arg(rectangle.magneticAlongA)
                            .arg(inside.magneticAlongMajor)
                            .arg(around.magneticAlongMajor)));
    QVERIFY2(inside.electric < rectangle.electric && rectangle.electric < around.electric,
             qPrintable(QStringLiteral("alpha_e %1 not between %2 and %3")
                            .arg(rectangle.electric)
                            .arg(inside.electric)
                            .arg(around.electric)));
    // The circle inscribed in a square of this width is the ellipse's limit.
    const AperturePolarisabilities circle = circularAperture(width / 2.0);
    const Ellipse round = collinsEllipse(width, width);
    FUZZY_COMPARE(circle.magneticAlongA, round.magneticAlongMajor, 1e-9 * circle.magneticAlongA);
    FUZZY_COMPARE(circle.electric, round.electric, 1e-9 * circle.electric);
}

namespace
{

// 1 MHz to 1 THz, 12 frequencies a decade.
QVector<double> decades()
{
    QVector<double> f;
    for (int i = 0; i <= 72; ++i)
        f.append(1e6 * std::pow(10.0, i / 12.0));
    return f;
}

// The shape at the centre of the default box's wall.
PowerBalanceBox defaultBoxWith(const AperturePolarisabilities &aperture, Illumination light)
{
    PowerBalanceBox box;
    box.a = 0.3;
    box.b = 0.12;
    box.d = 0.3;
    box.sigma = 3.7e7;
    box.aperture = aperture;
    box.illumination = light;
    return box;
}

} // namespace

// A circle inscribed in a square lets through no more than the square at any
// frequency, in a diffuse field and under the plane wave: its SE is never
// below the square's (the mixed conventions had the 12 mm circle 2.3 dB
// below its square at 1 GHz).
void PowerBalanceTest::inscribedCircleShieldsAtLeastAsWell_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<int>("light");
    for (double side : {0.004, 0.012, 0.05}) {
        const QByteArray name = QByteArray::number(side * 1e3) + " mm";
        QTest::newRow(name + ", diffuse") << side << int(Illumination::Diffuse);
        QTest::newRow(name + ", plane wave") << side << int(Illumination::PlaneWave);
    }
}

void PowerBalanceTest::inscribedCircleShieldsAtLeastAsWell()
{
    QFETCH(double, side);
    QFETCH(int, light);
    const PowerBalanceBox circle =
        defaultBoxWith(circularAperture(side / 2.0), Illumination(light));
    const PowerBalanceBox square =
        defaultBoxWith(rectangularAperture(side, side), Illumination(light));
    for (double f : decades()) {
        const double circleSE = powerBalance(circle, f).se;
        const double squareSE = powerBalance(square, f).se;
        QVERIFY2(circleSE >= squareSE - 1e-9,
                 qPrintable(QStringLiteral("at %1 Hz: circle %2 dB, square %3 dB")
                                .arg(f)
                                .arg(circleSE)
                                .arg(squareSE)));
    }
}

// Averaged over the half space and both polarisations, with the factor
// 1/2 of half-space illumination, a hole passes no more than half of what
// the best-placed plane wave passes (3/8 for the circle; A / 4 against A
// for a large hole): checked for each shape against the larger of its two
// normal-incidence polarisations (the shape turned by a right angle).
void PowerBalanceTest::diffuseAtMostHalfThePlaneWave_data()
{
    QTest::addColumn<bool>("round");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::newRow("circle 8 mm") << true << 0.008 << 0.0;
    QTest::newRow("circle 50 mm") << true << 0.05 << 0.0;
    QTest::newRow("square 12 mm") << false << 0.012 << 0.012;
    QTest::newRow("slot 30 x 3 mm") << false << 0.03 << 0.003;
    QTest::newRow("slot 3 x 30 mm") << false << 0.003 << 0.03;
    QTest::newRow("slot 100 x 1 mm") << false << 0.1 << 0.001;
}

void PowerBalanceTest::diffuseAtMostHalfThePlaneWave()
{
    QFETCH(bool, round);
    QFETCH(double, length);
    QFETCH(double, width);
    const AperturePolarisabilities shape =
        round ? circularAperture(length) : rectangularAperture(length, width);
    AperturePolarisabilities turned = shape;
    std::swap(turned.magneticAlongA, turned.magneticAlongB);
    for (double f : decades()) {
        const double diffuse = diffuseTransmissionCrossSection(shape, f);
        const double planeWave = std::max(planeWaveTransmissionCrossSection(shape, f),
                                          planeWaveTransmissionCrossSection(turned, f));
        QVERIFY2(diffuse <= 0.5 * planeWave * (1.0 + 1e-12),
                 qPrintable(QStringLiteral("at %1 Hz: diffuse / plane wave = %2")
                                .arg(f)
                                .arg(diffuse / planeWave)));
    }
    if (round) {
        const double f = 1e-3 * apertureCutOffFrequency(shape);
        FUZZY_COMPARE(diffuseTransmissionCrossSection(shape, f) /
                          planeWaveTransmissionCrossSection(shape, f),
                      3.0 / 8.0, 1e-12);
    }
}

QTEST_APPLESS_MAIN(PowerBalanceTest)
#include "tst_powerbalance.moc"
