#include "awkwardnumbers.h"
#include "filelines.h"
#include "fuzzy.h"
#include "namedpipe.h"
#include "resultfile.h"
#include "smalldisk.h"
#include "sweepcontroller.h"
#include "waiting.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(ResultFileStatus)

// Result files: the line format, and save / load through the controller,
// whose loaded points come back through the calculation thread.
class ResultFileTest : public QObject
{
    Q_OBJECT
private slots:
    void damagedFileIsRefusedWithItsLine_data();
    void damagedFileIsRefusedWithItsLine();
    void initTestCase();
    void formatsSixSignificantDigits_data();
    void formatsSixSignificantDigits();
    void fileHoldsWhatQtsPrintfWrites_data();
    void fileHoldsWhatQtsPrintfWrites();
    void parsesBothDecimalSeparators_data();
    void parsesBothDecimalSeparators();
    void savedPointsLoadBack_data();
    void savedPointsLoadBack();
    void savingNoPointsLeavesTheFileAlone();
    void emptyLineLoadsAsOrigin();
    void loadsTenThousandLinesInOrder();
    void loadingAMissingFileChangesNothing();
    void readerLooksAtTheHooksAndTheBound_data();
    void readerLooksAtTheHooksAndTheBound();
    void overlongLineIsRefused_data();
    void overlongLineIsRefused();
    void stoppedLoadKeepsTheShownResults();
    void fileWithoutResultPointsKeepsTheShownResults_data();
    void fileWithoutResultPointsKeepsTheShownResults();
    void unwritablePathChangesNothing_data();
    void unwritablePathChangesNothing();
    void fullDiskKeepsTheOldFileAndSaysWhy();

private:
    QString writeFile(const QString &name, const QByteArray &content);

    QTemporaryDir dir;
};

namespace
{

// Runs a command that shows points and waits until they have reached the
// controller (updateGUI closes its reset with postItemRemoved; any clearing
// the command itself does comes before).
bool deliveredAfter(SweepController &list, const std::function<void()> &command)
{
    QSignalSpy announced(&list, &SweepController::postItemRemoved);
    command();
    announced.clear();
    const bool delivered = announced.wait(hangMilliseconds);
    return delivered && !list.isRunning();
}

// The log lines of a load whose file opens.
void expectLogOfALoad()
{
    QTest::ignoreMessage(QtDebugMsg, "loadwork");
    QTest::ignoreMessage(QtDebugMsg, "fin du load");
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void comparePoints(const SurfacePoint &actual, const SurfacePoint &expected)
{
    FUZZY_COMPARE(actual.frequency, expected.frequency, 1e-9 * qAbs(expected.frequency));
    FUZZY_COMPARE(actual.se, expected.se, 1e-12);
    FUZZY_COMPARE(actual.position, expected.position, 1e-12);
}

} // namespace

void ResultFileTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // The signal names the kind without its class; the spies find it by that name.
    qRegisterMetaType<SweepController::FileProblem>("FileProblem");
}

QString ResultFileTest::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void ResultFileTest::formatsSixSignificantDigits_data()
{
    QTest::addColumn<SurfacePoint>("point");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");

    const SurfacePoint typical{1000000, 60.5, 0.15};
    const SurfacePoint rounded{999001000, -23.456789, 0.165};
    const SurfacePoint small{1e-5, 0, -0.0015};

    QTest::newRow("ru_RU commas") << typical << "ru_RU"
                                  << "1e+06\t60,5\t0,15";
    QTest::newRow("en_US points") << typical << "en_US"
                                  << "1e+06\t60.5\t0.15";
    QTest::newRow("fr_FR points") << typical << "fr_FR"
                                  << "1e+06\t60.5\t0.15";
    QTest::newRow("ru_RU rounded") << rounded << "ru_RU"
                                   << "9,99001e+08\t-23,4568\t0,165";
    QTest::newRow("en_US rounded") << rounded << "en_US"
                                   << "9.99001e+08\t-23.4568\t0.165";
    QTest::newRow("two exponent digits") << small << "en_US"
                                         << "1e-05\t0\t-0.0015";
}

void ResultFileTest::formatsSixSignificantDigits()
{
    QFETCH(SurfacePoint, point);
    QFETCH(QString, locale);
    QFETCH(QString, line);
    QCOMPARE(formatResultLine(point, locale), line);
}

void ResultFileTest::fileHoldsWhatQtsPrintfWrites_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("decimal comma") << "ru_RU";
    QTest::newRow("decimal point") << "en_US";
}

// The result file has always been written with QString::asprintf("%g"); its
// bytes stay the same for every number, however awkward.
void ResultFileTest::fileHoldsWhatQtsPrintfWrites()
{
    QFETCH(QString, locale);
    const QVector<double> numbers = awkwardNumbers();
    SurfacePoints points;
    QByteArray expected;
    for (int i = 0; i + 2 < numbers.size(); i += 3) {
        const SurfacePoint point{numbers[i], numbers[i + 1], numbers[i + 2]};
        points.append(point);
        QString line = QString::asprintf("%g\t%g\t%g\n", point.frequency, point.se, point.position);
        if (locale == "ru_RU")
            line.replace('.', ',');
        expected += line.toLatin1();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("points.txt");
    QString error;
    QVERIFY2(writeResultFile(path, points, locale, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');
    const QList<QByteArray> wanted = expected.split('\n');
    QCOMPARE(written.size(), wanted.size());
    for (int i = 0; i < written.size(); ++i)
        QCOMPARE(written[i], wanted[i]);
}

void ResultFileTest::parsesBothDecimalSeparators_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<SurfacePoint>("point");

    QTest::newRow("commas") << "1e+06\t60,5\t0,15" << SurfacePoint{1e6, 60.5, 0.15};
    QTest::newRow("points") << "1e+06\t60.5\t0.15" << SurfacePoint{1e6, 60.5, 0.15};
    QTest::newRow("empty") << "" << SurfacePoint{0, 0, 0};
    QTest::newRow("no number") << "abc\t-2,5\tx" << SurfacePoint{0, -2.5, 0};
    QTest::newRow("two fields") << "3\t4" << SurfacePoint{3, 4, 0};
    QTest::newRow("one field") << "7,25" << SurfacePoint{7.25, 0, 0};
}

void ResultFileTest::parsesBothDecimalSeparators()
{
    QFETCH(QString, line);
    QFETCH(SurfacePoint, point);
    comparePoints(parseResultLine(line), point);
}

void ResultFileTest::savedPointsLoadBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<SurfacePoint>("point");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SurfacePoint>("loaded");

    const SurfacePoint typical{1000000, 60.5, 0.15};
    QTest::newRow("ru_RU") << "ru_RU" << typical << QByteArray("1e+06\t60,5\t0,15\n") << typical;
    QTest::newRow("en_US") << "en_US" << typical << QByteArray("1e+06\t60.5\t0.15\n") << typical;
    // Six significant digits: the last digits of the frequency are lost.
    QTest::newRow("precision lost")
        << "ru_RU" << SurfacePoint{999001234, -23.456789, 0.165}
        << QByteArray("9,99001e+08\t-23,4568\t0,165\n") << SurfacePoint{999001000, -23.4568, 0.165};
}

void ResultFileTest::savedPointsLoadBack()
{
    QFETCH(QString, locale);
    QFETCH(SurfacePoint, point);
    QFETCH(QByteArray, text);
    QFETCH(SurfacePoint, loaded);

    const QString path = dir.filePath(QStringLiteral("roundtrip.txt"));
    SweepController saver;
    saver.setLocale(locale);
    saver.updateGUI({point});
    saver.save(path);
    QCOMPARE(contentOf(path), text);

    // The reader takes either separator, whatever the reading locale.
    SweepController loader;
    loader.setLocale(locale == QLatin1String("ru_RU") ? QStringLiteral("en_US")
                                                      : QStringLiteral("ru_RU"));
    QVERIFY(deliveredAfter(loader, [&] { loader.load(path); }));
    QCOMPARE(loader.items().size(), 1);
    QCOMPARE(loader.items().first().frequency, loaded.frequency);
    comparePoints(loader.items().first(), loaded);
}

void ResultFileTest::savingNoPointsLeavesTheFileAlone()
{
    const QByteArray old("1\t2\t3\n");
    const QString existing = writeFile(QStringLiteral("existing.txt"), old);
    QVERIFY(!existing.isEmpty());
    const QString absent = dir.filePath(QStringLiteral("absent.txt"));

    SweepController list;
    list.save(existing);
    list.save(absent);

    QCOMPARE(contentOf(existing), old);
    QVERIFY(!QFile::exists(absent));
}

void ResultFileTest::emptyLineLoadsAsOrigin()
{
    const QString path = writeFile(QStringLiteral("gap.txt"), "1\t2\t3\n\n4\t5\t6\n");
    QVERIFY(!path.isEmpty());
    SweepController list;
    expectLogOfALoad();
    QVERIFY(deliveredAfter(list, [&] { list.load(path); }));

    const SurfacePoints items = list.items();
    QCOMPARE(items.size(), 3);
    comparePoints(items.at(0), {1, 2, 3});
    comparePoints(items.at(1), {0, 0, 0});
    comparePoints(items.at(2), {4, 5, 6});
}

void ResultFileTest::loadsTenThousandLinesInOrder()
{
    const int count = 10000;
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(i) + "\t-" + QByteArray::number(i % 100) + ",5\t0," +
                QByteArray::number(100 + i % 10) + "\n";
    const QString path = writeFile(QStringLiteral("large.txt"), text);
    QVERIFY(!path.isEmpty());

    SweepController list;
    list.updateGUI({{1, 1, 1}, {2, 2, 2}}); // replaced, not appended to
    QVERIFY(deliveredAfter(list, [&] { list.load(path); }));

    const SurfacePoints items = list.items();
    QCOMPARE(items.size(), count);
    for (int i = 0; i < count; ++i) {
        const SurfacePoint expected{double(i), -(i % 100) - 0.5, (100 + i % 10) / 1000.0};
        comparePoints(items.at(i), expected);
    }
}

void ResultFileTest::loadingAMissingFileChangesNothing()
{
    SweepController list;
    const SurfacePoints shown{{1e6, 60.5, 0.15}};
    list.updateGUI(shown);
    QSignalSpy aboutToRemove(&list, &SweepController::preItemsRemoved);
    QSignalSpy removed(&list, &SweepController::postItemRemoved);

    QSignalSpy problems(&list, &SweepController::fileProblem);
    QTest::ignoreMessage(QtDebugMsg, "loadwork");
    QTest::ignoreMessage(QtDebugMsg, "fin du load");
    list.load(dir.filePath(QStringLiteral("missing.txt")));

    QVERIFY(problems.wait(hangMilliseconds));
    QCOMPARE(problems.first().at(0).value<SweepController::FileProblem>(),
             SweepController::CannotRead);
    QCOMPARE(aboutToRemove.count(), 0);
    QCOMPARE(removed.count(), 0);
    QVERIFY(!list.isRunning());
    QCOMPARE(list.items().size(), 1);
    comparePoints(list.items().first(), shown.first());
}

// The reader of a file of `lines` result lines, with a bound of
// `maximumLines` and a stop request that comes at the `stopAtLook`th look
// (never for 0).
void ResultFileTest::readerLooksAtTheHooksAndTheBound_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("maximumLines");
    QTest::addColumn<int>("stopAtLook");
    QTest::addColumn<ResultFileStatus>("status");

    QTest::newRow("read") << 10000 << 1e6 << 0 << ResultFileStatus::Read;
    QTest::newRow("as many lines as allowed") << 3 << 3.0 << 0 << ResultFileStatus::Read;
    QTest::newRow("one line too many") << 4 << 3.0 << 0 << ResultFileStatus::TooManyLines;
    QTest::newRow("stopped at once") << 10000 << 1e6 << 1 << ResultFileStatus::Stopped;
    QTest::newRow("stopped part-way") << 10000 << 1e6 << 3 << ResultFileStatus::Stopped;
}

// A line longer than any result line is no result file: an endless one
// (/dev/zero) would fill the memory between two looks at Stop.
void ResultFileTest::overlongLineIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QByteArray text("1\t2\t3\n");
    text += QByteArray(longestFileLine, 'x');
    text += "\n4\t5\t6\n";
    QTest::newRow("one line too long") << writeFile(QStringLiteral("long line.txt"), text);
    QTest::newRow("endless line") << QStringLiteral("/dev/zero");
}

void ResultFileTest::overlongLineIsRefused()
{
    QFETCH(QString, path);
    if (!QFileInfo::exists(path))
        QSKIP("no such file here");
    SurfacePoints points;
    QCOMPARE(readResultFile(path, 1e6, WorkHooks(), points), ResultFileStatus::LineTooLong);
    QVERIFY(points.isEmpty());
}

void ResultFileTest::readerLooksAtTheHooksAndTheBound()
{
    QFETCH(int, lines);
    QFETCH(double, maximumLines);
    QFETCH(int, stopAtLook);
    QFETCH(ResultFileStatus, status);

    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += QByteArray::number(i) + "\t40\t0.15\n";
    const QString path = writeFile(QStringLiteral("hooks.txt"), text);
    QVERIFY(!path.isEmpty());

    int looks = 0;
    QVector<double> percentages;
    WorkHooks hooks;
    hooks.stopRequested = [&] { return ++looks == stopAtLook; };
    hooks.progress = [&](double percent) { percentages.append(percent); };
    SurfacePoints points{{1, 2, 3}};
    QCOMPARE(readResultFile(path, maximumLines, hooks, points), status);

    QCOMPARE(points.size(), status == ResultFileStatus::Read ? lines : 0);
    QCOMPARE(percentages.size(), looks);
    if (status == ResultFileStatus::Read)
        QCOMPARE(looks, (lines + WorkHooks::stepsPerLook - 1) / WorkHooks::stepsPerLook);
    for (int i = 0; i < percentages.size(); ++i) {
        QVERIFY(percentages[i] >= 0.0 && percentages[i] <= 100.0);
        QVERIFY(i == 0 || percentages[i] > percentages[i - 1]);
    }
}

// Stop reaches the reading of a file: the shown points stay, and the line
// under the page says so.  The file is a pipe filled only after the stop,
// so the stop always meets a reading still going.
void ResultFileTest::stoppedLoadKeepsTheShownResults()
{
    NamedPipe pipe(dir.filePath(QStringLiteral("long.pipe")));
    QVERIFY(pipe.isValid());
    const QString path = pipe.path();
    SweepController list;
    const SurfacePoints shown{{1e6, 60.5, 0.15}};
    list.updateGUI(shown);
    QSignalSpy removed(&list, &SweepController::postItemRemoved);
    QSignalSpy problems(&list, &SweepController::fileProblem);

    expectLogOfALoad();
    list.load(path);
    QCOMPARE(list.reading(), path);
    QVERIFY(list.isRunning());
    QVERIFY(pipe.openForWriting());
    list.interrupted();
    QVERIFY(pipe.writeAndClose(NamedPipe::linesForTwoLooks("1\t4\t0\n", WorkHooks::stepsPerLook)));

    QVERIFY(problems.wait(hangMilliseconds));
    QCOMPARE(problems.first().at(0).value<SweepController::FileProblem>(),
             SweepController::ReadingStopped);
    QCOMPARE(problems.first().at(1).toString(), path);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(list.items().size(), 1);
    comparePoints(list.items().first(), shown.first());
    QVERIFY(!list.isRunning());
    QVERIFY(list.reading().isEmpty());
    QCOMPARE(list.progress(), 0.0);

    // The next load is not stopped by the old request.
    expectLogOfALoad();
    const QByteArray lines = NamedPipe::linesForTwoLooks("1\t4\t0\n", WorkHooks::stepsPerLook);
    bool filled = false;
    QVERIFY(deliveredAfter(list, [&] {
        list.load(path);
        filled = pipe.openForWriting() && pipe.writeAndClose(lines);
    }));
    QVERIFY(filled);
    QCOMPARE(list.items().size(), lines.count('\n'));
}

void ResultFileTest::unwritablePathChangesNothing_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("parent is a file") << QStringLiteral("blocker/result.txt");
    QTest::newRow("path is a directory") << QStringLiteral("folder");
}

void ResultFileTest::unwritablePathChangesNothing()
{
    QFETCH(QString, path);

    QVERIFY(!writeFile(QStringLiteral("blocker"), "keep\n").isEmpty());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    const QString target = dir.filePath(path);

    SweepController list;
    const SurfacePoints shown{{1e6, 60.5, 0.15}, {2e6, 61.5, 0.15}};
    list.updateGUI(shown);
    QSignalSpy aboutToRemove(&list, &SweepController::preItemsRemoved);
    list.save(target);

    QCOMPARE(aboutToRemove.count(), 0);
    QCOMPARE(list.items().size(), shown.size());
    QCOMPARE(contentOf(dir.filePath(QStringLiteral("blocker"))), QByteArray("keep\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

// On a full disk the window's save said nothing and left an empty file in
// place of the old one.
void ResultFileTest::fullDiskKeepsTheOldFileAndSaysWhy()
{
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    const QString path = disk.filePath(QStringLiteral("result.txt"));
    const QByteArray old("1\t2\t3\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    QVERIFY(disk.fill());

    SweepController list;
    list.updateGUI({{1e6, 60.5, 0.15}, {2e6, 61.5, 0.15}});
    QSignalSpy problems(&list, &SweepController::fileProblem);
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable("Could not write the result file \"" + path + "\""));
    list.save(path);

    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.first().at(0).value<SweepController::FileProblem>(),
             SweepController::CannotWrite);
    QCOMPARE(problems.first().at(2).toString(), QStringLiteral("No space left on device"));
    QCOMPARE(contentOf(path), old);
    QCOMPARE(disk.entries(), QStringList{"result.txt"});
    QVERIFY(list.unsavedResults() || list.shown() != ShownResults::Calculation);
}

void ResultFileTest::damagedFileIsRefusedWithItsLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("damage");
    const QByteArray good = "1e+06\t60,5\t0,15\n5,5e+08\t40,25\t0,15\n";
    const QByteArray header = "# frequency\tSE\tlVal\n";
    // Each of these read as an extra (0, 0, 0) point or a point of zeros,
    // and a damaged header lost the axis.
    QTest::newRow("header with spaces for tabs")
        << "# frequency SE lVal\n" + good << "строка 1: заголовок не называет параметр";
    QTest::newRow("header of four columns")
        << "# frequency\tSE\tlVal\tmore\n" + good << "строка 1: заголовок";
    QTest::newRow("Cyrillic axis name")
        << QByteArray("# frequency\tSE\tдлина\n") + good << "строка 1: заголовок";
    QTest::newRow("empty axis name") << "# frequency\tSE\t\n" + good << "строка 1: заголовок";
    QTest::newRow("unknown axis name") << "# frequency\tSE\tzVal\n" + good << "строка 1: заголовок";
    QTest::newRow("two files joined")
        << header + good + header + good << "строка 4: заголовок не в начале файла";
    QTest::newRow("line of four numbers") << good + "1e+06\t60,5\t0,15\t7\n"
                                          << "строка 3: не три числа через табуляцию";
    QTest::newRow("last line cut short") << good + "5,5e+08"
                                         << "строка 3: не три числа";
    QTest::newRow("last line cut after a tab") << good + "5,5e+08\t40"
                                               << "строка 3: не три числа";
}

// The window's Open showed such a file with made-up points; now it keeps
// what is shown and says which line is damaged.
void ResultFileTest::damagedFileIsRefusedWithItsLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, damage);
    const QString path = writeFile(QStringLiteral("damaged.txt"), content);
    QVERIFY(!path.isEmpty());
    SurfacePoints points{{1, 2, 3}};
    QString axis, told;
    QCOMPARE(readResultFile(path, 1e6, WorkHooks(), points, &axis, &told),
             ResultFileStatus::DamagedLine);
    QVERIFY(points.isEmpty());
    QVERIFY2(told.startsWith(damage), qPrintable(told));

    SweepController list;
    const SurfacePoints shown{{1e6, 60.5, 0.15}};
    list.updateGUI(shown);
    QSignalSpy problems(&list, &SweepController::fileProblem);
    expectLogOfALoad();
    list.load(path);
    QVERIFY(problems.wait(hangMilliseconds));
    QCOMPARE(problems.first().at(0).value<SweepController::FileProblem>(),
             SweepController::DamagedLine);
    QCOMPARE(problems.first().at(2).toString(), told);
    QCOMPARE(list.items().size(), 1);
    comparePoints(list.items().first(), shown.first());
}

void ResultFileTest::fileWithoutResultPointsKeepsTheShownResults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("prose") << QByteArray("Shielding notes\nabc\tdef\tghi\n");
    QTest::newRow("a data file of two columns") << QByteArray("# f\tSE\n1e6\t40\n2e6\t41\n");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void ResultFileTest::fileWithoutResultPointsKeepsTheShownResults()
{
    QFETCH(QByteArray, content);
    const QString path = writeFile(QStringLiteral("other.txt"), content);
    QVERIFY(!path.isEmpty());
    SweepController list;
    const SurfacePoints shown{{1e6, 60.5, 0.15}, {2e6, 61.5, 0.15}};
    list.updateGUI(shown);
    QSignalSpy removed(&list, &SweepController::postItemRemoved);
    QSignalSpy problems(&list, &SweepController::fileProblem);

    expectLogOfALoad();
    list.load(path);

    QVERIFY(problems.wait(hangMilliseconds));
    QCOMPARE(removed.count(), 0);
    QVERIFY(!list.isRunning());
    QCOMPARE(list.items().size(), 2);
    comparePoints(list.items().at(1), shown.at(1));
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.first().at(0).value<SweepController::FileProblem>(),
             SweepController::NoResultPoints);
    QCOMPARE(problems.first().at(1).toString(), path);
}

QTEST_GUILESS_MAIN(ResultFileTest)
#include "tst_resultfile.moc"
