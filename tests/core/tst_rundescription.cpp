#include "rundescription.h"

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

QTEST_GUILESS_MAIN(RunDescriptionTest)
#include "tst_rundescription.moc"
