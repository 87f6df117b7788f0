// The design question against a brute-force sweep of 1000 values of the
// parameter over the same range, each checked at every frequency of the
// band with the method called through the dispatch and against the
// method's validity rules: the search must land within one step of that
// sweep, on a value that meets the requirement.  Between the grid
// frequencies: the resonances that defeat every value, and random
// questions whose answers a dense check confirms.
#include "designquestion.h"
#include "fuzzy.h"
#include "parametertable.h"
#include "parametervariation.h"
#include "variedparameter.h"

#include <dispatch.h>
#include <methodcatalogue.h>
#include <validity.h>

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

namespace
{

// The smallest SE over the band for one value, NaN counting as failing.
bool meetsByBruteForce(const SweepRequest &request, const QString &name, double value,
                       const QVector<double> &band, double required)
{
    SweepRequest one = withValue(request, *findParameter(name), value);
    if (!parameterProblems(one).isEmpty())
        return false;
    shielding::MethodParameters overBand = one.params;
    overBand.fMinVal = band.first();
    overBand.fMaxVal = band.last();
    if (!shielding::validityWarnings(shielding::findMethod(one.params.funcVal)->assumptions,
                                     overBand)
             .empty())
        return false;
    shielding::IterationCount iterations = 0;
    shielding::MethodWorkspace workspace;
    for (double f : band) {
        const double se = shielding::evaluateMethod(2 * one.params.funcVal + 1, f, one.params.pVal,
                                                    one.params, iterations, workspace);
        if (!(se >= required))
            return false;
    }
    return true;
}

SweepRequest requestFor(int method, const QStringList &settings)
{
    SweepRequest request;
    request.params.funcVal = method;
    for (const QString &setting : settings) {
        const QStringList parts = setting.split(QLatin1Char('='));
        findParameter(parts[0])->write(request, QVariant(parts[1].toDouble()));
    }
    return request;
}

} // namespace

class DesignQuestionTest : public QObject
{
    Q_OBJECT
private slots:
    void answerEqualsBruteForce_data();
    void answerEqualsBruteForce();
    void bandIncludesBothEndsAtTheSweepsStep();
    void rangeComesFromTheRules_data();
    void rangeComesFromTheRules();
    void questionsThatCannotBeAsked_data();
    void questionsThatCannotBeAsked();
    void resonanceBetweenGridPointsDefeatsEveryValue_data();
    void resonanceBetweenGridPointsDefeatsEveryValue();
    void answersStayInsideValidity_data();
    void answersStayInsideValidity();
    void randomAnswersHoldOnADenseBand();
};

void DesignQuestionTest::answerEqualsBruteForce_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<double>("required");
    QTest::addColumn<double>("bandLow");
    QTest::addColumn<double>("bandHigh");
    QTest::addColumn<bool>("notMonotone");
    QTest::addColumn<double>("rangeLow"); // NaN: the range the rules accept
    QTest::addColumn<double>("rangeHigh");

    const QStringList none;
    const double open = qQNaN();
    QTest::newRow("Robinson, longest slot for 40 dB below the first resonance")
        << 0 << none << "lVal" << true << 40.0 << 1e8 << 4e8 << false << open << open;
    QTest::newRow("Robinson, tallest slot for 50 dB")
        << 0 << QStringList{"lVal=0.05"} << "wVal" << true << 50.0 << 1e8 << 4e8 << false << open
        << open;
    // The rules set the depth no upper bound.
    QTest::newRow("Robinson, deepest box for 30 dB 50 mm behind a 50 mm slot")
        << 0 << QStringList{"lVal=0.05", "pVal=0.05"} << "dVal" << true << 30.0 << 1e8 << 6e8
        << false << 0.06 << 0.6;
    QTest::newRow("Robinson, nearest observation point for 25 dB above the resonance")
        << 0 << QStringList{"lVal=0.1"} << "pVal" << false << 25.0 << 6e8 << 6.5e8 << false << open
        << open;
    QTest::newRow("Shi, longest slot for 100 dB")
        << 1 << none << "lVal" << true << 100.0 << 1e8 << 5e8 << false << open << open;
    // The SE over the band meets 45 dB from 40 to 60 mm, fails at 70 mm and
    // meets again from 80 mm on.
    QTest::newRow("Vessik, aperture nearest the side wall for 45 dB")
        << 3 << QStringList{"lVal=0.08"} << "xVal" << false << 45.0 << 1e8 << 4e8 << true << open
        << open;
    QTest::newRow("Nie (array), most columns for 50 dB")
        << 7 << QStringList{"dhVal=0.015"} << "mapVal" << true << 50.0 << 1e8 << 5e8 << false
        << open << open;
    QTest::newRow("Ren, most rows for 45 dB")
        << 5 << none << "napVal" << true << 45.0 << 1e8 << 5e8 << false << open << open;
    QTest::newRow("Robinson, shortest slot, every length meets 20 dB")
        << 0 << none << "lVal" << false << 20.0 << 1e8 << 4e8 << false << open << open;
    QTest::newRow("Wamg, widest round hole for 40 dB")
        << 8 << none << "apVal" << true << 40.0 << 1e8 << 5e8 << false << open << open;
    // A slot short enough gives any SE; one of 0.1 m at least does not.
    QTest::newRow("Robinson, no slot from 0.1 m on gives 40 dB")
        << 0 << none << "lVal" << true << 40.0 << 1e8 << 4e8 << false << 0.1 << 0.2;
    QTest::newRow("Ren, no number of rows gives 100 dB")
        << 5 << none << "napVal" << true << 100.0 << 1e8 << 5e8 << false << open << open;
}

void DesignQuestionTest::answerEqualsBruteForce()
{
    QFETCH(int, method);
    QFETCH(QStringList, settings);
    QFETCH(QString, name);
    QFETCH(bool, largest);
    QFETCH(double, required);
    QFETCH(double, bandLow);
    QFETCH(double, bandHigh);
    QFETCH(bool, notMonotone);
    QFETCH(double, rangeLow);
    QFETCH(double, rangeHigh);

    const SweepRequest request = requestFor(method, settings);
    QVERIFY(parameterProblems(request).isEmpty());
    DesignQuestion question;
    question.name = name;
    question.largest = largest;
    question.requiredSE = required;
    question.bandLow = bandLow;
    question.bandHigh = bandHigh;
    if (!std::isnan(rangeLow)) {
        question.rangeLow = rangeLow;
        question.rangeHigh = rangeHigh;
    }
    const DesignAnswer answer = answerDesignQuestion(request, question);
    QVERIFY2(answer.outcome != DesignAnswer::Outcome::BadQuestion, qPrintable(answer.problem));

    const QVector<double> band = bandFrequencies(request, bandLow, bandHigh);
    const int count =
        answer.wholeNumbers ? std::min(1000, int(answer.rangeHigh - answer.rangeLow) + 1) : 1000;
    const QVector<double> values = evenlySpaced(answer.rangeLow, answer.rangeHigh, count);
    const double step = (answer.rangeHigh - answer.rangeLow) / (count - 1);
    std::optional<double> brute;
    int stretches = 0;
    bool previous = false;
    for (double value : values) {
        const bool meets = meetsByBruteForce(request, name, value, band, required);
        if (meets && !previous)
            ++stretches;
        previous = meets;
        if (meets && (!brute || (largest ? value > *brute : value < *brute)))
            brute = value;
    }
    if (!brute) {
        QCOMPARE(answer.outcome, DesignAnswer::Outcome::NoneMeets);
        return;
    }
    QCOMPARE(answer.outcome, DesignAnswer::Outcome::Found);
    QVERIFY2(std::fabs(answer.value - *brute) <= step * (1.0 + 1e-9),
             qPrintable(QStringLiteral("search %1, brute force %2, step %3")
                            .arg(answer.value, 0, 'g', 10)
                            .arg(*brute, 0, 'g', 10)
                            .arg(step)));
    QVERIFY(meetsByBruteForce(request, name, answer.value, band, required));
    QCOMPARE(answer.stretches > 1, notMonotone);
    QCOMPARE(stretches > 1, notMonotone);
    // The limiting frequency is in the band and the SE there the lowest.
    QVERIFY(answer.limitingFrequency >= bandLow && answer.limitingFrequency <= bandHigh);
    QVERIFY(answer.lowestSE >= required);
}

void DesignQuestionTest::bandIncludesBothEndsAtTheSweepsStep()
{
    SweepRequest request; // 1 MHz .. 1 GHz in 1000 steps of 999 kHz
    QVector<double> band = bandFrequencies(request, 1e8, 1e9);
    QCOMPARE(band.first(), 1e8);
    QCOMPARE(band.last(), 1e9);
    // A thousandth of the band, 900 kHz, is finer than the sweep's step.
    QCOMPARE(band.size(), 1001);
    // A narrow band still gets a thousandth of its width.
    band = bandFrequencies(request, 1e8, 1.1e8);
    QCOMPARE(band.size(), 1001);
    // A fine sweep, 100 kHz steps, sets a finer step than the band's thousandth.
    request.params.fMaxVal = 2e8;
    request.params.fMinVal = 1e8;
    band = bandFrequencies(request, 1e8, 1e9);
    QCOMPARE(band.size(), 9001);
    FUZZY_COMPARE(band[1] - band[0], 1e5, 1e-3);
    QCOMPARE(bandFrequencies(request, 5e8, 5e8), QVector<double>{5e8});
}

void DesignQuestionTest::rangeComesFromTheRules_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("whole");

    // The aperture lies within the 0.3 m wall; the observation point within
    // the 0.3 m depth; columns of 12 mm at 20 mm fit up to 15 in 0.3 m.
    QTest::newRow("aperture width") << 0 << "lVal" << 0.0 << 0.3 << false;
    QTest::newRow("observation point") << 0 << "pVal" << 0.0 << 0.3 << false;
    QTest::newRow("columns of the array") << 7 << "mapVal" << 1.0 << 15.0 << true;
    QTest::newRow("mode index") << 1 << "mVal" << 0.0 << 1e4 << false;
}

void DesignQuestionTest::rangeComesFromTheRules()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, whole);
    SweepRequest request;
    request.params.funcVal = method;
    QString problem;
    const std::optional<ValueRange> range = acceptedRange(request, name, &problem);
    QVERIFY2(range, qPrintable(problem));
    FUZZY_COMPARE(range->low, low, 1e-9);
    FUZZY_COMPARE(range->high, high, 1e-9 * std::max(1.0, high));
    QCOMPARE(range->wholeNumbers, whole);
}

void DesignQuestionTest::questionsThatCannotBeAsked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("required");
    QTest::addColumn<double>("bandLow");
    QTest::addColumn<double>("bandHigh");
    QTest::addColumn<double>("rangeLow");
    QTest::addColumn<double>("rangeHigh");

    const double open = qQNaN();
    QTest::newRow("a parameter Robinson does not read")
        << "xVal" << 40.0 << 1e8 << 4e8 << open << open;
    QTest::newRow("a flag") << "RungeVal" << 40.0 << 1e8 << 4e8 << open << open;
    QTest::newRow("a wall thickness without bound") << "tVal" << 40.0 << 1e8 << 4e8 << open << open;
    QTest::newRow("a band upside down") << "lVal" << 40.0 << 4e8 << 1e8 << open << open;
    QTest::newRow("a band at zero") << "lVal" << 40.0 << 0.0 << 1e8 << open << open;
    QTest::newRow("a required SE that is no number")
        << "lVal" << qQNaN() << 1e8 << 4e8 << open << open;
    QTest::newRow("a range the rules refuse") << "lVal" << 40.0 << 1e8 << 4e8 << 0.01 << 0.5;
    QTest::newRow("a range upside down") << "lVal" << 40.0 << 1e8 << 4e8 << 0.2 << 0.1;
}

void DesignQuestionTest::questionsThatCannotBeAsked()
{
    QFETCH(QString, name);
    QFETCH(double, required);
    QFETCH(double, bandLow);
    QFETCH(double, bandHigh);
    QFETCH(double, rangeLow);
    QFETCH(double, rangeHigh);
    DesignQuestion question;
    question.name = name;
    question.requiredSE = required;
    question.bandLow = bandLow;
    question.bandHigh = bandHigh;
    if (!std::isnan(rangeLow)) {
        question.rangeLow = rangeLow;
        question.rangeHigh = rangeHigh;
    }
    const DesignAnswer answer = answerDesignQuestion(SweepRequest(), question);
    QCOMPARE(answer.outcome, DesignAnswer::Outcome::BadQuestion);
    QVERIFY(!answer.problem.isEmpty());
}

// The default box's TE101 resonance (706.6 MHz) is narrower than the
// band's grid: on the grid alone every question below found a slot or a
// hole; between the grid points the resonance takes the SE below 0 dB for
// every value, so none meets the requirement.  `earlier` is what the grid
// alone answered with the default wall: a dense look around the resonance
// (10 Hz steps, as the fault was first found) shows it fail.
void DesignQuestionTest::resonanceBetweenGridPointsDefeatsEveryValue_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("earlier");
    QTest::newRow("Robinson, lVal") << 0 << "lVal" << 1000.0 << 0.000401727;
    QTest::newRow("Robinson, lVal, 1001 points") << 0 << "lVal" << 1001.0 << 0.00159494;
    QTest::newRow("Robinson, lVal, 997 points") << 0 << "lVal" << 997.0 << 0.00014446;
    QTest::newRow("Wamg, apVal") << 8 << "apVal" << 1000.0 << qQNaN();
    QTest::newRow("Dehkhoda, wVal") << 6 << "wVal" << 1000.0 << qQNaN();
}

void DesignQuestionTest::resonanceBetweenGridPointsDefeatsEveryValue()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(double, earlier);
    // A wall of 1 micrometre: the thin-wall rule then allows every slot the
    // grid alone answered, so only the look between the grid points refuses.
    SweepRequest request = requestFor(method, {"tVal=1e-6"});
    request.params.nPointsVal = points;
    DesignQuestion question;
    question.name = name;
    question.requiredSE = 40.0;
    question.bandLow = 1e8;
    question.bandHigh = 1e9;
    const DesignAnswer answer = answerDesignQuestion(request, question);
    QCOMPARE(answer.outcome, DesignAnswer::Outcome::NoneMeets);
    if (std::isnan(earlier))
        return;
    const SweepRequest one = withValue(request, *findParameter(name), earlier);
    shielding::IterationCount iterations = 0;
    shielding::MethodWorkspace workspace;
    double lowest = qInf();
    for (double f = 705.5e6; f <= 707.5e6; f += 10.0)
        lowest = std::min(lowest, shielding::evaluateMethod(2 * method + 1, f, one.params.pVal,
                                                            one.params, iterations, workspace));
    QVERIFY2(lowest < 0.0, qPrintable(QString::number(lowest)));
}

// The method's own validity bounds the answer: a thin-wall model may not
// answer with a slot narrower than four wall thicknesses (Robinson, 1.5 mm:
// 6 mm), an observation point nearer than the left-out mode's decay allows
// (TE30, 1.5 GHz: 73.3 mm); and a requirement met only outside them is no
// answer (exit 3 on the command line), with the reason.
void DesignQuestionTest::answersStayInsideValidity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<double>("required");
    QTest::addColumn<double>("bandHigh");
    QTest::addColumn<double>("limit"); // NaN: none meets inside validity
    QTest::newRow("shortest slot for 20 dB") << "lVal" << false << 20.0 << 4e8 << 0.006;
    QTest::newRow("nearest point for 10 dB")
        << "pVal" << false << 10.0
        << 4e8
        // ln(10) c / (2 pi f_TE30), f_TE30 = 3 c / (2 a), a = 0.3 m
        << std::log(10.0) * 0.3 / (3.0 * M_PI);
    QTest::newRow("200 dB only with a slot thinner than the wall")
        << "lVal" << true << 200.0 << 5e8 << qQNaN();
}

void DesignQuestionTest::answersStayInsideValidity()
{
    QFETCH(QString, name);
    QFETCH(bool, largest);
    QFETCH(double, required);
    QFETCH(double, bandHigh);
    QFETCH(double, limit);
    DesignQuestion question;
    question.name = name;
    question.largest = largest;
    question.requiredSE = required;
    question.bandLow = 1e8;
    question.bandHigh = bandHigh;
    const DesignAnswer answer = answerDesignQuestion(SweepRequest(), question);
    if (std::isnan(limit)) {
        QCOMPARE(answer.outcome, DesignAnswer::Outcome::NoneMeets);
        QVERIFY2(answer.outsideValidity.contains(QStringLiteral("Стенка толще")),
                 qPrintable(answer.outsideValidity));
        QVERIFY(answer.outsideValue < 0.006);
        return;
    }
    QCOMPARE(answer.outcome, DesignAnswer::Outcome::Found);
    QVERIFY2(std::fabs(answer.value - limit) <= 1e-6 * 0.3 + 1e-12,
             qPrintable(QStringLiteral("%1 against %2").arg(answer.value).arg(limit)));
    QVERIFY(!answer.validityLimit.isEmpty());
}

// Random questions to the fast methods: wherever an answer is found, the SE
// at it meets the requirement on a band 16 times denser than the search's
// grid, and at its own local minima refined by brute force in 1 kHz steps.
void DesignQuestionTest::randomAnswersHoldOnADenseBand()
{
    // The depth has no upper bound in the rules: it is searched from 0.16
    // to 0.6 m.
    struct Asked {
        int method;
        const char *name;
        double rangeHigh = 0.0;
    };
    const Asked asked[] = {{0, "lVal"}, {0, "wVal"},  {0, "dVal", 0.6}, {4, "lVal"},
                           {6, "wVal"}, {8, "apVal"}, {5, "napVal"}};
    QRandomGenerator random(20261217);
    int found = 0;
    for (int trial = 0; trial < 24; ++trial) {
        const Asked &a = asked[random.bounded(int(std::size(asked)))];
        SweepRequest request = requestFor(a.method, {});
        request.params.nPointsVal = 100 + random.bounded(200);
        DesignQuestion question;
        question.name = QLatin1String(a.name);
        question.largest = random.bounded(2) == 0;
        question.requiredSE = 10.0 + random.bounded(50.0);
        question.bandLow = 1e8 + random.bounded(6e8);
        question.bandHigh = question.bandLow + 1e7 + random.bounded(8e8);
        question.scanCount = 60;
        if (a.rangeHigh > 0.0) {
            question.rangeLow = 0.16;
            question.rangeHigh = a.rangeHigh;
        }
        const DesignAnswer answer = answerDesignQuestion(request, question);
        const QString asked = QStringLiteral("%1 %2 %3 dB %4-%5 Hz, %6 points")
                                  .arg(a.method)
                                  .arg(question.name)
                                  .arg(question.requiredSE)
                                  .arg(question.bandLow)
                                  .arg(question.bandHigh)
                                  .arg(request.params.nPointsVal);
        QVERIFY2(answer.outcome != DesignAnswer::Outcome::BadQuestion,
                 qPrintable(asked + ": " + answer.problem));
        if (answer.outcome != DesignAnswer::Outcome::Found)
            continue;
        ++found;
        const SweepRequest one = withValue(request, *findParameter(question.name), answer.value);
        shielding::IterationCount iterations = 0;
        shielding::MethodWorkspace workspace;
        const auto se = [&](double f) {
            return shielding::evaluateMethod(2 * a.method + 1, f, one.params.pVal, one.params,
                                             iterations, workspace);
        };
        const QVector<double> grid = bandFrequencies(request, question.bandLow, question.bandHigh);
        const QVector<double> dense =
            evenlySpaced(question.bandLow, question.bandHigh, 16 * (grid.size() - 1) + 1);
        for (int i = 0; i < dense.size(); ++i) {
            double lowest = se(dense[i]);
            const bool minimum = (i == 0 || lowest <= se(dense[i - 1])) &&
                                 (i + 1 == dense.size() || lowest <= se(dense[i + 1]));
            if (minimum)
                for (double f = std::max(question.bandLow, dense[std::max(i - 1, 0)]);
                     f <= std::min(question.bandHigh, dense[std::min(i + 1, dense.size() - 1)]);
                     f += 1e3)
                    lowest = std::min(lowest, se(f));
            QVERIFY2(lowest >= question.requiredSE - 1e-9,
                     qPrintable(QStringLiteral("%1: at %2=%3 the SE is %4 dB near %5 Hz")
                                    .arg(asked, question.name)
                                    .arg(answer.value)
                                    .arg(lowest)
                                    .arg(dense[i])));
        }
    }
    QVERIFY2(found >= 6, qPrintable(QStringLiteral("only %1 questions answered").arg(found)));
}

QTEST_GUILESS_MAIN(DesignQuestionTest)
#include "tst_designquestion.moc"
