// The SE chart without Qt Quick: threshold ranges, the legend, the view's
// reset, the logarithmic axis and the readout's nearest points.
#include "curvechart.h"
#include "frequencyranges.h"
#include "fuzzy.h"

#include <QtTest>
#include <cmath>
#include <qcustomplot.h>

Q_DECLARE_METATYPE(QVector<FrequencyRange>)

namespace
{

const QSize plotSize(600, 400);

} // namespace

class TestCurveChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rangesBelow_data();
    void rangesBelow();
    void mergedRangesJoinOverlaps();
    void thresholdMarksEveryShownCurve();
    void legendAppearsWithTheSecondCurve();
    void sameKeyReplacesTheCurve();
    void resetViewSpansTheShownCurves();
    void logarithmicAxisLeavesOutNonPositiveFrequencies();
    void readoutFindsTheNearestPointOfEachShownCurve_data();
    void readoutFindsTheNearestPointOfEachShownCurve();
    void shadedRangesReplaceTheirGroupOnly();

private:
    QCustomPlot *m_plot = nullptr;
    CurveChart *m_chart = nullptr;
};

void TestCurveChart::init()
{
    m_plot = new QCustomPlot;
    m_plot->resize(plotSize);
    m_plot->setViewport(QRect(QPoint(), plotSize));
    m_chart = new CurveChart(*m_plot);
}

void TestCurveChart::cleanup()
{
    delete m_chart;
    delete m_plot;
}

void TestCurveChart::rangesBelow_data()
{
    QTest::addColumn<QVector<double>>("f");
    QTest::addColumn<QVector<double>>("se");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QVector<FrequencyRange>>("expected");

    const QVector<double> f{0, 10, 20, 30, 40};
    QTest::newRow("all above") << f << QVector<double>{50, 60, 70, 60, 50} << 40.0
                               << QVector<FrequencyRange>{};
    QTest::newRow("dip crossed twice")
        << f << QVector<double>{60, 20, 20, 60, 60} << 40.0 << QVector<FrequencyRange>{{5, 25}};
    QTest::newRow("starts below") << f << QVector<double>{0, 80, 80, 80, 80} << 40.0
                                  << QVector<FrequencyRange>{{0, 5}};
    QTest::newRow("ends below") << f << QVector<double>{80, 80, 80, 80, 0} << 40.0
                                << QVector<FrequencyRange>{{35, 40}};
    QTest::newRow("two dips") << f << QVector<double>{30, 50, 30, 50, 30} << 40.0
                              << QVector<FrequencyRange>{{0, 5}, {15, 25}, {35, 40}};
    QTest::newRow("equal to the threshold is not below")
        << f << QVector<double>{40, 40, 40, 40, 40} << 40.0 << QVector<FrequencyRange>{};
    QTest::newRow("NaN breaks the curve") << f << QVector<double>{0, NAN, 0, 80, 80} << 40.0
                                          << QVector<FrequencyRange>{{0, 0}, {20, 25}};
    QTest::newRow("no points") << QVector<double>{} << QVector<double>{} << 40.0
                               << QVector<FrequencyRange>{};
}

void TestCurveChart::rangesBelow()
{
    QFETCH(QVector<double>, f);
    QFETCH(QVector<double>, se);
    QFETCH(double, threshold);
    QFETCH(QVector<FrequencyRange>, expected);

    const QVector<FrequencyRange> ranges = ::rangesBelow(f, se, threshold);
    QCOMPARE(ranges.size(), expected.size());
    for (int k = 0; k < ranges.size(); ++k) {
        FUZZY_COMPARE(ranges[k].from, expected[k].from, 1e-12);
        FUZZY_COMPARE(ranges[k].to, expected[k].to, 1e-12);
    }
}

void TestCurveChart::mergedRangesJoinOverlaps()
{
    const QVector<FrequencyRange> merged = mergedRanges({{30, 40}, {0, 10}, {5, 20}, {20, 25}});
    QCOMPARE(merged, (QVector<FrequencyRange>{{0, 25}, {30, 40}}));
}

void TestCurveChart::thresholdMarksEveryShownCurve()
{
    m_chart->setCurve("a", "A", Qt::red, {0, 10, 20}, {60, 20, 60});
    m_chart->setCurve("b", "B", Qt::blue, {0, 10, 20, 30}, {60, 60, 60, 20});
    m_chart->setThreshold(40);
    QCOMPARE(m_chart->rangesBelowThreshold(), (QVector<FrequencyRange>{{5, 15}, {25, 30}}));

    m_chart->setCurveShown("b", false);
    QCOMPARE(m_chart->rangesBelowThreshold(), (QVector<FrequencyRange>{{5, 15}}));

    m_chart->setThreshold(NAN);
    QVERIFY(m_chart->rangesBelowThreshold().isEmpty());
    // Only the cursorless chart's own items: no line, no marks are left.
    QCOMPARE(m_plot->itemCount(), 0);
}

void TestCurveChart::legendAppearsWithTheSecondCurve()
{
    m_chart->setCurve("live", "Live", Qt::red, {1, 2}, {3, 4});
    QVERIFY(!m_plot->legend->visible());
    m_chart->setCurve("snapshot1", "Snapshot 1", Qt::blue, {1, 2}, {5, 6});
    QVERIFY(m_plot->legend->visible());
    QCOMPARE(m_plot->legend->itemCount(), 2);
    // The legend lists what is drawn.
    m_chart->setCurveShown("snapshot1", false);
    QVERIFY(!m_plot->legend->visible());
    m_chart->setCurveShown("snapshot1", true);
    QCOMPARE(m_plot->legend->itemCount(), 2);
    m_chart->removeCurve("snapshot1");
    QVERIFY(!m_plot->legend->visible());
    QCOMPARE(m_plot->graphCount(), 1);
}

void TestCurveChart::sameKeyReplacesTheCurve()
{
    m_chart->setCurve("live", "Live", Qt::red, {1, 2}, {3, 4});
    m_chart->setCurveShown("live", false);
    m_chart->setCurve("live", "Live again", Qt::red, {3, 1, 2}, {30, 10, 20});
    QCOMPARE(m_plot->graphCount(), 1);
    const ChartCurve curve = m_chart->curves().first();
    QCOMPARE(curve.label, QStringLiteral("Live again"));
    QVERIFY(!curve.shown);
    QCOMPARE(curve.frequencies, (QVector<double>{1, 2, 3}));
    QCOMPARE(curve.values, (QVector<double>{10, 20, 30}));
}

void TestCurveChart::resetViewSpansTheShownCurves()
{
    m_chart->setCurve("a", "A", Qt::red, {1e6, 1e9}, {10, 20});
    m_chart->setCurve("b", "B", Qt::blue, {5e5, 2e9}, {-30, 90});
    m_chart->setCurve("empty", "E", Qt::green, {}, {});
    m_chart->resetView();
    QCOMPARE(m_plot->xAxis->range(), QCPRange(5e5, 2e9));
    QCOMPARE(m_plot->yAxis->range(), QCPRange(-30, 90));

    m_plot->xAxis->setRange(1, 2);
    m_plot->yAxis->scaleRange(0.1);
    m_chart->setCurveShown("b", false);
    m_chart->resetView();
    QCOMPARE(m_plot->xAxis->range(), QCPRange(1e6, 1e9));
    QCOMPARE(m_plot->yAxis->range(), QCPRange(10, 20));
}

void TestCurveChart::logarithmicAxisLeavesOutNonPositiveFrequencies()
{
    m_chart->setCurve("a", "A", Qt::red, {0, 1e3, 1e6, 1e9}, {1, 2, 3, 4});
    m_chart->setLogFrequency(true);
    QCOMPARE(m_plot->xAxis->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(m_plot->xAxis->range(), QCPRange(1e3, 1e9));
    QVERIFY(qSharedPointerDynamicCast<QCPAxisTickerLog>(m_plot->xAxis->ticker()));

    m_chart->setLogFrequency(false);
    QCOMPARE(m_plot->xAxis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(m_plot->xAxis->range(), QCPRange(0, 1e9));
    QVERIFY(!qSharedPointerDynamicCast<QCPAxisTickerLog>(m_plot->xAxis->ticker()));
}

void TestCurveChart::readoutFindsTheNearestPointOfEachShownCurve_data()
{
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<double>("nearestA");
    QTest::addColumn<double>("nearestB");

    // A every 100 Hz from 100 to 1000, B at 150, 480 and 900 Hz.
    QTest::newRow("linear, between two of A") << false << 432.0 << 400.0 << 480.0;
    QTest::newRow("linear, past the last of B") << false << 990.0 << 1000.0 << 900.0;
    QTest::newRow("linear, before the first") << false << 100.0 << 100.0 << 150.0;
    // 300 Hz is nearer 150 than 480 in hertz, but nearer 480 on screen
    // when the axis is logarithmic (a ratio of 1.6 against 2).
    QTest::newRow("linear, by hertz") << false << 300.0 << 300.0 << 150.0;
    QTest::newRow("logarithmic, by ratio") << true << 300.0 << 300.0 << 480.0;
}

void TestCurveChart::readoutFindsTheNearestPointOfEachShownCurve()
{
    QFETCH(bool, logarithmic);
    QFETCH(double, pointer);
    QFETCH(double, nearestA);
    QFETCH(double, nearestB);

    QVector<double> fa, sa;
    for (int k = 1; k <= 10; ++k) {
        fa.append(100.0 * k);
        sa.append(k);
    }
    m_chart->setCurve("a", "A", Qt::red, fa, sa);
    m_chart->setCurve("b", "B", Qt::blue, {900, 150, 480}, {-9, -1.5, -4.8});
    m_chart->setCurve("hidden", "H", Qt::green, {432}, {0});
    m_chart->setCurveShown("hidden", false);
    m_chart->setLogFrequency(logarithmic);
    m_plot->replot();

    const QPointF pixel(m_plot->xAxis->coordToPixel(pointer), m_plot->yAxis->coordToPixel(0.5));
    const Readout readout = m_chart->readout(pixel);
    QVERIFY(readout.inside);
    FUZZY_COMPARE(readout.frequency, pointer, pointer * 1e-9);
    FUZZY_COMPARE(readout.value, 0.5, 1e-9);
    QCOMPARE(readout.nearest.size(), 2);
    QCOMPARE(readout.nearest[0].label, QStringLiteral("A"));
    FUZZY_COMPARE(readout.nearest[0].frequency, nearestA, 0);
    FUZZY_COMPARE(readout.nearest[0].value, nearestA / 100, 0);
    QCOMPARE(readout.nearest[1].label, QStringLiteral("B"));
    FUZZY_COMPARE(readout.nearest[1].frequency, nearestB, 0);
    FUZZY_COMPARE(readout.nearest[1].value, -nearestB / 100, 0);

    QVERIFY(!m_chart->readout(QPointF(1, 1)).inside);
}

void TestCurveChart::shadedRangesReplaceTheirGroupOnly()
{
    m_chart->setShadedRanges("validity", {{1, 2}, {3, 4}}, Qt::gray);
    m_chart->setShadedRanges("other", {{5, 6}}, Qt::gray);
    QCOMPARE(m_plot->itemCount(), 3);
    m_chart->setShadedRanges("validity", {{7, 8}}, Qt::gray);
    QCOMPARE(m_plot->itemCount(), 2);
    QCOMPARE(m_chart->shadedRanges("validity"), (QVector<FrequencyRange>{{7, 8}}));
    QCOMPARE(m_chart->shadedRanges("other"), (QVector<FrequencyRange>{{5, 6}}));
}

QTEST_MAIN(TestCurveChart)
#include "tst_curvechart.moc"
