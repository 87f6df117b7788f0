// Each method's assumptions against parameter sets: which fail, and where.
// The expected limits are worked out here from the cut-off and wavelength
// formulas, not taken from the code.
#include "fuzzy.h"
#include "methodcatalogue.h"
#include "validity.h"

#include <QtTest>
#include <cmath>

using namespace shielding;

namespace
{

const double c = 299792458.0;

// TEmn of the rectangular guide a x b.
double cutoff(int m, int n, double a, double b)
{
    return c / 2 * std::sqrt(m * m / (a * a) + n * n / (b * b));
}

struct Expected {
    Assumption assumption;
    double from;
    double to;
    double limit;
    int m;
    int n;
};

using Changes = QVector<QPair<QString, double>>;

MethodParameters withChanges(const Changes &changes)
{
    MethodParameters p;
    for (const auto &[name, value] : changes) {
        double *field = name == "fMaxVal" ? &p.fMaxVal
                        : name == "lVal"  ? &p.lVal
                        : name == "tVal"  ? &p.tVal
                        : name == "pVal"  ? &p.pVal
                        : name == "xVal"  ? &p.xVal
                        : name == "mVal"  ? &p.mVal
                        : name == "dhVal" ? &p.dhVal
                                          : nullptr;
        Q_ASSERT(field);
        *field = value;
    }
    return p;
}

} // namespace

Q_DECLARE_METATYPE(Changes)
Q_DECLARE_METATYPE(QVector<Expected>)

class ValidityTest : public QObject
{
    Q_OBJECT
private slots:
    void warnings_data();
    void warnings();
    void everyMethodHasItsAssumptions();
};

void ValidityTest::warnings_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QVector<Expected>>("expected");

    const double a = 0.3, b = 0.12;
    const double te30 = cutoff(3, 0, a, b);
    const double te50 = cutoff(5, 0, a, b);
    // Where TE30 (the first mode Robinson leaves out) has decayed to a tenth.
    const double nearestForTe30 = std::log(10.0) * c / (2 * M_PI * te30);

    QTest::newRow("Robinson, default box below its resonance")
        << int(Robinson) << Changes{} << QVector<Expected>{};
    QTest::newRow("Robinson to 2 GHz: TE30 propagates from 1.5 GHz")
        << int(Robinson) << Changes{{"fMaxVal", 2e9}}
        << QVector<Expected>{{Assumption::ModesKept, te30, 2e9, te30, 3, 0}};
    QTest::newRow("Vessik, aperture at a/3 excites no TE30: TE50 next")
        << int(Vessik) << Changes{{"fMaxVal", 3e9}, {"xVal", a / 3}}
        << QVector<Expected>{{Assumption::ModesKept, te50, 3e9, te50, 5, 0}};
    QTest::newRow("Robinson, 40 cm aperture longer than the wavelength from 750 MHz")
        << int(Robinson) << Changes{{"lVal", 0.4}}
        << QVector<Expected>{
               {Assumption::ApertureShorterThanWavelength, c / 0.4, 1e9, c / 0.4, 0, 0}};
    QTest::newRow("Robinson, 4 mm wall beside a 12 mm aperture")
        << int(Robinson) << Changes{{"tVal", 0.004}}
        << QVector<Expected>{{Assumption::ThinWall, 1e6, 1e9, 0.003, 0, 0}};
    QTest::newRow("Nie array models the thick wall")
        << int(NieArray) << Changes{{"tVal", 0.004}} << QVector<Expected>{};
    QTest::newRow("Robinson, observation 5 cm behind the aperture")
        << int(Robinson) << Changes{{"pVal", 0.05}}
        << QVector<Expected>{
               {Assumption::ObservationAwayFromAperture, 1e6, 1e9, nearestForTe30, 3, 0}};
    QTest::newRow("Dehkhoda to 10 GHz: TE50 beyond the sum, then the pitch")
        << int(Dehkhoda) << Changes{{"fMaxVal", 1e10}}
        << QVector<Expected>{
               {Assumption::ModesKept, te50, 1e10, te50, 5, 0},
               {Assumption::PitchBelowHalfWavelength, c / 0.04, 1e10, c / 0.04, 0, 0}};
    QTest::newRow("Dehkhoda, 20 cm pitch is half a wavelength at 750 MHz")
        << int(Dehkhoda) << Changes{{"dhVal", 0.2}}
        << QVector<Expected>{{Assumption::PitchBelowHalfWavelength, c / 0.4, 1e9, c / 0.4, 0, 0}};
    QTest::newRow("Ren, a sum of more modes than are searched claims nothing")
        << int(Ren) << Changes{{"mVal", 1e9}, {"fMaxVal", 1e10}} << QVector<Expected>{};
    const double tm11 = c * 3.8317059702075123 / (2 * M_PI * 0.15);
    QTest::newRow("Wamg to 2 GHz: TM11 of the round guide, then the hole")
        << int(Wamg) << Changes{{"fMaxVal", 2e9}}
        << QVector<Expected>{
               {Assumption::ModesKept, tm11, 2e9, tm11, 1, 1},
               // A 16 cm round hole is a wavelength long at 1.87 GHz.
               {Assumption::ApertureShorterThanWavelength, c / 0.16, 2e9, c / 0.16, 0, 0}};
    QTest::newRow("Shi, chosen TE32 keeps the default sweep")
        << int(Shi) << Changes{} << QVector<Expected>{};
}

void ValidityTest::warnings()
{
    QFETCH(int, method);
    QFETCH(Changes, changes);
    QFETCH(QVector<Expected>, expected);

    const std::vector<ValidityWarning> found =
        validityWarnings(findMethod(method)->assumptions, withChanges(changes));
    QCOMPARE(int(found.size()), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        const ValidityWarning &w = found[size_t(k)];
        const Expected &e = expected[k];
        QCOMPARE(int(w.assumption), int(e.assumption));
        FUZZY_COMPARE(w.fromHz, e.from, e.from * 1e-12);
        FUZZY_COMPARE(w.toHz, e.to, e.to * 1e-12);
        FUZZY_COMPARE(w.limit, e.limit, e.limit * 1e-12);
        QCOMPARE(w.modeM, e.m);
        QCOMPARE(w.modeN, e.n);
    }
}

// The default parameters, with a sweep held below 100 MHz, satisfy every
// model.
void ValidityTest::everyMethodHasItsAssumptions()
{
    MethodParameters p;
    p.fMaxVal = 1e8;
    for (const MethodInfo &method : methodCatalogue()) {
        QVERIFY2(validityWarnings(method.assumptions, p).empty(), method.commandLineName);
    }
}

QTEST_APPLESS_MAIN(ValidityTest)
#include "tst_validity.moc"
