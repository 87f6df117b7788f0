#include "parameterrules.h"
#include "parametertable.h"

#include <QtTest>

#include <functional>

using RequestChange = std::function<void(SweepRequest &)>;
Q_DECLARE_METATYPE(RequestChange)

namespace
{

QStringList namesOf(const QVector<ParameterProblem> &problems)
{
    QStringList names;
    for (const ParameterProblem &problem : problems) {
        names.append(problem.parameter);
        if (problem.message.isEmpty())
            names.append(QStringLiteral("(no message)"));
    }
    return names;
}

} // namespace

// What a run refuses: the geometry of the method's enclosure kind and the
// sweep's own rules, each problem named by its parameter.
class ParameterRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void defaultsHaveNoProblem();
    void runProblems_data();
    void runProblems();
    void geometryProblemsFollowTheKind_data();
    void geometryProblemsFollowTheKind();
    void everyRuleAcceptsItsDefault();
};

void ParameterRulesTest::defaultsHaveNoProblem()
{
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        SweepRequest request;
        request.params.funcVal = method.index;
        QVERIFY2(parameterProblems(request).isEmpty(), method.commandLineName);
    }
    SweepRequest fileMode;
    fileMode.fileBool = true;
    QVERIFY(parameterProblems(fileMode).isEmpty());
}

void ParameterRulesTest::runProblems_data()
{
    QTest::addColumn<RequestChange>("change");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, RequestChange change, QStringList expected) {
        QTest::newRow(name) << change << expected;
    };
    const double nan = qQNaN();
    const double inf = qInf();
    row("fMinVal above fMaxVal", [](SweepRequest &r) { r.params.fMinVal = 2e9; },
        {"fMinVal", "fMaxVal"});
    row("equal frequencies", [](SweepRequest &r) { r.params.fMaxVal = r.params.fMinVal; },
        {"fMinVal", "fMaxVal"});
    row("zero frequency", [](SweepRequest &r) { r.params.fMinVal = 0; }, {"fMinVal"});
    row("fractional frequency count", [](SweepRequest &r) { r.params.nPointsVal = 10.5; },
        {"nPointsVal"});
    row("no frequencies", [](SweepRequest &r) { r.params.nPointsVal = 0; }, {"nPointsVal"});
    row("negative position count", [](SweepRequest &r) { r.pstepVal = -2; }, {"pstepVal"});
    row("position count not a number", [nan](SweepRequest &r) { r.pstepVal = nan; }, {"pstepVal"});
    row("observation point behind the back wall", [](SweepRequest &r) { r.params.pVal = 0.31; },
        {"pVal"});
    row("observation point before the aperture", [](SweepRequest &r) { r.params.pVal = -0.01; },
        {"pVal"});
    row("observation point on the back wall", [](SweepRequest &r) { r.params.pVal = 0.3; }, {});
    row("zero depth", [](SweepRequest &r) { r.params.dVal = 0; }, {"dVal", "pVal"});
    row("infinite width", [inf](SweepRequest &r) { r.params.aVal = inf; }, {"aVal"});
    row("negative thickness", [](SweepRequest &r) { r.params.tVal = -1e-3; }, {"tVal"});
    row("Robinson ignores the conductivity", [](SweepRequest &r) { r.params.sigmaVal = 0; }, {});
    row("Shi reads the conductivity",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.sigmaVal = 0;
        },
        {"sigmaVal"});
    row("Shi: fractional integration steps",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.integralVal = 0.5;
        },
        {"integralVal"});
    row("Shi with the Runge rule ignores the steps",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.integralVal = 0.5;
            r.params.RungeVal = true;
        },
        {});
    row("single aperture wider than the box", [](SweepRequest &r) { r.params.lVal = 0.4; },
        {"lVal"});
    row("array too wide for the wall",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Ren;
            r.params.mapVal = 20;
        },
        {"lVal", "mapVal", "dhVal"});
    row("array apertures touch",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Dehkhoda;
            r.params.wVal = 0.03;
        },
        {"wVal", "dvVal"});
    row("cylinder aperture wider than its end",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Wamg;
            r.params.apVal = 0.2;
        },
        {"rVal", "apVal"});
    // Frequencies x positions beyond memory: 10^9 points would grow past
    // what a Qt list holds on any machine.
    row("10^9 frequencies", [](SweepRequest &r) { r.params.nPointsVal = 1e9; },
        {"nPointsVal", "pstepVal"});
    row("10^9 positions", [](SweepRequest &r) { r.pstepVal = 1e9; }, {"nPointsVal", "pstepVal"});
    row("10^5 frequencies x 10^4 positions",
        [](SweepRequest &r) {
            r.params.nPointsVal = 1e5;
            r.pstepVal = 1e4;
        },
        {"nPointsVal", "pstepVal"});
    row("10^5 frequencies x 11 positions fit", [](SweepRequest &r) { r.params.nPointsVal = 1e5; },
        {});
    row("file mode: 10^9 positions",
        [](SweepRequest &r) {
            r.fileBool = true;
            r.pstepVal = 1e9;
        },
        {"pstepVal"});
    row("file mode ignores the frequency count",
        [](SweepRequest &r) {
            r.fileBool = true;
            r.params.nPointsVal = 1e12;
        },
        {});
    // Mode sums of M (N + 1) terms a point; past 2^53 a bound is never reached.
    row("Shi: mode index 1e308",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.mVal = 1e308;
        },
        {"mVal"});
    row("Ren: mode index 10 001",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Ren;
            r.params.nVal = 10001;
        },
        {"nVal"});
    row("Ren: mode indices 10 000 and 0",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Ren;
            r.params.mVal = 10000;
            r.params.nVal = 0;
        },
        {});
    row("Po'ad: negative mode index",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Poad;
            r.params.nVal = -1;
        },
        {"nVal"});
    row("Robinson ignores the mode indices", [](SweepRequest &r) { r.params.mVal = 1e308; }, {});
    row("Po'ad: 10^12 integration intervals",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Poad;
            r.params.integralVal = 1e12;
        },
        {"integralVal"});
    row("Shi: 10^8 integration intervals",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.integralVal = 1e8;
        },
        {});
    row("Shi with the Runge rule ignores a huge step count",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.integralVal = 1e12;
            r.params.RungeVal = true;
        },
        {});
    row("unknown method", [](SweepRequest &r) { r.params.funcVal = 9; }, {"funcVal"});
    row("unknown unit", [](SweepRequest &r) { r.funcValS = 3; }, {"funcValS"});
    row("unknown kind", [](SweepRequest &r) { r.selType = 0; }, {"selType"});
    row("file mode ignores the frequencies",
        [](SweepRequest &r) {
            r.fileBool = true;
            r.params.fMinVal = 2e9;
        },
        {});
    row("file mode reads the observation points",
        [](SweepRequest &r) {
            r.fileBool = true;
            r.params.pVal = 1;
        },
        {"pVal"});
}

void ParameterRulesTest::runProblems()
{
    QFETCH(RequestChange, change);
    QFETCH(QStringList, expected);
    SweepRequest request;
    change(request);
    QCOMPARE(namesOf(parameterProblems(request)), expected);
}

void ParameterRulesTest::geometryProblemsFollowTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<RequestChange>("change");
    QTest::addColumn<QStringList>("expected");
    const RequestChange wideArray = [](SweepRequest &r) { r.params.mapVal = 20; };
    QTest::newRow("array on the array page")
        << 2 << wideArray << QStringList{"lVal", "mapVal", "dhVal"};
    QTest::newRow("array on the single page") << 1 << wideArray << QStringList{};
    const RequestChange offWall = [](SweepRequest &r) { r.params.xVal = 0.5; };
    QTest::newRow("centre on the single page") << 1 << offWall << QStringList{"xVal"};
    QTest::newRow("centre on the cylinder page") << 3 << offWall << QStringList{};
    const RequestChange oneRow = [](SweepRequest &r) {
        r.params.napVal = 1;
        r.params.wVal = 0.05;
        r.params.dvVal = 0.01;
    };
    // One row needs no spacing, but the rows still must not overlap.
    QTest::newRow("one row") << 2 << oneRow << QStringList{"wVal", "dvVal"};
}

void ParameterRulesTest::geometryProblemsFollowTheKind()
{
    QFETCH(int, kind);
    QFETCH(RequestChange, change);
    QFETCH(QStringList, expected);
    SweepRequest request;
    change(request);
    QCOMPARE(namesOf(geometryProblems(request, kind)), expected);
}

// A new row whose rule refuses the default would stop every run.
void ParameterRulesTest::everyRuleAcceptsItsDefault()
{
    const SweepRequest defaults;
    for (const ParameterRow &parameter : parameterTable()) {
        for (int kind = 1; kind <= 3; ++kind)
            QVERIFY2(!parameter.rule(parameter.defaultValue(), defaults, kind), parameter.name);
    }
}

QTEST_APPLESS_MAIN(ParameterRulesTest)
#include "tst_parameterrules.moc"
