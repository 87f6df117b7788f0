#include "calculationthread.h"
#include "fuzzy.h"
#include "surfacemodellist.h"

#include <QTemporaryDir>
#include <QtTest>

// The calculation road through the controller and the one worker thread.
class CalculationThreadTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultSweepReachesTheController();
    void longSweepReportsProgressAboutTenThousandTimes();
    void stopEmptiesTheResultButReportsTimeAndCount();
    void commandsAreIgnoredWhileRunning();
    void unknownMethodStoresNoPoints();
    void fileModeSkipsCommentsAndIncludesDVal();
    void fileModeWithZeroStepEvaluatesOnePosition();
    void unreadableDataFileEmitsNothing();

private:
    // Starts the run and waits for its points to arrive.
    void calculate();
    QString writeDataFile(const QByteArray &content);

    surfaceModelList *controller = nullptr;
    QTemporaryDir dir;
};

void CalculationThreadTest::init()
{
    qRegisterMetaType<QVector<surfaceModelItem>>("QVector<surfaceModelItem>");
    controller = new surfaceModelList;
}

void CalculationThreadTest::cleanup()
{
    calcThread()->requestInterruption();
    calcThread()->wait();
    QCoreApplication::processEvents();
    delete controller;
}

void CalculationThreadTest::calculate()
{
    QSignalSpy delivered(calcThread(), &CalculationThread::GUI);
    controller->recalculate();
    QVERIFY(delivered.wait(10000));
    calcThread()->wait();
    QCoreApplication::processEvents(); // the queued updates
}

QString CalculationThreadTest::writeDataFile(const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

void CalculationThreadTest::defaultSweepReachesTheController()
{
    QSignalSpy progress(controller, &surfaceModelList::progressChanged);
    QSignalSpy time(controller, &surfaceModelList::timeChanged);
    calculate();
    QCOMPARE(controller->items().size(), 10000);
    QCOMPARE(controller->property("iter").toDouble(), 10001.0);
    QCOMPARE(time.count(), 1);
    // One report per point, then the reset to 0 at the end of the run.
    QCOMPARE(progress.count(), 10001);
    QCOMPARE(controller->property("progress").toDouble(), 0.0);
    QCOMPARE(calcThread()->pointCount, 10000);
}

void CalculationThreadTest::longSweepReportsProgressAboutTenThousandTimes()
{
    // 20 x 10 000 points: every 20th point is reported, the last at 100 %.
    controller->setProperty("nPointsVal", 20000);
    QSignalSpy progress(calcThread(), &CalculationThread::progress);
    calculate();
    QCOMPARE(controller->items().size(), 200000);
    QCOMPARE(progress.count(), 10001);
    FUZZY_COMPARE(progress.at(progress.count() - 2).at(0).toDouble(), 100.0, 1e-6);
    QCOMPARE(progress.last().at(0).toDouble(), 0.0);
}

void CalculationThreadTest::stopEmptiesTheResultButReportsTimeAndCount()
{
    controller->setProperty("nPointsVal", 1e7);
    QSignalSpy iter(controller, &surfaceModelList::iterChanged);
    QSignalSpy time(controller, &surfaceModelList::timeChanged);
    QSignalSpy delivered(calcThread(), &CalculationThread::GUI);
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    controller->recalculate();
    QTRY_VERIFY(controller->property("progress").toDouble() > 0);
    controller->interrupted();
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 1, 10000);
    calcThread()->wait();
    QCoreApplication::processEvents();
    QVERIFY(controller->items().isEmpty());
    QCOMPARE(iter.count(), 1);
    QCOMPARE(time.count(), 1);
    QVERIFY(controller->property("iter").toDouble() > 1);
}

void CalculationThreadTest::commandsAreIgnoredWhileRunning()
{
    controller->setProperty("nPointsVal", 1e7);
    QSignalSpy delivered(calcThread(), &CalculationThread::GUI);
    controller->recalculate();
    QVERIFY(calcThread()->isRunning());
    const double runningWidth = calcThread()->request.params.aVal;

    controller->setProperty("aVal", 0.5);
    QTest::ignoreMessage(QtDebugMsg, "recalculate ignored: a calculation is running");
    controller->recalculate();
    QTest::ignoreMessage(QtDebugMsg, "loadwork");
    QTest::ignoreMessage(QtDebugMsg, "load ignored: a calculation is running");
    QTest::ignoreMessage(QtDebugMsg, "fin du load");
    controller->load(writeDataFile("1\t2\t3\n"));
    QCOMPARE(calcThread()->request.params.aVal, runningWidth);
    QVERIFY(calcThread()->inputPoints.isEmpty());

    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    controller->interrupted();
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 1, 10000);
    calcThread()->wait();
    QCOMPARE(delivered.count(), 1);
}

void CalculationThreadTest::unknownMethodStoresNoPoints()
{
    controller->setProperty("funcVal", 9);
    QTest::ignoreMessage(QtDebugMsg, "Unknown method index 9 - no points computed");
    calculate();
    QVERIFY(controller->items().isEmpty());
}

void CalculationThreadTest::fileModeSkipsCommentsAndIncludesDVal()
{
    const QString path = writeDataFile("# frequency\tvalue\n"
                                       "100\t1\n"
                                       "200\t2 # tuned\n"
                                       "1000\t1\n"
                                       "300\t0.5\n"
                                       "\n");
    controller->setProperty("fileBool", true);
    controller->setProperty("file", path);
    controller->setProperty("funcValS", 1); // MHz
    controller->setProperty("pVal", 0.1);
    controller->setProperty("dVal", 0.2);
    controller->setProperty("pstepVal", 2);
    calculate();

    const SurfacePoints items = controller->items();
    QCOMPARE(items.size(), 9);
    const double positions[] = {0.1, 0.15, 0.2};
    const double frequencies[] = {100e6, 1000e6, 300e6};
    for (int i = 0; i < 9; ++i) {
        FUZZY_COMPARE(items.at(i).z, positions[i / 3], 1e-12);
        QCOMPARE(items.at(i).x, frequencies[i % 3]);
    }
    QCOMPARE(calcThread()->pointCount, 9);
}

void CalculationThreadTest::fileModeWithZeroStepEvaluatesOnePosition()
{
    controller->setProperty("fileBool", true);
    controller->setProperty("file", writeDataFile("1000\t1\n"));
    controller->setProperty("funcValS", 7); // unknown unit: hertz
    controller->setProperty("pVal", 0.15);
    controller->setProperty("dVal", 0.15);
    calculate();
    const SurfacePoints items = controller->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).x, 1000.0);
    QCOMPARE(items.at(0).z, 0.15);
}

void CalculationThreadTest::unreadableDataFileEmitsNothing()
{
    calculate(); // something shown
    controller->setProperty("fileBool", true);
    controller->setProperty("file", dir.filePath(QStringLiteral("missing.txt")));
    QSignalSpy delivered(calcThread(), &CalculationThread::GUI);
    QSignalSpy progress(calcThread(), &CalculationThread::progress);
    controller->recalculate();
    calcThread()->wait();
    QCoreApplication::processEvents();
    QCOMPARE(delivered.count(), 0);
    QCOMPARE(progress.count(), 0);
}

QTEST_MAIN(CalculationThreadTest)
#include "tst_calculationthread.moc"
