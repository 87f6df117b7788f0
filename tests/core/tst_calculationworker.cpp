#include "filelines.h"
#include "fuzzy.h"
#include "namedpipe.h"
#include "pointlimit.h"
#include "sweepcontroller.h"
#include "waiting.h"

#include <QTemporaryDir>
#include <QtTest>

// The calculation road through the controller and its worker thread.
class CalculationWorkerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultSweepReachesTheController();
    void longSweepReportsProgressPerTenthOfAPercent();
    void stopEmptiesTheResultButReportsTimeAndCount();
    void commandsAreIgnoredWhileRunning();
    void unknownMethodStoresNoPoints();
    void fileModeSkipsCommentsAndIncludesDVal();
    void fileModeWithZeroStepEvaluatesOnePosition();
    void unreadableDataFileEmitsNothing();
    void stopReachesTheFileMode();
    void runNoticeSaysWhatTheRunHolds_data();
    void runNoticeSaysWhatTheRunHolds();

private:
    // Starts the run and waits for its points to arrive.
    void calculate();
    QString writeDataFile(const QByteArray &content);

    SweepController *controller = nullptr;
    QTemporaryDir dir;
};

void CalculationWorkerTest::init()
{
    controller = new SweepController;
}

void CalculationWorkerTest::cleanup()
{
    // The controller stops its worker's run and waits for it.
    delete controller;
}

void CalculationWorkerTest::calculate()
{
    QSignalSpy finished(controller, &SweepController::runFinished);
    controller->recalculate();
    QVERIFY(finished.wait(hangMilliseconds));
}

QString CalculationWorkerTest::writeDataFile(const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

void CalculationWorkerTest::defaultSweepReachesTheController()
{
    QSignalSpy progressChanged(controller, &SweepController::progressChanged);
    QSignalSpy time(controller, &SweepController::timeChanged);
    QSignalSpy iter(controller, &SweepController::iterChanged);
    QSignalSpy shown(controller, &SweepController::postItemRemoved);
    // The order the window sees: progress, iterations, duration, the
    // points, progress 0.
    QStringList order;
    const auto note = [&order](const char *what) { return [&order, what] { order.append(what); }; };
    connect(controller, &SweepController::iterChanged, this, note("iter"));
    connect(controller, &SweepController::timeChanged, this, note("time"));
    connect(controller, &SweepController::postItemRemoved, this, note("points"));
    connect(controller, &SweepController::progressChanged, this,
            [&order, this] { order.append(controller->progress() == 0 ? "0" : "progress"); });
    calculate();
    QCOMPARE(controller->items().size(), 10000);
    QCOMPARE(controller->property("iter").toDouble(), 10001.0);
    QCOMPARE(time.count(), 1);
    QCOMPARE(iter.count(), 1);
    QCOMPARE(shown.count(), 1);
    order.removeDuplicates();
    QCOMPARE(order, (QStringList{"progress", "iter", "time", "points", "0"}));
    // A report per shown tenth of a percent at most, then the reset to 0.
    QVERIFY2(progressChanged.count() >= 2 && progressChanged.count() <= 1002,
             qPrintable(QString::number(progressChanged.count())));
    QCOMPARE(controller->property("progress").toDouble(), 0.0);
    QCOMPARE(controller->lastCalculation().size(), 10000);
}

void CalculationWorkerTest::longSweepReportsProgressPerTenthOfAPercent()
{
    // 20 x 10 000 points: at most a report every 200 points (and every
    // 16 ms), the last at 100 %.
    controller->setProperty("nPointsVal", 20000);
    QSignalSpy progress(controller, &SweepController::progressChanged);
    QVector<double> values;
    connect(controller, &SweepController::progressChanged, this,
            [&values, this] { values.append(controller->progress()); });
    calculate();
    QCOMPARE(controller->items().size(), 200000);
    QCOMPARE(progress.count(), values.size());
    QVERIFY2(values.size() >= 2 && values.size() <= 1002,
             qPrintable(QString::number(values.size())));
    // Each report shows a new tenth of a percent, but for the final 100.
    for (int i = 1; i + 2 < values.size(); ++i)
        QVERIFY(std::floor(values[i] * 10) > std::floor(values[i - 1] * 10));
    FUZZY_COMPARE(values.at(values.size() - 2), 100.0, 1e-6);
    QCOMPARE(values.last(), 0.0);
}

void CalculationWorkerTest::stopEmptiesTheResultButReportsTimeAndCount()
{
    controller->setProperty("nPointsVal", 1e7);
    QSignalSpy iter(controller, &SweepController::iterChanged);
    QSignalSpy time(controller, &SweepController::timeChanged);
    QSignalSpy finished(controller, &SweepController::runFinished);
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    controller->recalculate();
    QTRY_VERIFY_WITH_TIMEOUT(controller->property("progress").toDouble() > 0, hangMilliseconds);
    controller->interrupted();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, hangMilliseconds);
    QVERIFY(controller->items().isEmpty());
    QVERIFY(controller->lastCalculation().isEmpty());
    QCOMPARE(iter.count(), 1);
    QCOMPARE(time.count(), 1);
    QVERIFY(controller->property("iter").toDouble() > 1);
}

void CalculationWorkerTest::commandsAreIgnoredWhileRunning()
{
    controller->setProperty("nPointsVal", 1e7);
    QSignalSpy finished(controller, &SweepController::runFinished);
    controller->recalculate();
    QVERIFY(controller->isRunning());
    const double runningWidth = controller->lastRequest().params.aVal;

    controller->setProperty("aVal", 0.5);
    QTest::ignoreMessage(QtDebugMsg, "recalculate ignored: a calculation is running");
    controller->recalculate();
    QTest::ignoreMessage(QtDebugMsg, "loadwork");
    QTest::ignoreMessage(QtDebugMsg, "load ignored: a calculation is running");
    QTest::ignoreMessage(QtDebugMsg, "fin du load");
    controller->load(writeDataFile("1\t2\t3\n"));
    QCOMPARE(controller->lastRequest().params.aVal, runningWidth);

    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    controller->interrupted();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, hangMilliseconds);
    QVERIFY(!finished.wait(200)); // nothing else was started
}

void CalculationWorkerTest::unknownMethodStoresNoPoints()
{
    controller->setProperty("funcVal", 9);
    QTest::ignoreMessage(QtDebugMsg, "Unknown method index 9 - no points computed");
    calculate();
    QVERIFY(controller->items().isEmpty());
}

void CalculationWorkerTest::fileModeSkipsCommentsAndIncludesDVal()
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
        FUZZY_COMPARE(items.at(i).position, positions[i / 3], 1e-12);
        QCOMPARE(items.at(i).frequency, frequencies[i % 3]);
    }
    QCOMPARE(controller->lastCalculation().size(), 9);
    // One evaluation per data line and position.
    QCOMPARE(controller->property("iter").toDouble(), 9.0);
}

void CalculationWorkerTest::fileModeWithZeroStepEvaluatesOnePosition()
{
    controller->setProperty("fileBool", true);
    controller->setProperty("file", writeDataFile("1000\t1\n"));
    controller->setProperty("funcValS", 7); // unknown unit: hertz
    controller->setProperty("pVal", 0.15);
    controller->setProperty("dVal", 0.15);
    calculate();
    const SurfacePoints items = controller->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).frequency, 1000.0);
    QCOMPARE(items.at(0).position, 0.15);
}

void CalculationWorkerTest::unreadableDataFileEmitsNothing()
{
    calculate(); // something shown
    controller->setProperty("fileBool", true);
    controller->setProperty("file", dir.filePath(QStringLiteral("missing.txt")));
    QSignalSpy finished(controller, &SweepController::runFinished);
    controller->recalculate(); // clears the shown points first
    QSignalSpy shown(controller, &SweepController::postItemRemoved);
    QSignalSpy progress(controller, &SweepController::progressChanged);
    QVERIFY(finished.wait(hangMilliseconds));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(progress.count(), 0);
    QVERIFY(controller->lastCalculation().isEmpty());
}

// The data file is read in a loop that sees the stop request: the run ends
// as a stopped sweep does, without points or notice.  The file is a pipe
// that the test fills only after asking for the stop and closes last, so
// the stop always meets a run that is still reading, however fast the
// machine (see NamedPipe).  The evaluation's own loop is tested on its own.
void CalculationWorkerTest::stopReachesTheFileMode()
{
    NamedPipe pipe(dir.filePath(QStringLiteral("data.pipe")));
    QVERIFY(pipe.isValid());
    controller->setProperty("fileBool", true);
    controller->setProperty("file", pipe.path());
    QSignalSpy finished(controller, &SweepController::runFinished);
    controller->recalculate();
    QVERIFY(pipe.openForWriting());
    controller->interrupted();
    QVERIFY(pipe.writeAndClose(NamedPipe::linesForTwoLooks("1\t1\n", WorkHooks::stepsPerLook)));
    QVERIFY(finished.wait(hangMilliseconds));
    QVERIFY(controller->items().isEmpty());
    QVERIFY(controller->lastCalculation().isEmpty());
    QVERIFY(controller->runNotice().isEmpty());
    QCOMPARE(controller->progress(), 0.0);
}

void CalculationWorkerTest::runNoticeSaysWhatTheRunHolds_data()
{
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QByteArray>("dataFile"); // the file mode when not empty
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("undefined");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("failed");

    const QVariantMap fourFrequencies{{"pstepVal", 1}, {"nPointsVal", 4}};
    QTest::newRow("ordinary run") << fourFrequencies << QByteArray() << 4 << 0 << QString()
                                  << false;
    // On the back wall Robinson's voltage vanishes: every point is 0/0.
    QVariantMap backWall = fourFrequencies;
    backWall.insert("pVal", 0.3);
    QTest::newRow("undefined points") << backWall << QByteArray() << 4 << 4
                                      << "У 4 из 4 точек ЭЭ не определена (не число)." << false;
    // Ren's sum without a guide mode: SE = +inf everywhere.
    QVariantMap noMode = fourFrequencies;
    noMode.insert("funcVal", 5);
    noMode.insert("mVal", 0);
    QTest::newRow("all infinite") << noMode << QByteArray() << 4 << 0
                                  << "ЭЭ бесконечна во всех точках: график пуст." << false;
    QTest::newRow("data file without data")
        << QVariantMap{{"pstepVal", 1}} << QByteArray("# frequency\tvalue\n") << 0 << 0
        << "Расчёт не дал ни одной точки." << false;
    // So many observation points that only one data line fits beside them.
    QTest::newRow("data file longer than memory allows")
        << QVariantMap{{"pstepVal", std::floor(maximumPointCount() / 2.0)}}
        << QByteArray("100\t1\n200\t2\n300\t3\n") << 0 << 0
        << "Файл данных не прочитан: при этом числе точек наблюдения в память поместится не "
           "больше 1 строк данных."
        << true;
    QTest::newRow("data file with a line longer than any data line")
        << QVariantMap{{"pstepVal", 1}}
        << QByteArray("100\t1\n") + QByteArray(longestFileLine, '7') + "\t1\n"
        << 0 << 0
        << QStringLiteral("Файл данных не прочитан: в нём есть строка длиннее %L1 символов.")
               .arg(longestFileLine - 1)
        << true;
}

void CalculationWorkerTest::runNoticeSaysWhatTheRunHolds()
{
    QFETCH(QVariantMap, parameters);
    QFETCH(QByteArray, dataFile);
    QFETCH(int, points);
    QFETCH(int, undefined);
    QFETCH(QString, notice);
    QFETCH(bool, failed);

    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        QVERIFY(controller->setProperty(qPrintable(it.key()), it.value()));
    if (!dataFile.isEmpty()) {
        controller->setProperty("fileBool", true);
        controller->setProperty("file", writeDataFile(dataFile));
    }
    calculate();

    QCOMPARE(controller->items().size(), points);
    QCOMPARE(controller->undefinedPoints(), undefined);
    QVERIFY2(controller->runNotice().startsWith(notice) &&
                 notice.isEmpty() == controller->runNotice().isEmpty(),
             qPrintable(controller->runNotice()));
    QCOMPARE(controller->runFailure().isEmpty(), !failed);
    // The next run starts without the last one's notice.
    QSignalSpy noticeChanged(controller, &SweepController::runNoticeChanged);
    controller->setProperty("fileBool", false);
    controller->setProperty("funcVal", 0);
    controller->setProperty("pVal", 0.15);
    controller->setProperty("mVal", 1);
    controller->setProperty("pstepVal", 1);
    calculate();
    QVERIFY(controller->runNotice().isEmpty());
    QVERIFY(controller->runFailure().isEmpty());
    QCOMPARE(noticeChanged.count(), notice.isEmpty() ? 0 : 1);
}

QTEST_MAIN(CalculationWorkerTest)
#include "tst_calculationworker.moc"
