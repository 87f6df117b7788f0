// calyxon-cli beyond the electric SE at a point: --field for the magnetic
// SE beside the electric one, and --method power-balance for the average
// SE of the box against frequency.
#include "clirunner.h"
#include "fuzzy.h"
#include "resultreading.h"

#include <dispatch.h>

#include <QTemporaryDir>
#include <QtTest>

namespace
{

QList<QByteArray> csvRows(const QString &path)
{
    QList<QByteArray> rows = readFile(path).split('\n');
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

double cell(const QByteArray &row, int column)
{
    return row.split(',').value(column).toDouble();
}

// The columns of the CSV of --method power-balance at the frequency f.
QByteArray rowAt(const QList<QByteArray> &rows, double f)
{
    for (const QByteArray &row : rows) {
        if (cell(row, 0) == f)
            return row;
    }
    return {};
}

} // namespace

class CliFieldsAndBalanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void bothFieldsSitBesideEachOther_data();
    void bothFieldsSitBesideEachOther();
    void magneticResultFileHoldsTheMagneticSe();
    void refusedCombinations_data();
    void refusedCombinations();
    void nestedChamberCheckCase();
    void singleApertureIgnoresArrayCounts_data();
    void singleApertureIgnoresArrayCounts();
    void warnsBelowTheSchroederFrequency();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CliFieldsAndBalanceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CliFieldsAndBalanceTest::bothFieldsSitBesideEachOther_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("one mode") << "robinson";
    QTest::newRow("mode sum") << "ren";
}

// The electric column of --field both is the electric-only run to the last
// bit; the magnetic column is the method's magnetic SE at that point.
void CliFieldsAndBalanceTest::bothFieldsSitBesideEachOther()
{
    QFETCH(QString, method);
    const QStringList sweep{"--method", method,       "--set",  "nPointsVal=7",
                            "--set",    "pstepVal=2", "--quiet"};
    const QString both = m_dir->filePath("both.csv");
    const QString electric = m_dir->filePath("electric.csv");
    CommandRun run = runCommand(sweep + QStringList{"--field", "both", "--csv", both});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    run = runCommand(sweep + QStringList{"--csv", electric});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());

    const QList<QByteArray> bothRows = csvRows(both);
    const SurfacePoints electricPoints = readCsv(electric);
    QCOMPARE(bothRows.first(), QByteArray("frequency_hz,se_db,sm_db,position_m"));
    QCOMPARE(bothRows.size() - 1, electricPoints.size());
    QCOMPARE(electricPoints.size(), 14);

    shielding::MethodParameters params;
    params.funcVal = method == "ren" ? shielding::Ren : shielding::Robinson;
    params.nPointsVal = 7;
    for (int i = 0; i < electricPoints.size(); ++i) {
        const QByteArray &row = bothRows[i + 1];
        const SurfacePoint &point = electricPoints[i];
        QVERIFY2(sameBits(cell(row, 1), point.se), row.constData());
        shielding::IterationCount iterations = 0;
        shielding::MethodWorkspace workspace;
        const shielding::PointShielding direct = shielding::evaluateShielding(
            2 * params.funcVal + 1, point.frequency, point.position, params, iterations, workspace);
        QVERIFY2(sameBits(cell(row, 2), direct.magnetic), row.constData());
        QVERIFY(cell(row, 2) != cell(row, 1));
    }
}

// A result file has one SE column: a magnetic run puts the magnetic SE
// there, with the CSV's sm_db header for the same run.
void CliFieldsAndBalanceTest::magneticResultFileHoldsTheMagneticSe()
{
    const QString out = m_dir->filePath("magnetic.txt");
    const QString csv = m_dir->filePath("magnetic.csv");
    const CommandRun run =
        runCommand({"--field", "magnetic", "--set", "nPointsVal=3", "--set", "pstepVal=1", "--out",
                    out, "--csv", csv, "--locale", "en_US", "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    const QList<QByteArray> rows = csvRows(csv);
    QCOMPARE(rows.first(), QByteArray("frequency_hz,sm_db,position_m"));
    const QList<QByteArray> lines = readFile(out).trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < lines.size(); ++i)
        FUZZY_COMPARE(lines[i].split('\t').value(1).toDouble(), cell(rows[i + 1], 1),
                      1e-4 * std::fabs(cell(rows[i + 1], 1)));
}

void CliFieldsAndBalanceTest::refusedCombinations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("both into a result file") << QStringList{"--field", "both", "--out", "x.txt"};
    QTest::newRow("unknown field") << QStringList{"--field", "electrical"};
    QTest::newRow("magnetic comparison") << QStringList{"--field", "magnetic", "--compare-methods"};
    QTest::newRow("power balance into a result file")
        << QStringList{"--method", "power-balance", "--out", "x.txt"};
    QTest::newRow("power balance at a position")
        << QStringList{"--method", "power-balance", "--plot", "x.png", "--at", "0.1"};
    QTest::newRow("power balance with a field")
        << QStringList{"--method", "power-balance", "--field", "magnetic"};
    QTest::newRow("absorption efficiency above 1")
        << QStringList{"--method", "power-balance", "--set", "absorberEffVal=1.5"};
    QTest::newRow("no such apertures")
        << QStringList{"--method", "power-balance", "--set", "aperturesVal=4"};
    QTest::newRow("circle wider than the box's wall") << QStringList{
        "--method", "power-balance", "--set", "aperturesVal=1", "--set", "apVal=0.07"};
}

// Refused before any calculation, with exit code 2 and nothing written.
void CliFieldsAndBalanceTest::refusedCombinations()
{
    QFETCH(QStringList, arguments);
    const QString csv = m_dir->filePath("refused.csv");
    const CommandRun run = runCommand(arguments + QStringList{"--csv", csv, "--quiet"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.standardError.isEmpty());
    QVERIFY(!QFile::exists(csv));
}

// The nested reverberation chambers of the aegpwb tutorial as a parameter
// file, in one polarisability convention (see tst_powerbalance.cpp): 85.73
// dB at 0.3 GHz, 57.16 dB at 1 GHz, 24.31 dB at 100 GHz, Q 946 at 1 GHz.
void CliFieldsAndBalanceTest::nestedChamberCheckCase()
{
    const QString csv = m_dir->filePath("chamber.csv");
    CommandRun run = runCommand(
        {"--method", "power-balance", "--params", QStringLiteral(CHECK_CASE), "--csv", csv});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QVERIFY2(run.standardError.contains("f60 = "), run.standardError.constData());
    QList<QByteArray> rows = csvRows(csv);
    QCOMPARE(rows.first(), QByteArray("frequency_hz,se_db,q"));
    QCOMPARE(rows.size(), 101);
    FUZZY_COMPARE(cell(rowAt(rows, 1e9), 1), 57.16, 0.01);
    FUZZY_COMPARE(cell(rowAt(rows, 1e9), 2), 946.0, 5.0);
    FUZZY_COMPARE(cell(rowAt(rows, 100e9), 1), 24.31, 0.01);

    run = runCommand({"--method", "power-balance", "--params", QStringLiteral(CHECK_CASE), "--set",
                      "fMinVal=0.3e9", "--set", "nPointsVal=1", "--csv", csv, "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    rows = csvRows(csv);
    QCOMPARE(rows.size(), 2);
    FUZZY_COMPARE(cell(rows[1], 1), 85.73, 0.01);
}

// One aperture reads neither napVal nor mapVal: counts that would not fit
// the wall as an array do not refuse it; as an array they do.
void CliFieldsAndBalanceTest::singleApertureIgnoresArrayCounts_data()
{
    QTest::addColumn<QString>("apertures");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("one rectangle") << "aperturesVal=0" << 0;
    QTest::newRow("one circle") << "aperturesVal=1" << 0;
    QTest::newRow("array of rectangles") << "aperturesVal=2" << 2;
}

void CliFieldsAndBalanceTest::singleApertureIgnoresArrayCounts()
{
    QFETCH(QString, apertures);
    QFETCH(int, exitCode);
    const QString csv = m_dir->filePath("single.csv");
    const CommandRun run =
        runCommand({"--method", "power-balance", "--set", apertures, "--set", "lVal=0.2", "--set",
                    "wVal=0.03", "--set", "apVal=0.01", "--csv", csv, "--quiet"});
    QVERIFY2(run.exitCode == exitCode, run.standardError.constData());
    QCOMPARE(QFile::exists(csv), exitCode == 0);
}

// The average describes the box only above f60 and above the Schroeder
// frequency (the default box: 2.74 GHz and about 32 GHz): a sweep between
// them is warned about, one above both is not.
void CliFieldsAndBalanceTest::warnsBelowTheSchroederFrequency()
{
    const QString csv = m_dir->filePath("schroeder.csv");
    CommandRun run = runCommand({"--method", "power-balance", "--set", "fMinVal=5e9", "--set",
                                 "fMaxVal=10e9", "--set", "nPointsVal=3", "--csv", csv});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QVERIFY2(run.standardError.contains("warning: below"), run.standardError.constData());
    QVERIFY2(run.standardError.contains("Schroeder"), run.standardError.constData());
    run = runCommand({"--method", "power-balance", "--set", "fMinVal=100e9", "--set",
                      "fMaxVal=200e9", "--set", "nPointsVal=3", "--csv", csv});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QVERIFY2(!run.standardError.contains("warning"), run.standardError.constData());
}

QTEST_GUILESS_MAIN(CliFieldsAndBalanceTest)
#include "tst_clifieldsandbalance.moc"
