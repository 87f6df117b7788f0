#include "fuzzy.h"
#include "robinson.h"

#include <QtTest>
#include <limits>

using shielding::IterationCount;
using shielding::robinsonSE;

namespace
{
const double notANumber = std::numeric_limits<double>::quiet_NaN();
}

class RobinsonTest : public QObject
{
    Q_OBJECT
private slots:
    void referenceValues_data();
    void referenceValues();
    void countsOneIterationPerCall();
    void finiteBelowCutOff();
};

void RobinsonTest::referenceValues_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Default box a = 0.3, b = 0.12, d = 0.3, t = 1.5 mm.  Hand calculation:
    // the paper's circuit (Z0s, Zap, the source transformed along the TE10
    // guide, the shorted section behind p) evaluated in a few lines of
    // Python with complex doubles, apart from this code, gives 87.882,
    // 59.304, 53.799 and -9.691 dB.
    QTest::newRow("12x12 mm at 100 MHz") << 100e6 << 0.012 << 0.012 << 0.15 << 87.9 << 0.05;
    QTest::newRow("12x12 mm at 1 GHz") << 1e9 << 0.012 << 0.012 << 0.15 << 59.3 << 0.05;
    QTest::newRow("100x5 mm at 100 MHz") << 100e6 << 0.005 << 0.1 << 0.15 << 53.8 << 0.05;
    QTest::newRow("100x5 mm near resonance") << 700e6 << 0.005 << 0.1 << 0.15 << -9.7 << 0.05;
    // The back wall shorts the line: V3 = 0, the final division gives NaN.
    QTest::newRow("observation at the back wall")
        << 1e9 << 0.012 << 0.012 << 0.3 << notANumber << 0.0;
    // lambda = 2a exactly: r = 0 and Zg = eta0 / 0.
    QTest::newRow("at the TE10 cut-off")
        << 299792458.0 / 0.6 << 0.012 << 0.012 << 0.15 << notANumber << 0.0;
    // Effective height above b: the fourth root of a negative number.
    QTest::newRow("aperture taller than the box")
        << 1e9 << 0.2 << 0.012 << 0.15 << notANumber << 0.0;
    QTest::newRow("zero aperture height") << 1e9 << 0.0 << 0.012 << 0.15 << notANumber << 0.0;
}

void RobinsonTest::referenceValues()
{
    QFETCH(double, f);
    QFETCH(double, w);
    QFETCH(double, l);
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    IterationCount iterations = 0;
    FUZZY_COMPARE(robinsonSE(iterations, f, 0.0015, w, 0.12, l, 0.3, 0.3, p), expected, tolerance);
}

void RobinsonTest::countsOneIterationPerCall()
{
    IterationCount iterations = 41;
    robinsonSE(iterations, 1e9, 0.0015, 0.012, 0.12, 0.012, 0.3, 0.3, 0.3); // NaN still counts
    robinsonSE(iterations, 1e8, 0.0015, 0.012, 0.12, 0.012, 0.3, 0.3, 0.15);
    QCOMPARE(iterations, IterationCount(43));
}

void RobinsonTest::finiteBelowCutOff()
{
    // Below 500 MHz the TE10 wave is evanescent along the depth; the result
    // must stay finite across the band and at the aperture plane.
    IterationCount iterations = 0;
    for (double f = 1e6; f < 499e6; f += 7e6) {
        for (double p : {0.0, 0.05, 0.15, 0.25}) {
            const double se = robinsonSE(iterations, f, 0.0015, 0.012, 0.12, 0.012, 0.3, 0.3, p);
            QVERIFY2(std::isfinite(se), qPrintable(QStringLiteral("f=%1 p=%2").arg(f).arg(p)));
        }
    }
}

QTEST_APPLESS_MAIN(RobinsonTest)
#include "tst_robinson.moc"
