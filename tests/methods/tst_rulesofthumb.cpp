// The handbook rules against worked figures computed by hand from the
// rules as the handbooks print them (c = 299 792 458 m/s).
#include "fuzzy.h"
#include "rulesofthumb.h"

#include <QtTest>

using namespace shielding;

class RulesOfThumbTest : public QObject
{
    Q_OBJECT
private slots:
    void workedFigures_data();
    void workedFigures();
    void slotRuleStopsAtHalfAWavelength();
    void longestApertureInvertsTheSlotRule();
};

void RulesOfThumbTest::workedFigures_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // lambda = 1.9986 m at 150 MHz; lambda / 2L = 399.7.
    const double oneHole = slotRuleSE(150e6, 0.0025);
    QTest::newRow("2.5 mm hole at 150 MHz, dB") << oneHole << 52.0 << 0.05;
    // 52.03 - 10 log10 20 = 52.03 - 13.01.
    QTest::newRow("20 such holes in a line, dB") << oneHole + holesInLineChange(20) << 39.0 << 0.05;
    // 52.03 - 20 log10 20 = 52.03 - 26.02.
    QTest::newRow("20 such holes by White's rule, dB")
        << oneHole + holeArrayChange(20) << 26.0 << 0.05;
    // 32 * 20 / 6.
    QTest::newRow("6 mm round cell 20 mm deep, dB")
        << roundDepthGain(0.020, 0.006) << 106.7 << 0.05;
    // 27.3 * 1.5 / 12.
    QTest::newRow("12 mm square hole in a 1.5 mm wall, dB")
        << rectangularDepthGain(0.0015, 0.012) << 3.4125 << 1e-9;
    // lambda / 20 at 1 GHz = 0.29979 / 20.
    QTest::newRow("20 dB at 1 GHz, longest gap in mm")
        << 1000.0 * longestApertureFor(20.0, 1e9) << 15.0 << 0.05;
    QTest::newRow("half-wave frequency of 150 mm, MHz")
        << halfWaveFrequency(0.15) / 1e6 << 999.3 << 0.05;
}

void RulesOfThumbTest::workedFigures()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    FUZZY_COMPARE(actual, expected, tolerance);
}

void RulesOfThumbTest::slotRuleStopsAtHalfAWavelength()
{
    const double L = 0.15;
    QVERIFY(slotRuleSE(0.99 * halfWaveFrequency(L), L) > 0.0);
    FUZZY_COMPARE(slotRuleSE(halfWaveFrequency(L), L), 0.0, 1e-9);
    QCOMPARE(slotRuleSE(3.0 * halfWaveFrequency(L), L), 0.0);
}

void RulesOfThumbTest::longestApertureInvertsTheSlotRule()
{
    for (double se : {6.0, 20.0, 40.0, 80.0}) {
        for (double f : {1e7, 3e8, 2.4e9}) {
            FUZZY_COMPARE(slotRuleSE(f, longestApertureFor(se, f)), se, 1e-9);
        }
    }
}

QTEST_APPLESS_MAIN(RulesOfThumbTest)
#include "tst_rulesofthumb.moc"
