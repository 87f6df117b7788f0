#include "curve.h"
#include "designquestion.h"
#include "parametersweep.h"
#include "parametervariation.h"
#include "plotcurves.h"
#include "resultaxis.h"
#include "sweepcontroller.h"
#include "waiting.h"

#include <estimates.h>

#include <QtTest>
#include <algorithm>

// The window's side of a parameter as the second axis: the choice and its
// checks, the run, the file that keeps the axis, the cut across at one
// frequency and the design question's panel.
class SecondAxisTest : public QObject
{
    Q_OBJECT
private slots:
    void choicesAreTheNumbersTheMethodReads();
    void refusedValuesAreListedAndSkipped();
    void noComputableValueRunsNothing();
    void rangeThatIsNoAxisRunsNothing_data();
    void rangeThatIsNoAxisRunsNothing();
    void estimatesCountTheAxisValues();
    void resultFileKeepsTheAxis_data();
    void resultFileKeepsTheAxis();
    void cutAcrossAtOneFrequency();
    void curveAtTheSelectedValue();
    void curveLabelFollowsTheLocale();
    void panelAnswersAsTheCommandLine_data();
    void panelAnswersAsTheCommandLine();

private:
    static void runAndWait(SweepController &controller);
};

namespace
{

// A light sweep: 50 frequencies, lVal from 10 to 400 mm in a 300 mm wide
// box, of which the rules refuse the apertures as wide as the wall.
void lightVariedSweep(SweepController &controller)
{
    controller.set_nPointsVal(50);
    controller.secondAxis()->setName(QStringLiteral("lVal"));
    controller.secondAxis()->setFrom(0.01);
    controller.secondAxis()->setTo(0.4);
    controller.secondAxis()->setCount(40);
}

// 40 frequencies at five aperture widths lVal from 10 to 100 mm.
void fiveApertureWidths(SweepController &controller)
{
    controller.set_nPointsVal(40);
    controller.secondAxis()->setName(QStringLiteral("lVal"));
    controller.secondAxis()->setFrom(0.01);
    controller.secondAxis()->setTo(0.1);
    controller.secondAxis()->setCount(5);
}

QVector<double> positionsOf(const SurfacePoints &points)
{
    QVector<double> positions;
    for (const SurfacePoint &point : points) {
        if (!positions.contains(point.position))
            positions.append(point.position);
    }
    return positions;
}

} // namespace

void SecondAxisTest::runAndWait(SweepController &controller)
{
    QSignalSpy finished(&controller, &SweepController::runFinished);
    controller.recalculate();
    QVERIFY(finished.count() == 1 || finished.wait(hangMilliseconds));
}

void SecondAxisTest::choicesAreTheNumbersTheMethodReads()
{
    SweepController controller;
    QStringList names;
    for (const QVariant &choice : controller.secondAxis()->choices())
        names.append(choice.toMap().value(QStringLiteral("name")).toString());
    QCOMPARE(names.value(0), QString()); // the observation points first
    QVERIFY(names.contains(QStringLiteral("lVal")));
    QVERIFY(names.contains(QStringLiteral("aVal")));
    // The sweep's own axes and what the method does not read are no choice.
    for (const char *refused : {"fMinVal", "nPointsVal", "pstepVal", "funcVal", "file"})
        QVERIFY2(!names.contains(QLatin1String(refused)), refused);
    QCOMPARE(names.mid(1), variableParameters(controller.request()));
}

void SecondAxisTest::refusedValuesAreListedAndSkipped()
{
    SweepController controller;
    lightVariedSweep(controller);
    const QStringList refused = controller.secondAxis()->refused();
    const VariationCheck check =
        checkVariation(controller.secondAxis()->applied(controller.request()));
    QVERIFY(!check.refused.isEmpty());
    QVERIFY(!check.accepted.isEmpty());
    // Ten told one by one, then their number.
    QCOMPARE(refused.size(), std::min(11, int(check.refused.size())));
    QVERIFY2(refused.first().startsWith(QStringLiteral("lVal = ")), qPrintable(refused.first()));
    QVERIFY(controller.secondAxis()->problem().isEmpty());

    runAndWait(controller);
    QCOMPARE(positionsOf(controller.items()), check.accepted);
    QCOMPARE(controller.items().size(), 50 * check.accepted.size());
    QCOMPARE(controller.shownAxisTitle(), QStringLiteral("lVal, м"));
    // The points are those of the command line's sweep.
    SurfacePoints direct;
    runParameterSweep(controller.secondAxis()->applied(controller.request()), direct, {});
    QCOMPARE(controller.items().size(), direct.size());
    for (int k = 0; k < direct.size(); k += 97)
        QCOMPARE(controller.items()[k].se, direct[k].se);
}

void SecondAxisTest::noComputableValueRunsNothing()
{
    SweepController controller;
    controller.set_nPointsVal(50);
    controller.secondAxis()->setName(QStringLiteral("lVal"));
    controller.secondAxis()->setFrom(0.5);
    controller.secondAxis()->setTo(0.9);
    QVERIFY(!controller.secondAxis()->problem().isEmpty());
    runAndWait(controller);
    QVERIFY(controller.items().isEmpty());
    QCOMPARE(controller.runNotice(), controller.secondAxis()->problem());
    // Back to the observation points, the same parameters run.
    controller.secondAxis()->setName(QString());
    QVERIFY(controller.secondAxis()->problem().isEmpty());
    runAndWait(controller);
    QCOMPARE(controller.items().size(), 50 * 10);
    QCOMPARE(controller.shownAxisTitle(), QStringLiteral("Точка наблюдения, м"));
}

// The window refuses what --vary refuses: fewer than two values, more
// than a sweep may hold (without building that list), or no range at all.
void SecondAxisTest::rangeThatIsNoAxisRunsNothing_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::newRow("no value") << 0.01 << 0.1 << 0;
    QTest::newRow("one value") << 0.01 << 0.1 << 1;
    QTest::newRow("negative count") << 0.01 << 0.1 << -5;
    QTest::newRow("past the largest count") << 0.01 << 0.1 << largestVariedCount + 1;
    QTest::newRow("largest int") << 0.01 << 0.1 << std::numeric_limits<int>::max();
    QTest::newRow("from equals to") << 0.05 << 0.05 << 10;
}

void SecondAxisTest::rangeThatIsNoAxisRunsNothing()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, count);
    SweepController controller;
    controller.set_nPointsVal(50);
    controller.secondAxis()->setName(QStringLiteral("lVal"));
    controller.secondAxis()->setFrom(from);
    controller.secondAxis()->setTo(to);
    controller.secondAxis()->setCount(count);
    QVERIFY(!controller.secondAxis()->problem().isEmpty());
    QVERIFY(controller.secondAxis()->refused().isEmpty());
    runAndWait(controller);
    QVERIFY(controller.items().isEmpty());
    QCOMPARE(controller.runNotice(), controller.secondAxis()->problem());
}

// The footer's estimates count the values the axis varies, as the run
// does, not the observation points; a range that is no axis has none.
void SecondAxisTest::estimatesCountTheAxisValues()
{
    SweepController controller;
    controller.set_nPointsVal(100000);
    controller.set_pstepVal(10);
    const ParameterSet &parameters = *controller.parameters();
    const double tenPositions = parameters.estimatedSeconds();
    QVERIFY(tenPositions > 0);
    QSignalSpy changed(controller.parameters(), &ParameterSet::changed);
    lightVariedSweep(controller);
    controller.set_nPointsVal(100000);
    QVERIFY(changed.count() > 0);
    const auto secondsFor = [](double points) {
        return twoSignificantDigits(estimatedSeconds(points, shielding::Robinson));
    };
    QCOMPARE(tenPositions, secondsFor(100000.0 * 10));
    QCOMPARE(parameters.estimatedSeconds(), secondsFor(100000.0 * 40));
    controller.secondAxis()->setCount(400);
    QCOMPARE(parameters.estimatedSeconds(), secondsFor(100000.0 * 400));
    QVERIFY(parameters.estimatedMegabytes() > 0);
    controller.secondAxis()->setCount(1);
    QVERIFY(std::isnan(parameters.estimatedSeconds()));
    controller.secondAxis()->setName(QString());
    QCOMPARE(parameters.estimatedSeconds(), tenPositions);
}

void SecondAxisTest::resultFileKeepsTheAxis_data()
{
    QTest::addColumn<QString>("axis");
    QTest::newRow("a parameter") << QStringLiteral("lVal");
    QTest::newRow("observation points") << QString();
}

void SecondAxisTest::resultFileKeepsTheAxis()
{
    QFETCH(QString, axis);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("result.txt"));
    SweepController controller;
    if (axis.isEmpty())
        controller.set_nPointsVal(50);
    else
        lightVariedSweep(controller);
    runAndWait(controller);
    const SurfacePoints computed = controller.items();
    QVERIFY(!computed.isEmpty());
    controller.save(path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString first = QString::fromUtf8(file.readLine()).trimmed();
    QCOMPARE(resultAxisFromHeader(first), axis);

    SweepController reader;
    QSignalSpy finished(&reader, &SweepController::runFinished);
    reader.load(path);
    QVERIFY(finished.wait(hangMilliseconds));
    QCOMPARE(reader.items().size(), computed.size());
    QCOMPARE(reader.results()->source().secondAxis(), axis);
    QCOMPARE(reader.shownAxisTitle(), secondAxisTitle(axis));
    QCOMPARE(positionsOf(reader.items()).size(), positionsOf(computed).size());
}

// SE against lVal at one frequency: the points of the nearest computed
// frequency, with the parameter's values along x; snapshots of another
// axis are not drawn against it.
void SecondAxisTest::cutAcrossAtOneFrequency()
{
    SweepController controller;
    controller.set_nPointsVal(50);
    runAndWait(controller);
    controller.saveOne(); // observation points
    lightVariedSweep(controller);
    runAndWait(controller);
    const SurfacePoints &points = controller.items();
    const double asked = 1.03e8;
    controller.setCutFrequency(asked);

    const PlotCurves &cut = controller.frequencyCut()->curves();
    QCOMPARE(cut.xTitle(), QStringLiteral("lVal, м"));
    QCOMPARE(cut.count(), 1);
    const PlotCurves::Row &row = cut.rows().first();
    QCOMPARE(row.kind, PlotCurves::ShownCurve);
    // 50 frequencies from 1 MHz to 1 GHz step by 19.98 MHz: 100.9 MHz is
    // the nearest to 103 MHz.
    const double at = 5.0 * ((1e9 - 1e6) / 50) + 1e6;
    QCOMPARE(nearestFrequency(points, asked), at);
    QCOMPARE(row.curve.frequencies, positionsOf(points));
    for (int k = 0; k < row.curve.values.size(); ++k) {
        const auto point = std::find_if(points.cbegin(), points.cend(), [&](const SurfacePoint &p) {
            return p.frequency == at && p.position == row.curve.frequencies[k];
        });
        QVERIFY(point != points.cend());
        QCOMPARE(row.curve.values[k], point->se);
    }
    // The frequency chart keeps its frequency axis.
    QVERIFY(controller.plotCurves()->xTitle().isEmpty());

    controller.setCutFrequency(qQNaN());
    QCOMPARE(controller.frequencyCut()->count(), 0);
}

void SecondAxisTest::panelAnswersAsTheCommandLine_data()
{
    QTest::addColumn<bool>("largest");
    QTest::addColumn<double>("required");
    QTest::addColumn<bool>("found");
    QTest::newRow("longest slot for 40 dB to 600 MHz") << true << 40.0 << true;
    QTest::newRow("no slot gives 1000 dB") << true << 1000.0 << false;
}

void SecondAxisTest::panelAnswersAsTheCommandLine()
{
    QFETCH(bool, largest);
    QFETCH(double, required);
    QFETCH(bool, found);
    SweepController controller;
    DesignPanel &panel = *controller.designPanel();
    QCOMPARE(panel.name(), QStringLiteral("lVal"));
    panel.setLargest(largest);
    panel.setRequiredSE(required);
    panel.setBandLow(1e8);
    panel.setBandHigh(6e8);
    QSignalSpy answered(&panel, &DesignPanel::answerChanged);
    QVERIFY(panel.ask());
    QVERIFY(panel.asking());
    QVERIFY(!controller.runner()->ask(controller.request(), DesignQuestion()));
    QVERIFY(answered.wait(hangMilliseconds));
    if (panel.asking())
        QVERIFY(answered.wait(hangMilliseconds));
    QVERIFY(!panel.asking());
    QCOMPARE(panel.found(), found);
    QVERIFY(!panel.answer().isEmpty());

    DesignQuestion question;
    question.name = QStringLiteral("lVal");
    question.largest = largest;
    question.requiredSE = required;
    question.bandLow = 1e8;
    question.bandHigh = 6e8;
    const DesignAnswer direct = answerDesignQuestion(controller.request(), question);
    const int curve = controller.plotCurves()->indexOf(PlotCurves::keyOf(PlotCurves::DesignCurve));
    if (!found) {
        QCOMPARE(direct.outcome, DesignAnswer::Outcome::NoneMeets);
        QVERIFY(std::isnan(panel.value()));
        QCOMPARE(curve, -1);
        return;
    }
    QCOMPARE(panel.value(), direct.value);
    // The command line prints lVal=0.0347013 for this question.
    const QString text = designAnswerText(direct.value, largest, direct.wholeNumbers);
    QCOMPARE(text, QStringLiteral("0.0347013"));
    QVERIFY2(panel.answer().contains(QStringLiteral("0,0347013")), qPrintable(panel.answer()));
    QVERIFY2(panel.detail().contains(QStringLiteral("600")), qPrintable(panel.detail()));
    // The SE over the band at the answer is drawn; it meets the level.
    QVERIFY(curve >= 0);
    const Curve &se = controller.plotCurves()->rows()[curve].curve;
    QCOMPARE(se.frequencies, bandFrequencies(controller.request(), 1e8, 6e8));
    QVERIFY(*std::min_element(se.values.cbegin(), se.values.cend()) >= required - 1e-9);

    // An answer for other parameters goes, with its curve.
    controller.set_tVal(0.002);
    QVERIFY(!panel.found());
    QVERIFY(panel.answer().isEmpty());
    QCOMPARE(controller.plotCurves()->indexOf(PlotCurves::keyOf(PlotCurves::DesignCurve)), -1);
}

QTEST_MAIN(SecondAxisTest)
// The 2D page's curve of a surface that varied a parameter is the run at
// that parameter's selected value and the observation point the run used:
// its header named the value as the observation point ("18 мм" for
// lVal = 18 mm) and the comparison of methods ran there, at the page's
// aperture width.
void SecondAxisTest::curveAtTheSelectedValue()
{
    SweepController controller;
    fiveApertureWidths(controller);
    runAndWait(controller);
    const double width = nearestPosition(controller.items(), 0.0325);
    controller.setSelectedPosition(width);
    QVERIFY2(controller.curveCaption().endsWith(
                 QStringLiteral("\nТочка наблюдения: 150 мм, lVal = 32,5 мм")),
             qPrintable(controller.curveCaption()));

    QSignalSpy compared(controller.runner(), &CalculationRunner::methodsCompared);
    QVERIFY(controller.compareMethods());
    QVERIFY(compared.wait(hangMilliseconds));
    const QVector<MethodCurve> curves =
        compared.first().at(0).value<MethodComparison>().curves.value();
    const auto robinson = std::find_if(curves.begin(), curves.end(), [](const MethodCurve &curve) {
        return curve.method == shielding::Robinson;
    });
    QVERIFY(robinson != curves.end());
    SurfacePoints shown;
    for (const SurfacePoint &point : controller.items()) {
        if (point.position == width)
            shown.append(point);
    }
    QCOMPARE(robinson->curve.values.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(robinson->curve.values[i], shown[i].se);

    // Another row selected, the comparison is of a curve no longer shown.
    const auto methodCurves = [&controller] {
        const QVector<PlotCurves::Row> &rows = controller.plotCurves()->rows();
        return std::count_if(rows.begin(), rows.end(), [](const PlotCurves::Row &row) {
            return row.kind == PlotCurves::MethodCurve;
        });
    };
    QVERIFY(methodCurves() > 0);
    controller.setSelectedPosition(nearestPosition(controller.items(), 0.055));
    QCOMPARE(methodCurves(), 0);
}

// The 2D page's curves are named anew when the language changes: the
// shown curve kept "lVal = 0.0325" from English in a French window.
void SecondAxisTest::curveLabelFollowsTheLocale()
{
    SweepController controller;
    controller.setLocale(QStringLiteral("en_US"));
    fiveApertureWidths(controller);
    runAndWait(controller);
    controller.setSelectedPosition(0.0325);
    const PlotCurves &curves = controller.plotCurves()->curves();
    const int shown = curves.indexOf(PlotCurves::keyOf(PlotCurves::ShownCurve));
    QVERIFY(shown >= 0);
    QVERIFY2(curves.rows()[shown].label.endsWith(QStringLiteral("lVal = 0.0325")),
             qPrintable(curves.rows()[shown].label));
    controller.setLocale(QStringLiteral("fr_FR"));
    QVERIFY2(curves.rows()[shown].label.endsWith(QStringLiteral("lVal = 0,0325")),
             qPrintable(curves.rows()[shown].label));
}

#include "tst_secondaxis.moc"
