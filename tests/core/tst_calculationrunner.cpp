// One job at a time on the runner's thread: busy from the start of a job
// until its answer has left, whatever way the job ends.
#include "calculationrunner.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{

// A sweep far longer than any test waits for: it ends only by a stop.
SweepRequest endlessSweep()
{
    SweepRequest request;
    request.params.nPointsVal = 1e7;
    request.pstepVal = 100;
    return request;
}

} // namespace

class CalculationRunnerTest : public QObject
{
    Q_OBJECT
private slots:
    void everyJobEndsIdle_data();
    void everyJobEndsIdle();
    void commandsWhileBusyAreRefused();
    void stopEndsTheJobAndSpoilsNoLaterOne();
    void anAnswerMayStartTheNextJob();
    void sweepFiguresComeWithTheAnswer();
    void timeLeftIsUnknownWhenIdle();
};

void CalculationRunnerTest::everyJobEndsIdle_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("missingFile");
    QTest::newRow("sweep") << int(CalculationRunner::Calculation) << false;
    QTest::newRow("file mode without its file") << int(CalculationRunner::Calculation) << true;
    QTest::newRow("result file") << int(CalculationRunner::Reading) << false;
    QTest::newRow("missing result file") << int(CalculationRunner::Reading) << true;
    QTest::newRow("comparison") << int(CalculationRunner::Comparison) << false;
}

void CalculationRunnerTest::everyJobEndsIdle()
{
    QFETCH(int, job);
    QFETCH(bool, missingFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.txt"));
    if (!missingFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1000000\t20\t0,1\n2000000\t30\t0,1\n");
    }
    SweepRequest request;
    request.params.nPointsVal = 20;
    request.fileBool = missingFile;
    request.file = path;

    CalculationRunner runner;
    QSignalSpy busy(&runner, &CalculationRunner::busyChanged);
    QSignalSpy calculated(&runner, &CalculationRunner::calculated);
    QSignalSpy read(&runner, &CalculationRunner::fileRead);
    QSignalSpy compared(&runner, &CalculationRunner::methodsCompared);
    bool idleAtTheAnswer = false;
    const auto note = [&] { idleAtTheAnswer = !runner.busy(); };
    connect(&runner, &CalculationRunner::calculated, this, note);
    connect(&runner, &CalculationRunner::fileRead, this, note);
    connect(&runner, &CalculationRunner::methodsCompared, this, note);

    switch (job) {
    case CalculationRunner::Calculation:
        QVERIFY(runner.run(request));
        break;
    case CalculationRunner::Reading:
        QVERIFY(runner.read(path));
        break;
    default:
        QVERIFY(runner.compare(request, request.params.pVal));
    }
    QVERIFY(runner.busy());
    QCOMPARE(int(runner.job()), job);
    QCOMPARE(busy.count(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(calculated.count() + read.count() + compared.count(), 1, 30000);
    QVERIFY(idleAtTheAnswer);
    QVERIFY(!runner.busy());
    QCOMPARE(runner.job(), CalculationRunner::NoJob);
    QCOMPARE(busy.count(), 2);
    QCOMPARE(runner.progress(), 0.0);
    if (job == CalculationRunner::Calculation) {
        const auto result = calculated.first().first().value<CalculationResult>();
        QCOMPARE(result.produced, !missingFile);
        QCOMPARE(result.points.size(), missingFile ? 0 : 20 * 10);
    } else if (job == CalculationRunner::Reading) {
        const auto reading = read.first().first().value<ResultFileReading>();
        QCOMPARE(reading.status,
                 missingFile ? ResultFileStatus::CannotOpen : ResultFileStatus::Read);
        QCOMPARE(reading.points.size(), missingFile ? 0 : 2);
    } else {
        const auto comparison = compared.first().first().value<MethodComparison>();
        QVERIFY(comparison.curves.has_value() && !comparison.curves->isEmpty());
    }
}

void CalculationRunnerTest::commandsWhileBusyAreRefused()
{
    CalculationRunner runner;
    QSignalSpy refused(&runner, &CalculationRunner::refused);
    QSignalSpy calculated(&runner, &CalculationRunner::calculated);
    QSignalSpy read(&runner, &CalculationRunner::fileRead);
    QSignalSpy compared(&runner, &CalculationRunner::methodsCompared);
    QVERIFY(runner.run(endlessSweep()));

    QVERIFY(!runner.run(SweepRequest()));
    QVERIFY(!runner.read(QStringLiteral("points.txt")));
    QVERIFY(!runner.compare(SweepRequest(), 0.15));
    QCOMPARE(refused.count(), 3);
    QCOMPARE(refused.at(0).first().value<CalculationRunner::Job>(), CalculationRunner::Calculation);
    QCOMPARE(refused.at(1).first().value<CalculationRunner::Job>(), CalculationRunner::Reading);
    QCOMPARE(refused.at(2).first().value<CalculationRunner::Job>(), CalculationRunner::Comparison);
    QCOMPARE(runner.job(), CalculationRunner::Calculation);

    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    runner.stop();
    QTRY_COMPARE_WITH_TIMEOUT(calculated.count(), 1, 30000);
    // Only the one job ran: nothing refused was left queued.
    QVERIFY(!calculated.wait(100));
    QCOMPARE(read.count() + compared.count(), 0);
}

void CalculationRunnerTest::stopEndsTheJobAndSpoilsNoLaterOne()
{
    CalculationRunner runner;
    QSignalSpy calculated(&runner, &CalculationRunner::calculated);
    runner.stop(); // idle: nothing to stop, and nothing kept for later
    QVERIFY(runner.run(endlessSweep()));
    QTest::ignoreMessage(QtDebugMsg, "we need to escape");
    runner.stop();
    QTRY_COMPARE_WITH_TIMEOUT(calculated.count(), 1, 30000);
    const auto stopped = calculated.first().first().value<CalculationResult>();
    QVERIFY(stopped.stopped);
    QVERIFY(stopped.points.isEmpty());

    SweepRequest small;
    small.params.nPointsVal = 5;
    QVERIFY(runner.run(small));
    QTRY_COMPARE_WITH_TIMEOUT(calculated.count(), 2, 30000);
    const auto whole = calculated.last().first().value<CalculationResult>();
    QVERIFY(!whole.stopped);
    QCOMPARE(whole.points.size(), 5 * 10);
}

void CalculationRunnerTest::anAnswerMayStartTheNextJob()
{
    CalculationRunner runner;
    SweepRequest small;
    small.params.nPointsVal = 5;
    int answers = 0;
    bool restarted = false;
    connect(&runner, &CalculationRunner::calculated, this, [&] {
        if (++answers == 1)
            restarted = runner.run(small);
    });
    QVERIFY(runner.run(small));
    QTRY_COMPARE_WITH_TIMEOUT(answers, 2, 30000);
    QVERIFY(restarted);
    QVERIFY(!runner.busy());
}

void CalculationRunnerTest::sweepFiguresComeWithTheAnswer()
{
    CalculationRunner runner;
    QSignalSpy measured(&runner, &CalculationRunner::iterationsChanged);
    double iterationsAtTheAnswer = 0;
    connect(&runner, &CalculationRunner::calculated, this,
            [&] { iterationsAtTheAnswer = runner.iterations(); });
    SweepRequest request;
    request.params.nPointsVal = 10;
    request.pstepVal = 2;
    QVERIFY(runner.run(request));
    QTRY_COMPARE_WITH_TIMEOUT(measured.count(), 1, 30000);
    QTRY_VERIFY(iterationsAtTheAnswer > 0);
    QCOMPARE(runner.iterations(), iterationsAtTheAnswer);
    QVERIFY(runner.milliseconds() >= 0);
}

void CalculationRunnerTest::timeLeftIsUnknownWhenIdle()
{
    CalculationRunner runner;
    QVERIFY(runner.timeLeft() < 0);
    runner.setProgress(50);
    QVERIFY(runner.timeLeft() < 0);
}

QTEST_GUILESS_MAIN(CalculationRunnerTest)
#include "tst_calculationrunner.moc"
