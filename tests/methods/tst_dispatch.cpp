#include "dehkhoda.h"
#include "dispatch.h"
#include "fuzzy.h"
#include "methodtesting.h"
#include "niearray.h"
#include "niewaveguide.h"
#include "poad.h"
#include "ren.h"
#include "robinson.h"
#include "shi.h"
#include "vessik.h"
#include "wamg.h"

#include <functional>

#include <QtTest>

using namespace shielding;

class DispatchTest : public QObject
{
    Q_OBJECT
private slots:
    void plainFormUsesStoredFrequencyAndPosition();
    void sweptFormReachesEachMethod_data();
    void sweptFormReachesEachMethod();
    void plainFormEqualsSweptForm_data();
    void plainFormEqualsSweptForm();
    void argumentsReachTheirPlaces_data();
    void argumentsReachTheirPlaces();
    void unknownTypesGiveZeroAndCountNothing_data();
    void unknownTypesGiveZeroAndCountNothing();
    void longLoopsHearTheStopRequest_data();
    void longLoopsHearTheStopRequest();
};

void DispatchTest::plainFormUsesStoredFrequencyAndPosition()
{
    MethodParameters params;
    params.fMinVal = 100e6;
    params.pVal = 0.15;
    MethodWorkspace workspace;
    IterationCount iterations = 0;
    const double plain = evaluateMethod(2 * Robinson, 5e8, 0.01, params, iterations, workspace);
    IterationCount direct = 0;
    QCOMPARE(plain, robinsonSE(direct, 100e6, 0.0015, 0.012, 0.12, 0.012, 0.3, 0.3, 0.15));
    QCOMPARE(iterations, IterationCount(1));
}

void DispatchTest::sweptFormReachesEachMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("count");

    // The default parameter block at 1 GHz and X = 0.15 is the example
    // enclosure of every method: a swapped argument would show.  The values
    // are the methods' own reference values at 1 GHz (see each method's test).
    IterationCount ignored = 0;
    const MethodParameters q;
    QTest::newRow("Robinson") << int(Robinson) << 59.3 << 0.05 << 1;
    QTest::newRow("Shi") << int(Shi)
                         << shiSE(ignored, 1e9, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal, q.dVal,
                                  0.15, q.xVal, q.yVal, q.nVal, q.mVal, q.sigmaVal, q.integralVal,
                                  q.RungeVal)
                         << 0.0 << 10001;
    QTest::newRow("Po'ad") << int(Poad) << 132.4 << 0.05 << 2;
    QTest::newRow("Vessik") << int(Vessik) << 73.4 << 0.05 << 1;
    QTest::newRow("Nie, waveguide diagrams") << int(NieWaveguide) << 53.2 << 0.05 << 1;
    QTest::newRow("Ren") << int(Ren) << 58.5 << 0.05 << 10;
    QTest::newRow("Dehkhoda") << int(Dehkhoda) << 64.8 << 0.05 << 14;
    QTest::newRow("Nie, array") << int(NieArray) << 70.2 << 0.05 << 10;
    QTest::newRow("Wamg") << int(Wamg) << 0.05 << 0.01 << 1;
}

void DispatchTest::sweptFormReachesEachMethod()
{
    QFETCH(int, method);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, count);
    MethodParameters params;
    MethodWorkspace workspace;
    IterationCount iterations = 0;
    FUZZY_COMPARE(evaluateMethod(2 * method + 1, 1e9, 0.15, params, iterations, workspace),
                  expected, tolerance);
    QCOMPARE(iterations, IterationCount(count));
}

void DispatchTest::plainFormEqualsSweptForm_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<MethodParameters>("params");

    const auto runge = [](MethodParameters &q) { q.RungeVal = true; };
    const auto stored = [](MethodParameters &q) {
        q.fMinVal = 730e6;
        q.pVal = 0.07;
    };
    for (int method = 0; method < methodCount; ++method) {
        QTest::addRow("method %d", method) << method << withChange(stored);
        QTest::addRow("method %d, Runge", method) << method << withChange([&](MethodParameters &q) {
            stored(q);
            runge(q);
        });
    }
}

void DispatchTest::plainFormEqualsSweptForm()
{
    // The plain form evaluates the stored frequency and position, with the
    // same computation and count as the swept form there.
    QFETCH(int, method);
    QFETCH(MethodParameters, params);
    MethodWorkspace plainWorkspace, sweptWorkspace;
    IterationCount plainCount = 0, sweptCount = 0;
    const double plain = evaluateMethod(2 * method, 1e9, 0.2, params, plainCount, plainWorkspace);
    const double swept = evaluateMethod(2 * method + 1, params.fMinVal, params.pVal, params,
                                        sweptCount, sweptWorkspace);
    QVERIFY2(sameBits(plain, swept), qPrintable(testing_support::describe(plain, swept, 0.0)));
    QCOMPARE(plainCount, sweptCount);
    QVERIFY(plainCount > 0);
}

using DirectCall =
    std::function<double(IterationCount &, const MethodParameters &, double, double)>;
Q_DECLARE_METATYPE(DirectCall)

void DispatchTest::argumentsReachTheirPlaces_data()
{
    // Every parameter gets a value of its own, unlike the defaults (where
    // a = d, dh = dv, w = l), so that a swapped argument changes the result.
    QTest::addColumn<int>("method");
    QTest::addColumn<DirectCall>("direct");

    QTest::newRow("Robinson") << int(Robinson)
                              << DirectCall([](IterationCount &i, const MethodParameters &q,
                                               double f, double x) {
                                     return robinsonSE(i, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal,
                                                       q.dVal, x);
                                 });
    QTest::newRow("Shi") << int(Shi)
                         << DirectCall([](IterationCount &i, const MethodParameters &q, double f,
                                          double x) {
                                return shiSE(i, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal, q.dVal,
                                             x, q.xVal, q.yVal, q.nVal, q.mVal, q.sigmaVal,
                                             q.integralVal, q.RungeVal);
                            });
    QTest::newRow("Po'ad") << int(Poad)
                           << DirectCall([](IterationCount &i, const MethodParameters &q, double f,
                                            double x) {
                                  return poadSE(i, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal,
                                                q.dVal, x, q.xVal, q.nVal, q.mVal, q.sigmaVal,
                                                q.integralVal, q.RungeVal);
                              });
    QTest::newRow("Vessik") << int(Vessik)
                            << DirectCall([](IterationCount &i, const MethodParameters &q, double f,
                                             double x) {
                                   return vessikSE(i, f, q.tVal, q.wVal, q.bVal, q.lVal, q.aVal,
                                                   q.dVal, x, q.xVal, q.yVal, q.sigmaVal);
                               });
    QTest::newRow("Nie, waveguide diagrams")
        << int(NieWaveguide)
        << DirectCall([](IterationCount &i, const MethodParameters &q, double f, double x) {
               return nieWaveguideSE(i, f, q.wVal, q.lVal, q.xVal, q.yVal, x, q.dVal, q.bVal,
                                     q.aVal, q.tVal);
           });
    QTest::newRow("Ren") << int(Ren)
                         << DirectCall([](IterationCount &i, const MethodParameters &q, double f,
                                          double x) {
                                return renSE(i, f, q.aVal, q.bVal, x, q.dVal, q.tVal, q.wVal,
                                             q.lVal, q.napVal, q.mapVal, q.mVal, q.nVal);
                            });
    QTest::newRow("Dehkhoda") << int(Dehkhoda)
                              << DirectCall([](IterationCount &i, const MethodParameters &q,
                                               double f, double x) {
                                     return dehkhodaSE(i, f, q.aVal, q.bVal, x, q.dVal, q.wVal,
                                                       q.napVal, q.mapVal, q.mVal, q.nVal, q.dhVal,
                                                       q.dvVal);
                                 });
    QTest::newRow("Nie, array") << int(NieArray)
                                << DirectCall([](IterationCount &i, const MethodParameters &q,
                                                 double f, double x) {
                                       return nieArraySE(i, f, q.aVal, q.bVal, x, q.dVal, q.tVal,
                                                         q.wVal, q.napVal, q.mapVal, q.mVal, q.nVal,
                                                         q.dhVal, q.dvVal);
                                   });
    QTest::newRow("Wamg") << int(Wamg)
                          << DirectCall([](IterationCount &i, const MethodParameters &q, double f,
                                           double x) {
                                 return wamgSE(i, f, q.rVal, q.apVal, q.tVal, q.dVal, x);
                             });
}

void DispatchTest::argumentsReachTheirPlaces()
{
    QFETCH(int, method);
    QFETCH(DirectCall, direct);
    MethodParameters q;
    q.tVal = 0.002;
    q.wVal = 0.009;
    q.bVal = 0.14;
    q.lVal = 0.017;
    q.aVal = 0.33;
    q.dVal = 0.41;
    q.xVal = 0.12;
    q.yVal = 0.05;
    q.napVal = 2;
    q.mapVal = 5;
    q.nVal = 1;
    q.mVal = 2;
    q.dvVal = 0.025;
    q.dhVal = 0.03;
    q.sigmaVal = 5.8e7;
    q.integralVal = 23;
    q.rVal = 0.13;
    q.apVal = 0.03;
    MethodWorkspace workspace;
    IterationCount swept = 0, expected = 0;
    const double value = evaluateMethod(2 * method + 1, 730e6, 0.11, q, swept, workspace);
    QVERIFY2(sameBits(value, direct(expected, q, 730e6, 0.11)), qPrintable(QString::number(value)));
    QCOMPARE(swept, expected);
}

void DispatchTest::unknownTypesGiveZeroAndCountNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the last method") << 2 * methodCount;
    QTest::newRow("far out") << 1000;
}

void DispatchTest::unknownTypesGiveZeroAndCountNothing()
{
    QFETCH(int, type);
    MethodParameters params;
    MethodWorkspace workspace;
    IterationCount iterations = 0;
    QCOMPARE(evaluateMethod(type, 1e9, 0.15, params, iterations, workspace), 0.0);
    QCOMPARE(iterations, IterationCount(0));
}

void DispatchTest::longLoopsHearTheStopRequest_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<MethodParameters>("params");
    // Each of these would take hours or never end: a mode bound past 2^53
    // never advances, a grid of 2^31 cells per side, 10^12 trapezoids.
    const double endless = 1e308;
    const auto modes = [endless](MethodParameters &q) { q.mVal = q.nVal = endless; };
    QTest::newRow("Ren, mode sum") << int(Ren) << withChange(modes);
    QTest::newRow("Dehkhoda, lattice and mode sums") << int(Dehkhoda) << withChange(modes);
    QTest::newRow("Nie array, mode sum") << int(NieArray) << withChange(modes);
    QTest::newRow("Shi, grid") << int(Shi) << withChange([](MethodParameters &q) {
        q.integralVal = 2147483647;
    });
    QTest::newRow("Po'ad, trapezoids")
        << int(Poad) << withChange([](MethodParameters &q) { q.integralVal = 1e12; });
}

void DispatchTest::longLoopsHearTheStopRequest()
{
    QFETCH(int, method);
    QFETCH(MethodParameters, params);
    MethodWorkspace workspace;
    int asked = 0;
    workspace.control.stopRequested = [&asked] { return ++asked >= 3; };
    double lastShare = -1.0;
    bool sharesInOrder = true;
    workspace.control.progress = [&](double share) {
        sharesInOrder = sharesInOrder && share >= lastShare && share >= 0.0 && share <= 1.0;
        lastShare = share;
    };
    IterationCount iterations = 0;
    // The plain form is what a sweep evaluates first.
    evaluateMethod(2 * method, 0.0, 0.0, params, iterations, workspace);
    QCOMPARE(asked, 3);
    QVERIFY(lastShare >= 0.0);
    QVERIFY(sharesInOrder);
}

QTEST_APPLESS_MAIN(DispatchTest)
#include "tst_dispatch.moc"
