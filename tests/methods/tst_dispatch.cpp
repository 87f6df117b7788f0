#include "dispatch.h"
#include "fuzzy.h"
#include "robinson.h"

#include <QtTest>

using namespace shielding;

class DispatchTest : public QObject
{
    Q_OBJECT
private slots:
    void plainFormUsesStoredFrequencyAndPosition();
    void sweptFormUsesGivenFrequencyAndPosition();
    void unknownTypesGiveZeroAndCountNothing_data();
    void unknownTypesGiveZeroAndCountNothing();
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

void DispatchTest::sweptFormUsesGivenFrequencyAndPosition()
{
    MethodParameters params;
    MethodWorkspace workspace;
    IterationCount iterations = 0;
    const double swept = evaluateMethod(2 * Robinson + 1, 1e9, 0.15, params, iterations, workspace);
    FUZZY_COMPARE(swept, 59.3, 0.05);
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

QTEST_APPLESS_MAIN(DispatchTest)
#include "tst_dispatch.moc"
