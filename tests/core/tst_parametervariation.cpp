// A parameter as the sweep's second axis: which parameters may be varied,
// how each value is checked by the parameter rules, and what the sweep
// computes, against the methods called directly.
#include "fuzzy.h"
#include "parametersweep.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "pointlimit.h"
#include "resultaxis.h"
#include "resultfile.h"

#include <checkedsavefile.h>
#include <robinson.h>
#include <shi.h>

#include <QTemporaryDir>
#include <QtTest>

namespace
{

SweepRequest variedRequest(int method, const QString &name, const QVector<double> &values)
{
    SweepRequest request;
    request.params.funcVal = method;
    request.params.nPointsVal = 20;
    request.params.fMinVal = 1e8;
    request.varied = {name, values};
    return request;
}

} // namespace

class ParameterVariationTest : public QObject
{
    Q_OBJECT
private slots:
    void evenlySpacedIncludesBothEnds();
    void whichParametersMayVary_data();
    void whichParametersMayVary();
    void refusedValuesAreListedWithTheirReasons();
    void reasonsOfEveryValueAreCommon();
    void sweepComputesEachAcceptedValueAtPVal();
    void sweepSkipsRefusedValues();
    void stopRemovesThePoints();
    void pointBoundCountsTheValues();
    void resultFileNamesItsAxis();
    void resultFileWithoutHeaderReadsAsBefore();
};

void ParameterVariationTest::evenlySpacedIncludesBothEnds()
{
    const QVector<double> values = evenlySpaced(0.01, 0.2, 20);
    QCOMPARE(values.size(), 20);
    QCOMPARE(values.first(), 0.01);
    QCOMPARE(values.last(), 0.2);
    FUZZY_COMPARE(values[1] - values[0], 0.01, 1e-15);
    QCOMPARE(evenlySpaced(0.3, 0.1, 3), (QVector<double>{0.3, 0.2, 0.1}));
    QCOMPARE(evenlySpaced(1.0, 2.0, 1), QVector<double>{1.0});
    QVERIFY(evenlySpaced(1.0, 2.0, 0).isEmpty());
}

void ParameterVariationTest::whichParametersMayVary_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileMode");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("Robinson, aperture width") << 0 << "lVal" << false << true;
    QTest::newRow("Robinson, observation point") << 0 << "pVal" << false << true;
    QTest::newRow("Shi, conductivity") << 1 << "sigmaVal" << false << true;
    QTest::newRow("Nie array, columns") << 7 << "mapVal" << false << true;
    QTest::newRow("Robinson does not read the aperture centre") << 0 << "xVal" << false << false;
    QTest::newRow("Robinson does not read the columns") << 0 << "mapVal" << false << false;
    QTest::newRow("Wamg does not read the box height") << 8 << "bVal" << false << false;
    QTest::newRow("frequency axis") << 0 << "fMinVal" << false << false;
    QTest::newRow("number of frequencies") << 0 << "nPointsVal" << false << false;
    QTest::newRow("number of observation points") << 0 << "pstepVal" << false << false;
    QTest::newRow("a flag") << 1 << "RungeVal" << false << false;
    QTest::newRow("the method index") << 0 << "funcVal" << false << false;
    QTest::newRow("a text") << 0 << "file" << false << false;
    QTest::newRow("no such parameter") << 0 << "lval" << false << false;
    QTest::newRow("file mode") << 0 << "lVal" << true << false;
}

void ParameterVariationTest::whichParametersMayVary()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    QFETCH(bool, fileMode);
    QFETCH(bool, allowed);
    SweepRequest request;
    request.params.funcVal = method;
    request.fileBool = fileMode;
    const QString problem = variationProblem(request, name);
    QCOMPARE(problem.isEmpty(), allowed);
}

void ParameterVariationTest::refusedValuesAreListedWithTheirReasons()
{
    // The default box is 0.3 m wide: apertures of 0.3 m and more do not fit.
    const SweepRequest request =
        variedRequest(0, QStringLiteral("lVal"), {0.1, 0.2, 0.3, 0.4, -0.1});
    const VariationCheck check = checkVariation(request);
    QCOMPARE(check.accepted, (QVector<double>{0.1, 0.2}));
    QCOMPARE(check.refused.size(), 3);
    QCOMPARE(check.refused[0].value, 0.3);
    QCOMPARE(check.refused[2].value, -0.1);
    for (const RefusedValue &refused : check.refused)
        QVERIFY2(refused.reasons.startsWith(QLatin1String("lVal: ")), qPrintable(refused.reasons));
    QVERIFY(check.commonReasons.isEmpty());
}

void ParameterVariationTest::reasonsOfEveryValueAreCommon()
{
    SweepRequest request = variedRequest(1, QStringLiteral("lVal"), {0.01, 0.02, 0.5});
    request.params.sigmaVal = -1.0;
    const VariationCheck check = checkVariation(request);
    QVERIFY(check.accepted.isEmpty());
    QVERIFY2(check.commonReasons.startsWith(QLatin1String("sigmaVal: ")),
             qPrintable(check.commonReasons));
    // The reason only the last value has is not common.
    QVERIFY(!check.commonReasons.contains(QLatin1String("lVal")));
}

void ParameterVariationTest::sweepComputesEachAcceptedValueAtPVal()
{
    // Shi reads the aperture width in its coupling integral too: a fresh
    // value must not reuse the integral of the one before.
    SweepRequest request = variedRequest(1, QStringLiteral("lVal"), {0.02, 0.05, 0.1});
    request.params.pVal = 0.1;
    SurfacePoints points;
    const SweepOutcome outcome = runParameterSweep(request, points, {});
    QCOMPARE(points.size(), 60);
    QCOMPARE(outcome.pointCount, 60);
    QVERIFY(!outcome.interrupted);
    const shielding::MethodParameters &p = request.params;
    for (int k = 0; k < points.size(); ++k) {
        const double l = request.varied.values[k / 20];
        const double f = p.fMinVal + (k % 20) * (p.fMaxVal - p.fMinVal) / p.nPointsVal;
        shielding::IterationCount iterations = 0;
        const double expected =
            shielding::shiSE(iterations, f, p.tVal, p.wVal, p.bVal, l, p.aVal, p.dVal, p.pVal,
                             p.xVal, p.yVal, p.nVal, p.mVal, p.sigmaVal, p.integralVal, false);
        QCOMPARE(points[k].position, l);
        QCOMPARE(points[k].frequency, f);
        FUZZY_COMPARE(points[k].se, expected, 0.0);
    }
}

void ParameterVariationTest::sweepSkipsRefusedValues()
{
    const SweepRequest request = variedRequest(0, QStringLiteral("lVal"), {0.5, 0.05, 0.3});
    SurfacePoints points;
    runParameterSweep(request, points, {});
    QCOMPARE(points.size(), 20);
    for (const SurfacePoint &point : qAsConst(points))
        QCOMPARE(point.position, 0.05);
    shielding::IterationCount iterations = 0;
    const shielding::MethodParameters &p = request.params;
    FUZZY_COMPARE(points[0].se,
                  shielding::robinsonSE(iterations, p.fMinVal, p.tVal, p.wVal, p.bVal, 0.05, p.aVal,
                                        p.dVal, p.pVal),
                  0.0);
}

void ParameterVariationTest::stopRemovesThePoints()
{
    const SweepRequest request = variedRequest(0, QStringLiteral("dVal"), {0.2, 0.3, 0.4});
    SurfacePoints points{{1.0, 2.0, 3.0}};
    int asked = 0;
    WorkHooks hooks;
    hooks.stopRequested = [&asked] { return ++asked > 30; };
    const SweepOutcome outcome = runParameterSweep(request, points, hooks);
    QVERIFY(outcome.interrupted);
    QCOMPARE(points.size(), 1);
}

void ParameterVariationTest::pointBoundCountsTheValues()
{
    SweepRequest request = variedRequest(0, QStringLiteral("lVal"), evenlySpaced(0.01, 0.2, 40));
    request.pstepVal = 1e9; // not read when a parameter is varied
    QCOMPARE(sweepPointCount(request), 20.0 * 40.0);

    // Each value alone fits in memory, all of them together do not.
    request.pstepVal = 1;
    request.params.nPointsVal = std::floor(maximumPointCount() / 3.0);
    request.varied.values = {0.01, 0.02, 0.03, 0.04};
    const VariationCheck check = checkVariation(request);
    QVERIFY(check.accepted.isEmpty());
    QVERIFY2(check.commonReasons.startsWith(QLatin1String("nPointsVal: ")),
             qPrintable(check.commonReasons));
}

void ParameterVariationTest::resultFileNamesItsAxis()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("varied.txt"));
    const SurfacePoints points{{1e8, 40.5, 0.01}, {2e8, 35.25, 0.01}, {1e8, 30.0, 0.02}};
    CheckedSaveFile file(path);
    QVERIFY(file.open());
    QVERIFY(writeResultAxisHeader(file, QStringLiteral("lVal")));
    QVERIFY(writeResultLines(file, points, QStringLiteral("ru_RU"), UndefinedSE::AsZero));
    QVERIFY(file.commit());

    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readLine(), QByteArray("# frequency\tSE\tlVal\n"));
    QCOMPARE(written.readLine(), QByteArray("1e+08\t40,5\t0,01\n"));

    SurfacePoints read;
    QString axis;
    QCOMPARE(readResultFile(path, 1e6, {}, read, &axis), ResultFileStatus::Read);
    QCOMPARE(axis, QStringLiteral("lVal"));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[2].position, 0.02);
    QCOMPARE(read[1].se, 35.25);
}

void ParameterVariationTest::resultFileWithoutHeaderReadsAsBefore()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("positions.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1e+06\t128,135\t0,15\n\n");
    file.close();
    SurfacePoints read;
    QString axis = QStringLiteral("left over");
    QCOMPARE(readResultFile(path, 1e6, {}, read, &axis), ResultFileStatus::Read);
    QVERIFY(axis.isEmpty());
    // An empty line is the point (0, 0, 0), as it always was.
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].se, 128.135);
    QCOMPARE(read[1].frequency, 0.0);

    // A header alone holds no points.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("# frequency\tSE\tlVal\n");
    file.close();
    QCOMPARE(readResultFile(path, 1e6, {}, read, &axis), ResultFileStatus::NoResultPoints);
    QCOMPARE(resultAxisFromHeader(QStringLiteral("#frequency\tSE\tmapVal")),
             QStringLiteral("mapVal"));
    QVERIFY(resultAxisFromHeader(QStringLiteral("1e+06\t1\t2")).isEmpty());
}

QTEST_GUILESS_MAIN(ParameterVariationTest)
#include "tst_parametervariation.moc"
