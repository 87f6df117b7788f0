#include "curve.h"
#include "fuzzy.h"
#include "methodbias.h"
#include "sweepcontroller.h"
#include "waiting.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Snapshots of real calculations, their difference, and the curve cut out
// of the shown points.
class SnapshotsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void saveOneReplacesWithTheShownResult();
    void shownResultIsNamed();
    void clearSnapshotsEmptiesBoth();
    void calculatedResultsAreUnsavedUntilSaved();
    void saveOneAfterShowOneAppendsNothing();
    void aStoppedCalculationLeavesTheEarlierResult();
    void aRunKeepsWhatIsShownUntilItsPointsReplaceIt();
    void aDataFileThatCannotBeReadIsSaidAndChangesNothing_data();
    void aDataFileThatCannotBeReadIsSaidAndChangesNothing();
    void differenceOfSnapshotsOnOtherGridsIsRefused();
    void differenceWithItselfIsZero();
    void emptySnapshotShowsNothing();
    void commandsAreIgnoredWhileCalculating();
    void curveAtTheSelectedPosition_data();
    void curveAtTheSelectedPosition();
    void curveIsNoLongerThanTheShownPoints_data();
    void curveIsNoLongerThanTheShownPoints();
    void producedBySaysWhatIsShown();
    void overlaidCurvesBesideTheShownOne();
    void aSnapshotCutElsewhereSaysWhere();
    void comparisonRefusesWhatItCannotDo();
    void comparisonStops();

private:
    QTemporaryDir dir;
};

namespace
{

const int defaultPointCount = 10000; // 10 positions x 1000 frequencies
const int frequenciesPerPosition = 1000;

// Runs a command that starts the calculation thread and waits until the
// run's points have reached the controller (updateGUI closes its reset
// with postItemRemoved; any clearing the command itself does comes before).
bool deliveredAfter(SweepController &list, const std::function<void()> &command)
{
    QSignalSpy announced(&list, &SweepController::postItemRemoved);
    command();
    announced.clear();
    const bool delivered = announced.wait(hangMilliseconds);
    return delivered && !list.isRunning();
}

bool calculate(SweepController &list)
{
    return deliveredAfter(list, [&] { list.recalculate(); });
}

// Runs a command and waits for its run to end, whether or not it shows
// anything.
bool finishedAfter(SweepController &list, const std::function<void()> &command)
{
    QSignalSpy finished(&list, &SweepController::runFinished);
    command();
    return finished.wait(30000) && !list.isRunning();
}

// The 2D page's rows of one kind.
QVector<PlotCurves::Row> rowsOf(const SweepController &list, PlotCurves::Kind kind)
{
    QVector<PlotCurves::Row> rows;
    for (const PlotCurves::Row &row : list.plotCurves().rows()) {
        if (row.kind == kind)
            rows.append(row);
    }
    return rows;
}

// The shown curve at the selected position as the 2D page draws it.
Curve shownCurve(const SweepController &list)
{
    return rowsOf(list, PlotCurves::ShownCurve).value(0).curve;
}

// Compares the methods on the worker and waits for their curves.
QVector<PlotCurves::Row> comparedCurves(SweepController &list)
{
    QSignalSpy compared(&list, &SweepController::methodsCompared);
    if (!list.compareMethods() || !compared.wait(hangMilliseconds))
        return {};
    return rowsOf(list, PlotCurves::MethodCurve);
}

// Exact comparison: snapshots are copies, not recalculations.
bool samePoints(const SurfacePoints &actual, const SurfacePoints &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int k = 0; k < actual.size(); ++k) {
        const SurfacePoint &a = actual.at(k);
        const SurfacePoint &e = expected.at(k);
        if (a.frequency != e.frequency || a.se != e.se || a.position != e.position)
            return false;
    }
    return true;
}

} // namespace

void SnapshotsTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

void SnapshotsTest::saveOneReplacesWithTheShownResult()
{
    SweepController list;
    QSignalSpy snapshots(&list, &SweepController::snapshotsChanged);
    QVERIFY(!list.hasSnapshotOne());
    QVERIFY(calculate(list));
    const SurfacePoints first = list.items();
    QCOMPARE(first.size(), defaultPointCount);
    list.saveOne();
    QVERIFY(samePoints(list.savedOne(), first));
    QVERIFY(list.hasSnapshotOne());
    QCOMPARE(snapshots.count(), 1);

    // Pressing "1" after a second, different calculation keeps only that one.
    list.setProperty("fMinVal", 2e6);
    QVERIFY(calculate(list));
    const SurfacePoints second = list.items();
    QCOMPARE(second.size(), defaultPointCount);
    QCOMPARE(second.first().frequency, 2e6);
    list.saveOne();

    QVERIFY(samePoints(list.savedOne(), second));
    QVERIFY(list.savedTwo().isEmpty());
    QVERIFY(!list.hasSnapshotTwo());
    QCOMPARE(snapshots.count(), 2);
}

void SnapshotsTest::shownResultIsNamed()
{
    SweepController list;
    QSignalSpy shown(&list, &SweepController::shownChanged);
    QCOMPARE(list.shown(), ShownResults::NothingShown);
    QVERIFY(calculate(list));
    QCOMPARE(list.shown(), ShownResults::Calculation);
    list.saveOne();
    list.saveTwo();
    QVERIFY(deliveredAfter(list, [&] { list.showOne(); }));
    QCOMPARE(list.shown(), ShownResults::SnapshotOne);
    QVERIFY(deliveredAfter(list, [&] { list.showTwo(); }));
    QCOMPARE(list.shown(), ShownResults::SnapshotTwo);
    QVERIFY(deliveredAfter(list, [&] { list.differenceBetweenSaves(); }));
    QCOMPARE(list.shown(), ShownResults::Difference);
    list.removeallItems();
    QCOMPARE(list.shown(), ShownResults::NothingShown);
    QCOMPARE(shown.count(), 5);
}

void SnapshotsTest::clearSnapshotsEmptiesBoth()
{
    SweepController list;
    QVERIFY(calculate(list));
    list.saveOne();
    list.saveTwo();
    QSignalSpy snapshots(&list, &SweepController::snapshotsChanged);
    list.clearSnapshots();
    QVERIFY(list.savedOne().isEmpty());
    QVERIFY(list.savedTwo().isEmpty());
    QVERIFY(!list.hasSnapshotOne());
    QVERIFY(!list.hasSnapshotTwo());
    QCOMPARE(snapshots.count(), 1);
    // The shown result is not a snapshot.
    QCOMPARE(list.items().size(), defaultPointCount);
    list.clearSnapshots();
    QCOMPARE(snapshots.count(), 1);
}

void SnapshotsTest::calculatedResultsAreUnsavedUntilSaved()
{
    SweepController list;
    QVERIFY(!list.unsavedResults());
    QVERIFY(calculate(list));
    QVERIFY(list.unsavedResults());
    list.save(dir.filePath(QStringLiteral("kept.txt")));
    QVERIFY(!list.unsavedResults());

    QVERIFY(calculate(list));
    QVERIFY(list.unsavedResults());
    list.removeallItems();
    QVERIFY(!list.unsavedResults());

    // A snapshot shown again is kept in the snapshot already.
    QVERIFY(calculate(list));
    list.saveOne();
    list.removeallItems();
    QVERIFY(deliveredAfter(list, [&] { list.showOne(); }));
    QVERIFY(!list.unsavedResults());
}

void SnapshotsTest::saveOneAfterShowOneAppendsNothing()
{
    SweepController list;
    QVERIFY(calculate(list));
    list.saveOne();
    QCOMPARE(list.savedOne().size(), defaultPointCount);

    list.removeallItems();
    QVERIFY(deliveredAfter(list, [&] { list.showOne(); }));
    QVERIFY(samePoints(list.items(), list.savedOne()));

    list.saveOne();
    QCOMPARE(list.savedOne().size(), defaultPointCount);
}

// A stop keeps what was on screen before the run, as it was: the same
// points, still a calculation, still unsaved; "1" then keeps those.
void SnapshotsTest::aStoppedCalculationLeavesTheEarlierResult()
{
    SweepController list;
    QVERIFY(calculate(list));
    const SurfacePoints earlier = list.items();
    const QString producedBy = list.producedBy();

    // Long enough that the stop always lands during the sweep.
    list.setProperty("nPointsVal", 1e6);
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    QVERIFY(finishedAfter(list, [&] {
        list.recalculate();
        list.interrupted();
    }));
    QVERIFY(samePoints(list.items(), earlier));
    QCOMPARE(list.shown(), ShownResults::Calculation);
    QCOMPARE(list.producedBy(), producedBy);
    QVERIFY(list.unsavedResults());

    list.saveOne();
    QVERIFY(samePoints(list.savedOne(), earlier));
}

// While a run goes on, the page still says what it shows: the earlier
// points, under their own name, until the run's points replace them.
void SnapshotsTest::aRunKeepsWhatIsShownUntilItsPointsReplaceIt()
{
    SweepController list;
    QVERIFY(calculate(list));
    list.saveTwo();
    QVERIFY(deliveredAfter(list, [&] { list.showTwo(); }));
    const SurfacePoints two = list.savedTwo();

    list.setProperty("fMinVal", 2e6);
    QSignalSpy finished(&list, &SweepController::runFinished);
    list.recalculate();
    QVERIFY(list.isRunning());
    QCOMPARE(list.shown(), ShownResults::SnapshotTwo);
    QVERIFY(samePoints(list.items(), two));
    QVERIFY2(list.producedBy().startsWith(QStringLiteral("Снимок 2: ")),
             qPrintable(list.producedBy()));

    QVERIFY(finished.wait(30000));
    QCOMPARE(list.shown(), ShownResults::Calculation);
    QCOMPARE(list.items().first().frequency, 2e6);
}

void SnapshotsTest::aDataFileThatCannotBeReadIsSaidAndChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said");
    QTest::newRow("none chosen") << QString() << QStringLiteral("Файл данных не выбран");
    QTest::newRow("missing") << QStringLiteral("missing.txt")
                             << QStringLiteral("Файл данных «%1» не открывается.");
}

void SnapshotsTest::aDataFileThatCannotBeReadIsSaidAndChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, said);
    SweepController list;
    QVERIFY(calculate(list));
    const SurfacePoints earlier = list.items();
    const QString path = file.isEmpty() ? file : dir.filePath(file);

    list.setProperty("fileBool", true);
    list.setProperty("file", path);
    QVERIFY(finishedAfter(list, [&] { list.recalculate(); }));
    QVERIFY(samePoints(list.items(), earlier));
    QCOMPARE(list.shown(), ShownResults::Calculation);
    QVERIFY2(list.runNotice().startsWith(said.arg(path)), qPrintable(list.runNotice()));
}

// Snapshots of other frequencies or observation points have no point-by-
// point difference: nothing is drawn, the shown points stay, and the
// notice says why.
void SnapshotsTest::differenceOfSnapshotsOnOtherGridsIsRefused()
{
    SweepController list;
    QVERIFY(calculate(list));
    list.saveOne();
    list.setProperty("pstepVal", 5.0);
    QVERIFY(calculate(list));
    list.saveTwo();
    const SurfacePoints shown = list.items();
    QCOMPARE(list.savedOne().size(), defaultPointCount);
    QCOMPARE(list.savedTwo().size(), defaultPointCount / 2);

    QSignalSpy replaced(&list, &SweepController::postItemRemoved);
    list.differenceBetweenSaves();
    QVERIFY(!replaced.wait(200));
    QVERIFY(!list.isRunning());
    QVERIFY(samePoints(list.items(), shown));
    QCOMPARE(list.shown(), ShownResults::Calculation);
    QVERIFY2(list.runNotice().startsWith(QStringLiteral("Дельта не вычислена")),
             qPrintable(list.runNotice()));
}

void SnapshotsTest::differenceWithItselfIsZero()
{
    SweepController list;
    QVERIFY(calculate(list));
    list.saveOne();
    list.saveTwo();
    const SurfacePoints one = list.savedOne();
    QCOMPARE(one.size(), defaultPointCount);

    QVERIFY(deliveredAfter(list, [&] { list.differenceBetweenSaves(); }));

    const SurfacePoints difference = list.items();
    QCOMPARE(difference.size(), one.size());
    for (int k = 0; k < difference.size(); ++k) {
        QCOMPARE(difference.at(k).se, 0.0);
        QCOMPARE(difference.at(k).frequency, one.at(k).frequency);
        QCOMPARE(difference.at(k).position, one.at(k).position);
    }
}

void SnapshotsTest::emptySnapshotShowsNothing()
{
    SweepController list;
    list.updateGUI({{1e6, 60.5, 0.15}});
    QSignalSpy timeReports(&list, &SweepController::timeChanged);
    QSignalSpy iterationReports(&list, &SweepController::iterChanged);

    QVERIFY(deliveredAfter(list, [&] { list.showOne(); }));

    QVERIFY(list.items().isEmpty());
    QCOMPARE(timeReports.count(), 0); // no sweep ran
    QCOMPARE(iterationReports.count(), 0);
    QVERIFY(list.lastCalculation().isEmpty());
}

void SnapshotsTest::commandsAreIgnoredWhileCalculating()
{
    SweepController list;
    QVERIFY(calculate(list));
    list.saveOne();
    list.saveTwo();
    const QString path = dir.filePath(QStringLiteral("result.txt"));
    list.save(path);
    QVERIFY(QFile::exists(path));

    list.setProperty("nPointsVal", 1e6);
    list.recalculate();
    QVERIFY(list.isRunning());
    // What the window shows meanwhile must stay as it is.
    const SurfacePoints shown{{5, 6, 7}};
    list.updateGUI(shown);
    list.setProperty("nPointsVal", 1000.0);

    for (const char *command : {"recalculate", "load", "showOne", "showTwo",
                                "differenceBetweenSaves", "saveOne", "saveTwo"})
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QString::fromLatin1(command) +
                                        QStringLiteral(" ignored: a calculation is running")));
    QTest::ignoreMessage(QtDebugMsg, "loadwork");
    QTest::ignoreMessage(QtDebugMsg, "fin du load");
    list.recalculate();
    list.load(path);
    list.showOne();
    list.showTwo();
    list.differenceBetweenSaves();
    list.saveOne();
    list.saveTwo();

    QVERIFY(list.isRunning());
    QVERIFY(samePoints(list.items(), shown));
    QCOMPARE(list.savedOne().size(), defaultPointCount);
    QCOMPARE(list.savedTwo().size(), defaultPointCount);
    QCOMPARE(list.lastRequest().params.nPointsVal, 1e6);

    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    QVERIFY(finishedAfter(list, [&] { list.interrupted(); }));
    QVERIFY(samePoints(list.items(), shown));

    // Nothing was left queued for the next run: it sweeps as asked.
    QVERIFY(calculate(list));
    QCOMPARE(list.items().size(), defaultPointCount);
}

void SnapshotsTest::curveAtTheSelectedPosition_data()
{
    QTest::addColumn<double>("selected");
    QTest::addColumn<int>("position"); // index of the drawn position, -1 for none

    // The surface hands over the position of the selected row as the model
    // holds it; a position written with fewer digits still finds its row.
    QTest::newRow("second position") << 0.15 + 0.015 << 1;
    QTest::newRow("written 0.165") << 0.165 << 1;
    QTest::newRow("first position") << 0.15 << 0;
    QTest::newRow("last position") << 0.285 << 9;
    QTest::newRow("beyond the last") << 0.5 << 9;
    QTest::newRow("nothing selected") << qQNaN() << -1;
}

void SnapshotsTest::curveAtTheSelectedPosition()
{
    QFETCH(double, selected);
    QFETCH(int, position);

    SweepController list;
    QVERIFY(calculate(list));
    const SurfacePoints items = list.items();
    QCOMPARE(items.size(), defaultPointCount);

    list.setProperty("selectedPosition", selected);
    const Curve plot = shownCurve(list);

    const int length = position < 0 ? 0 : frequenciesPerPosition;
    QCOMPARE(plot.frequencies.size(), length);
    QCOMPARE(plot.values.size(), length);
    for (int i = 0; i < length; ++i) {
        const SurfacePoint &point = items.at(position * frequenciesPerPosition + i);
        QCOMPARE(plot.frequencies.at(i), point.frequency);
        QCOMPARE(plot.values.at(i), point.se);
    }
    if (position >= 0) {
        FUZZY_COMPARE(plot.frequencies.first(), 1e6, 1e-3);
        FUZZY_COMPARE(plot.frequencies.last(), 999.001e6, 1e-3);
    }
}

// The curve has the shape of the shown points, whatever the parameters
// say now.
void SnapshotsTest::curveIsNoLongerThanTheShownPoints_data()
{
    QTest::addColumn<SurfacePoints>("shown");
    QTest::addColumn<QVector<double>>("frequencies");
    QTest::addColumn<QVector<double>>("values");

    QTest::newRow("nothing shown") << SurfacePoints() << QVector<double>() << QVector<double>();
    QTest::newRow("all match") << SurfacePoints{{1e6, 10, 0.165}, {2e6, 20, 0.165}}
                               << QVector<double>{1e6, 2e6} << QVector<double>{10, 20};
    QTest::newRow("some match") << SurfacePoints{{1e6, 10, 0.15},
                                                 {2e6, 20, 0.165},
                                                 {3e6, 30, 0.18},
                                                 {4e6, 40, 0.165}}
                                << QVector<double>{2e6, 4e6} << QVector<double>{20, 40};
}

void SnapshotsTest::curveIsNoLongerThanTheShownPoints()
{
    QFETCH(SurfacePoints, shown);
    QFETCH(QVector<double>, frequencies);
    QFETCH(QVector<double>, values);

    SweepController list; // nPointsVal 1000, far more than is shown
    list.updateGUI(shown);
    list.setProperty("selectedPosition", 0.165);
    const Curve plot = shownCurve(list);

    QCOMPARE(plot.frequencies, frequencies);
    QCOMPARE(plot.values, values);
}

void SnapshotsTest::producedBySaysWhatIsShown()
{
    SweepController list;
    QSignalSpy changed(&list, &SweepController::producedByChanged);
    QCOMPARE(list.producedBy(), QString());
    QVERIFY(calculate(list));
    QVERIFY2(list.producedBy().startsWith(QStringLiteral("Robinson et al. · a = 300 мм")),
             qPrintable(list.producedBy()));
    QVERIFY(changed.count() > 0);
    QCOMPARE(list.results()->methodBias(),
             "Robinson et al.: " + methodBiasLine(shielding::Robinson));
    list.saveOne();

    // The lines follow the shown points, not the parameters written since.
    list.setProperty("funcVal", 3);
    QVERIFY(list.producedBy().startsWith(QStringLiteral("Robinson et al.")));
    QCOMPARE(list.results()->methodBias(),
             "Robinson et al.: " + methodBiasLine(shielding::Robinson));
    QVERIFY(calculate(list));
    QVERIFY(list.producedBy().startsWith(QStringLiteral("Vessik · ")));
    QCOMPARE(list.results()->methodBias(), "Vessik: " + methodBiasLine(shielding::Vessik));
    list.saveTwo();

    QVERIFY(deliveredAfter(list, [&] { list.showOne(); }));
    QVERIFY(list.producedBy().startsWith(QStringLiteral("Снимок 1: Robinson et al.")));
    QCOMPARE(list.results()->methodBias(),
             "Robinson et al.: " + methodBiasLine(shielding::Robinson));
    QVERIFY(deliveredAfter(list, [&] { list.differenceBetweenSaves(); }));
    QCOMPARE(list.producedBy(), QStringLiteral("Разность снимков 1 и 2"));
    QCOMPARE(list.results()->methodBias(), QString());

    const QString path = dir.filePath(QStringLiteral("described.txt"));
    list.save(path);
    QVERIFY(deliveredAfter(list, [&] { list.load(path); }));
    QCOMPARE(list.producedBy(), QStringLiteral("Файл результатов «described.txt»"));
    list.removeallItems();
    QCOMPARE(list.producedBy(), QString());
}

// The 2D page draws the snapshots that are not on screen and every method of
// the kind beside the shown curve, all at the selected position.
void SnapshotsTest::overlaidCurvesBesideTheShownOne()
{
    SweepController list;
    list.setProperty("nPointsVal", 50);
    QVERIFY(calculate(list));
    list.saveOne();
    list.setProperty("fMinVal", 2e6);
    QVERIFY(calculate(list));
    list.saveTwo();
    QVERIFY(deliveredAfter(list, [&] { list.showOne(); }));

    QVERIFY(rowsOf(list, PlotCurves::SnapshotCurve).isEmpty()); // no row selected
    const double position = 0.195;
    list.setProperty("selectedPosition", position);
    const QVector<PlotCurves::Row> snapshots = rowsOf(list, PlotCurves::SnapshotCurve);
    QCOMPARE(snapshots.size(), 1);
    const PlotCurves::Row two = snapshots.first();
    QCOMPARE(two.key, QStringLiteral("snapshot2"));
    const Curve expected = curveNearestTo(list.savedTwo(), position);
    QCOMPARE(two.curve.frequencies, expected.frequencies);
    QCOMPARE(two.curve.values, expected.values);
    // The shown curve is snapshot 1, and its legend says so.
    QCOMPARE(rowsOf(list, PlotCurves::ShownCurve).value(0).label, QStringLiteral("Снимок 1"));
    QCOMPARE(expected.frequencies.first(), 2e6);

    // Robinson's curve of the comparison is the one its own sweep gave.
    QVERIFY(calculate(list));
    const QVector<PlotCurves::Row> methods = comparedCurves(list);
    QStringList keys;
    for (const PlotCurves::Row &entry : methods)
        keys.append(entry.key);
    QCOMPARE(keys, QStringList({"method_robinson", "method_shi", "method_poad", "method_vessik",
                                "method_nie-waveguide"}));
    const Curve shown = curveNearestTo(list.items(), position);
    QCOMPARE(methods.first().curve.values, shown.values);
    QCOMPARE(methods.first().curve.frequencies, shown.frequencies);

    // With no row selected the comparison is made at the first observation
    // point.
    list.setProperty("selectedPosition", qQNaN());
    const QVector<PlotCurves::Row> atFirst = comparedCurves(list);
    QCOMPARE(atFirst.size(), methods.size());
    QCOMPARE(atFirst.first().curve.values, curveNearestTo(list.items(), 0.15).values);

    // Other points shown take the comparison of the old ones away.
    QVERIFY(calculate(list));
    QVERIFY(rowsOf(list, PlotCurves::MethodCurve).isEmpty());
}

// A snapshot of other observation points has no curve at the selected
// row: it is cut at its own nearest position, and its label says which.
void SnapshotsTest::aSnapshotCutElsewhereSaysWhere()
{
    SweepController list;
    list.setProperty("nPointsVal", 20);
    QVERIFY(calculate(list)); // positions 0.15, 0.165, ... 0.285
    list.saveOne();
    list.setProperty("pVal", 0.1);
    list.setProperty("dVal", 0.2);
    list.setProperty("pstepVal", 2.0); // positions 0.1, 0.15, 0.2
    QVERIFY(calculate(list));
    list.saveTwo();
    list.removeallItems();
    QVERIFY(deliveredAfter(list, [&] { list.showTwo(); }));

    list.setSelectedPosition(0.15);
    QVector<PlotCurves::Row> curves = rowsOf(list, PlotCurves::SnapshotCurve);
    QCOMPARE(curves.size(), 1);
    QCOMPARE(curves.first().label, QStringLiteral("Снимок 1"));

    list.setSelectedPosition(0.2);
    curves = rowsOf(list, PlotCurves::SnapshotCurve);
    QCOMPARE(curves.size(), 1);
    QCOMPARE(curves.first().label, QStringLiteral("Снимок 1 (в точке 0,195 м)"));
    QCOMPARE(curves.first().curve.values, curveAtPosition(list.savedOne(), 0.195).values);
}

// Parameters the rules refuse, or far more frequencies than a comparison is
// worth, give a reason and start nothing.
void SnapshotsTest::comparisonRefusesWhatItCannotDo()
{
    SweepController list;
    QCOMPARE(list.comparisonProblem(), QString());
    list.setProperty("fMinVal", 2e9);
    QVERIFY(!list.comparisonProblem().isEmpty());
    QVERIFY(!list.compareMethods());
    list.setProperty("fMinVal", 1e6);
    // Some minutes for the five single-aperture methods at one position.
    list.setProperty("pstepVal", 1);
    list.setProperty("nPointsVal", 2e7);
    QVERIFY2(list.comparisonProblem().contains(QStringLiteral("уменьшите число частот")),
             qPrintable(list.comparisonProblem()));
    QVERIFY(!list.compareMethods());
    QVERIFY(!list.isRunning() && !list.comparing());
}

// The comparison runs on the worker and Stop reaches it: no curves, and the
// controller free again.
void SnapshotsTest::comparisonStops()
{
    SweepController list;
    list.setProperty("nPointsVal", 1e5);
    QSignalSpy compared(&list, &SweepController::methodsCompared);
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    QVERIFY(list.compareMethods());
    QVERIFY(list.isRunning() && list.comparing());
    list.interrupted();
    QVERIFY(compared.wait(hangMilliseconds));
    QVERIFY(compared.first().at(0).toBool());
    QVERIFY(rowsOf(list, PlotCurves::MethodCurve).isEmpty());
    QVERIFY(!list.isRunning() && !list.comparing());
    QCOMPARE(list.progress(), 0.0);
}

QTEST_GUILESS_MAIN(SnapshotsTest)
#include "tst_snapshots.moc"
