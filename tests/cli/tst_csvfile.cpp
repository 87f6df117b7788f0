// The CSV keeps every double to the last bit.
#include "awkwardnumbers.h"
#include "csvfile.h"
#include "resultreading.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

class CsvFileTest : public QObject
{
    Q_OBJECT
private slots:
    void lineLayout();
    void numbersAreWhatToCharsWrites();
    void roundTripIsBitExact_data();
    void roundTripIsBitExact();
    void failedWriteLeavesNoFile();
    void fittedCurvesStateTheirError();
};

void CsvFileTest::lineLayout()
{
    QCOMPARE(csvLine({1e6, 60.5, 0.15}), QByteArray("1000000,60.5,0.14999999999999999"));
    QCOMPARE(csvLine({999001000, -23.456789, 0.285}),
             QByteArray("999001000,-23.456789000000001,0.28499999999999998"));
}

// The CSV has always been written with std::to_chars (printf's "%.17g");
// its bytes stay the same for every number, however awkward.
void CsvFileTest::numbersAreWhatToCharsWrites()
{
    const QVector<double> numbers = awkwardNumbers();
    for (double value : numbers) {
        char text[64];
        const char *end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
        QCOMPARE(csvNumber(value), QByteArray(text, int(end - text)));
    }
    // Whole lines too, written in blocks.
    SurfacePoints points;
    QByteArray expected = "frequency_hz,se_db,position_m\n";
    for (int i = 0; i + 2 < numbers.size(); i += 3) {
        points.append({numbers[i], numbers[i + 1], numbers[i + 2]});
        expected += csvNumber(numbers[i]) + ',' + csvNumber(numbers[i + 1]) + ',' +
                    csvNumber(numbers[i + 2]) + '\n';
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("points.csv");
    QString error;
    QVERIFY2(writeCsvFile(path, points, &error), qPrintable(error));
    QCOMPARE(readFile(path), expected);
}

void CsvFileTest::roundTripIsBitExact_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("0.1") << 0.1;
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("sum of steps") << 0.15 + 3 * 0.015;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("smallest normal") << DBL_MIN;
    QTest::newRow("largest") << DBL_MAX;
    QTest::newRow("2^53 + 2") << 9007199254740994.0;
    QTest::newRow("infinity") << HUGE_VAL;
    QTest::newRow("negative infinity") << -HUGE_VAL;
    QTest::newRow("one ulp above 1") << std::nextafter(1.0, 2.0);
}

void CsvFileTest::roundTripIsBitExact()
{
    QFETCH(double, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("points.csv");
    const SurfacePoints points = {{value, -value, 1.0}, {1.0, value, -value}};
    QString error;
    QVERIFY2(writeCsvFile(path, points, &error), qPrintable(error));

    QVERIFY(readFile(path).startsWith("frequency_hz,se_db,position_m\n"));
    const SurfacePoints read = readCsv(path);
    QCOMPARE(read.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        const bool same = sameBits(read[i].frequency, points[i].frequency) &&
                          sameBits(read[i].se, points[i].se) &&
                          sameBits(read[i].position, points[i].position);
        QVERIFY2(same, qPrintable(describePoint(i, read[i])));
    }
}

void CsvFileTest::failedWriteLeavesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/points.csv");
    QString error;
    QVERIFY(!writeCsvFile(path, {{1, 2, 3}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

// A fitted full-wave result says so above the columns, with its estimated
// error; a whole record's file starts with the columns as it always did.
void CsvFileTest::fittedCurvesStateTheirError()
{
    fullwave::FullwaveResult result;
    result.frequencies = {1e8, 2e8};
    result.positions = {0.15};
    result.se = {{10.0, 20.0}};
    result.noiseFloor = {{90.0, 90.0}};
    result.validLow = 1e8;
    result.validHigh = 2e8;
    result.recordSeconds = 1.5e-7;
    result.timeSteps = 18648;
    const SurfacePoints points{{1e8, 11.0, 0.15}, {2e8, 21.0, 0.15}};
    QTemporaryDir dir;
    const auto firstLines = [&](const fullwave::FullwaveResult &written) {
        const QString path = dir.filePath("points.csv");
        QString error;
        if (!writeCsvFile(path, points, &error, &written))
            qFatal("%s", qPrintable(error));
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll().split('\n').mid(0, 2);
    };
    QCOMPARE(firstLines(result).at(0),
             QByteArray("frequency_hz,se_db,position_m,fullwave_se_db,fullwave_valid"));
    result.fitCheckpointStep = 1865;
    result.fitChangeDb = 0.009;
    result.fitResidual = 1e-4;
    const QList<QByteArray> fitted = firstLines(result);
    QCOMPARE(fitted.at(0), QByteArray("# full-wave: fitted ring-down at step 1865 of 18648, "
                                      "estimated error 0.009 dB (the last two checkpoints), "
                                      "fit residual -80.0 dB"));
    QCOMPARE(fitted.at(1),
             QByteArray("frequency_hz,se_db,position_m,fullwave_se_db,fullwave_valid"));
}

QTEST_APPLESS_MAIN(CsvFileTest)
#include "tst_csvfile.moc"
