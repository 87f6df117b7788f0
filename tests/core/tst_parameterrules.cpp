#include "parameterrules.h"
#include "parametertable.h"

#include <dispatch.h>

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
    void windowChecksThePageAndTheChosenMethod_data();
    void windowChecksThePageAndTheChosenMethod();
    void everyRuleAcceptsItsDefault();
    void usageIsWhatEachMethodIsHanded_data();
    void usageIsWhatEachMethodIsHanded();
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
            r.params.funcVal = shielding::Dehkhoda;
            r.params.mapVal = 20;
        },
        {"wVal", "mapVal", "dhVal"});
    // Square holes w x w: a hole as wide as the pitch touches its
    // neighbours in the row too.
    row("array apertures touch",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Dehkhoda;
            r.params.wVal = 0.03;
        },
        {"wVal", "dhVal", "dvVal"});
    row("Nie (array): square holes touch across",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::NieArray;
            r.params.napVal = 1;
            r.params.dvVal = 0.05;
            r.params.wVal = 0.03;
        },
        {"wVal", "dhVal"});
    // The method reads only w: l may be anything.
    row("Dehkhoda ignores the aperture width",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Dehkhoda;
            r.params.lVal = 0.05;
            r.params.dhVal = 0.03;
            r.params.wVal = 0.01;
        },
        {});
    row("Nie (array) ignores the aperture width",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::NieArray;
            r.params.lVal = -1;
        },
        {});
    // Ren et al. are handed no centre distances: the apertures may sit side
    // by side, but no more of them than the wall holds.
    row("Ren ignores the spacing",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Ren;
            r.params.dhVal = 0.001;
            r.params.dvVal = 0.001;
        },
        {});
    row("Ren: more columns than the wall holds",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Ren;
            r.params.mapVal = 30;
        },
        {"lVal", "mapVal"});
    row("Ren: more rows than the wall holds",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Ren;
            r.params.napVal = 10;
        },
        {"wVal", "napVal"});
    // A 12 mm aperture centred 1 mm from the edge of a 300 mm wall.
    row("Vessik: aperture over the side edge",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Vessik;
            r.params.xVal = 0.299;
        },
        {"lVal", "xVal"});
    row("Nie (waveguide): aperture over the top edge",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::NieWaveguide;
            r.params.yVal = 0.1199;
        },
        {"wVal", "yVal"});
    row("Shi: aperture over the bottom edge",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.yVal = 0.005;
        },
        {"wVal", "yVal"});
    row("Shi: aperture touching the side edge",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Shi;
            r.params.xVal = 0.006;
        },
        {"lVal", "xVal"});
    row("Vessik: aperture just inside the corner",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Vessik;
            r.params.xVal = 0.2939;
            r.params.yVal = 0.0061;
        },
        {});
    row("Vessik: centre off the wall",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Vessik;
            r.params.xVal = 0.5;
        },
        {"lVal", "xVal"});
    // Po'ad et al. centre the aperture vertically, Robinson et al. in both
    // directions.
    row("Po'ad ignores the vertical position",
        [](SweepRequest &r) {
            r.params.funcVal = shielding::Poad;
            r.params.yVal = 0.1199;
        },
        {});
    row("Robinson ignores the position", [](SweepRequest &r) { r.params.xVal = 0.5; }, {});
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
    QTest::newRow("centre on the single page") << 1 << offWall << QStringList{"lVal", "xVal"};
    QTest::newRow("centre on the cylinder page") << 3 << offWall << QStringList{};
    const RequestChange oneRow = [](SweepRequest &r) {
        r.params.napVal = 1;
        r.params.wVal = 0.05;
        r.params.dvVal = 0.01;
    };
    // One row needs no spacing, but the rows still must not overlap.
    QTest::newRow("one row") << 2 << oneRow << QStringList{"wVal", "dvVal"};
    const RequestChange overEdge = [](SweepRequest &r) { r.params.xVal = 0.299; };
    QTest::newRow("aperture over the edge") << 1 << overEdge << QStringList{"lVal", "xVal"};
}

void ParameterRulesTest::windowChecksThePageAndTheChosenMethod_data()
{
    QTest::addColumn<RequestChange>("change");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, RequestChange change, QStringList expected) {
        QTest::newRow(name) << change << expected;
    };
    // The page's fields are checked whatever the method reads.
    row("Robinson on the page of one aperture",
        [](SweepRequest &r) {
            r.selType = shielding::SingleAperture;
            r.params.xVal = 0.299;
        },
        {"lVal", "xVal"});
    // The holes are as the chosen method reads them.
    row("Dehkhoda on the array page",
        [](SweepRequest &r) {
            r.selType = shielding::ApertureArray;
            r.params.funcVal = shielding::Dehkhoda;
            r.params.lVal = 0.05;
            r.params.dhVal = 0.03;
            r.params.wVal = 0.01;
        },
        {});
    row("a method of one aperture on the array page",
        [](SweepRequest &r) {
            r.selType = shielding::ApertureArray;
            r.params.lVal = 0.05;
            r.params.dhVal = 0.03;
            r.params.wVal = 0.01;
        },
        {"lVal", "dhVal"});
    row("Ren on the array page",
        [](SweepRequest &r) {
            r.selType = shielding::ApertureArray;
            r.params.funcVal = shielding::Ren;
            r.params.dhVal = 0.001;
        },
        {});
}

void ParameterRulesTest::windowChecksThePageAndTheChosenMethod()
{
    QFETCH(RequestChange, change);
    QFETCH(QStringList, expected);
    SweepRequest request;
    change(request);
    QCOMPARE(namesOf(problemsIn(request, windowContext(request))), expected);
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
        for (int kind = 1; kind <= 3; ++kind) {
            for (int method = -1; method < shielding::methodCount; ++method) {
                const RuleContext context{kind, method, false, method < 0};
                QVERIFY2(!parameter.rule(parameter.defaultValue(), defaults, context),
                         parameter.name);
            }
        }
    }
}

// A method is handed a parameter when its SE moves with it.  The sweep's
// own parameters (frequencies, observation points, the run's choices) reach
// every method through the sweep instead.
void ParameterRulesTest::usageIsWhatEachMethodIsHanded_data()
{
    QTest::addColumn<int>("method");
    for (const shielding::MethodInfo &method : shielding::methodCatalogue())
        QTest::newRow(method.commandLineName) << int(method.index);
}

void ParameterRulesTest::usageIsWhatEachMethodIsHanded()
{
    QFETCH(int, method);
    const QStringList sweepOwn = {"fMinVal", "fMaxVal",  "nPointsVal", "pVal",     "pstepVal",
                                  "funcVal", "funcValS", "file",       "fileBool", "selType"};
    // Handed but left out of the model: Nie et al.'s waveguide window has
    // no thickness, which only the check of its thin-wall assumption reads.
    const QStringList handedUnread =
        method == shielding::NieWaveguide ? QStringList{"tVal"} : QStringList{};
    const QStringList counts = {"mapVal", "napVal", "nVal", "mVal", "integralVal"};

    const auto seAt = [method](const SweepRequest &request) {
        QVector<double> values;
        for (double f : {2.1e8, 6.7e8}) {
            shielding::IterationCount iterations = 0;
            shielding::MethodWorkspace workspace;
            values.append(shielding::evaluateMethod(2 * method + 1, f, 0.12, request.params,
                                                    iterations, workspace));
        }
        return values;
    };
    SweepRequest defaults;
    defaults.params.funcVal = method;
    const QVector<double> plain = seAt(defaults);
    for (double se : plain)
        QVERIFY(std::isfinite(se));

    QStringList expected, handed;
    for (const ParameterRow &row : parameterTable()) {
        const QString name = QLatin1String(row.name);
        if (sweepOwn.contains(name))
            continue;
        if (row.usage.methods & (1u << method))
            expected.append(name);
        // A nudge, and a value far off: the midpoint rule is exact for Shi's
        // coupling integral on most grids, but not on a single cell.
        const QVariant value = row.read(defaults);
        QVector<QVariant> changes;
        if (row.type == QMetaType::Bool)
            changes = {!value.toBool()};
        else
            changes = {counts.contains(name) ? value.toDouble() + 1.0 : value.toDouble() * 1.1,
                       1.0};
        bool moves = false;
        for (const QVariant &change : changes) {
            SweepRequest changed = defaults;
            row.write(changed, change);
            moves = moves || seAt(changed) != plain;
        }
        if (moves || handedUnread.contains(name))
            handed.append(name);
    }
    QCOMPARE(handed.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
}

QTEST_APPLESS_MAIN(ParameterRulesTest)
#include "tst_parameterrules.moc"
