#include "filemode.h"
#include "rundescription.h"
#include "sweep.h"

#include <QSet>
#include <QtTest>

// The line that says which method and parameters produced what is shown:
// the parameters of the method's own enclosure kind, nothing it does not
// read.
class RunDescriptionTest : public QObject
{
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void sources_data();
    void sources();
    void positionsAsTheRunWalksThem_data();
    void positionsAsTheRunWalksThem();
};

void RunDescriptionTest::sweep_data()
{
    QTest::addColumn<SweepRequest>("request");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    const QString nbsp = QString(QChar(0x00a0));
    QTest::newRow("default box, Robinson")
        << SweepRequest() << "ru_RU"
        << "Robinson et al. · a = 300 мм, b = 120 мм, d = 300 мм, t = 1,5 мм, w = 12 мм, "
           "l = 12 мм · 1–1000 МГц, 1" +
               nbsp + "000 × 10 точек";

    SweepRequest shi;
    shi.params.funcVal = 1;
    shi.params.xVal = 0.1;
    QTest::newRow("Shi reads where the aperture is")
        << shi << "en_US"
        << "Shi et al. · a = 300 мм, b = 120 мм, d = 300 мм, t = 1.5 мм, w = 12 мм, l = 12 мм, "
           "x = 100 мм, y = 60 мм · 1–1000 МГц, 1,000 × 10 точек";

    // The varied length is told with its range, not at the value the
    // parameter page holds.
    SweepRequest varied;
    varied.varied.name = "lVal";
    varied.varied.values = {0.01, 0.02, 0.03};
    QTest::newRow("a varied parameter")
        << varied << "en_US"
        << "Robinson et al. · a = 300 мм, b = 120 мм, d = 300 мм, t = 1.5 мм, w = 12 мм · "
           "1–1000 МГц, 1,000 точек × 3 значений lVal (0.01 … 0.03)";

    SweepRequest array;
    array.selType = 2;
    array.params.funcVal = 6;
    QTest::newRow("aperture array, Dehkhoda")
        << array << "ru_RU"
        << "Dehkhoda et al. · a = 300 мм, b = 120 мм, d = 300 мм, w = 12 мм, map = 7, nap = 3, "
           "dh = 20 мм, dv = 20 мм · 1–1000 МГц, 1" +
               nbsp + "000 × 10 точек";

    SweepRequest cylinder;
    cylinder.selType = 3;
    cylinder.params.funcVal = 8;
    cylinder.params.fMinVal = 2.5e8;
    QTest::newRow("cylinder")
        << cylinder << "ru_RU"
        << "Wamg et al. · t = 1,5 мм, r = 150 мм, ap = 80 мм · 250–1000 МГц, 1" + nbsp +
               "000 × 10 точек";

    SweepRequest file;
    file.fileBool = true;
    file.file = "/tmp/measured/se.txt";
    QTest::newRow("data file") << file << "ru_RU"
                               << "Файл данных «se.txt» · a = 300 мм, d = 300 мм · 10 точек "
                                  "наблюдения";
}

void RunDescriptionTest::sweep()
{
    QFETCH(SweepRequest, request);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(describeSweep(request, QLocale(locale)), expected);
}

void RunDescriptionTest::sources_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << int(PointsSource::Nothing) << "";
    QTest::newRow("result file") << int(PointsSource::ResultFile) << "Файл результатов «run 1.txt»";
    QTest::newRow("difference") << int(PointsSource::Difference) << "Разность снимков 1 и 2";
}

void RunDescriptionTest::sources()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    PointsSource source;
    source.kind = PointsSource::Kind(kind);
    source.file = QStringLiteral("/home/user/run 1.txt");
    QCOMPARE(describeSource(source, QLocale(QStringLiteral("ru_RU"))), expected);
}

// The count of observation points is the count the run walks: the steps
// add up in floating point and a method's sweep compares positions in whole
// millimetres, so pstepVal alone is not it (9 steps from 0 to 27 mm walk
// ten positions).
void RunDescriptionTest::positionsAsTheRunWalksThem_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("fileMode");

    QTest::newRow("defaults") << 0.15 << 0.3 << 10.0 << false;
    QTest::newRow("steps that fall short of the end") << 0.0 << 0.027 << 9.0 << false;
    QTest::newRow("thirteen steps over 14 mm") << 0.0 << 0.014 << 13.0 << false;
    QTest::newRow("a fractional count") << 0.15 << 0.3 << 10.5 << false;
    QTest::newRow("one position") << 0.3 << 0.3 << 10.0 << false;
    QTest::newRow("data file: defaults") << 0.15 << 0.3 << 10.0 << true;
    QTest::newRow("data file: the end included") << 0.15 << 0.3 << 3.0 << true;
}

void RunDescriptionTest::positionsAsTheRunWalksThem()
{
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(double, count);
    QFETCH(bool, fileMode);

    SweepRequest request;
    request.params.pVal = first;
    request.params.dVal = last;
    request.pstepVal = count;
    request.params.nPointsVal = 2;
    request.fileBool = fileMode;
    SurfacePoints points;
    if (fileMode)
        QVERIFY(evaluateDataFile(request, {DataLine{1e6, 1.0}}, WorkHooks(), points));
    else
        runSweep(request, points, WorkHooks());
    QSet<double> positions;
    for (const SurfacePoint &point : qAsConst(points))
        positions.insert(point.position);

    const QString walked = QString::number(positions.size());
    const QString description = describeSweep(request, QLocale(QStringLiteral("en_US")));
    QVERIFY2(description.endsWith(fileMode
                                      ? walked + QStringLiteral(" точек наблюдения")
                                      : QStringLiteral("2 × ") + walked + QStringLiteral(" точек")),
             qPrintable(QStringLiteral("%1 positions walked: %2").arg(walked, description)));
}

QTEST_GUILESS_MAIN(RunDescriptionTest)
#include "tst_rundescription.moc"
