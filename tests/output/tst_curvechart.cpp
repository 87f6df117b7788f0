// The SE chart without Qt Quick: ranges below a level, the legend and its
// place, the view's reset and the SE axis' margin, the frequency axis' unit
// and ticks, the logarithmic axis and the readout's nearest points.
#include "chartrows.h"
#include "curvechart.h"
#include "curvestyle.h"
#include "frequencyranges.h"
#include "fuzzy.h"
#include "legendrow.h"

#include <plotcurves.h>

#include <QtTest>
#include <cmath>
#include <qcustomplot.h>

Q_DECLARE_METATYPE(QVector<FrequencyRange>)
Q_DECLARE_METATYPE(QCPRange)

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
    void legendAppearsWithTheSecondCurve();
    void bandsHaveLegendEntriesAfterTheCurves();
    void sameKeyReplacesTheCurve();
    void resetViewSpansTheShownCurves();
    void seAxisLeavesRoomAroundTheValues_data();
    void seAxisLeavesRoomAroundTheValues();
    void frequencyAxisReadsInRoundUnits_data();
    void frequencyAxisReadsInRoundUnits();
    void parameterAxisKeepsItsTitleAndValues();
    void legendLiesOutsideTheAxes_data();
    void legendLiesOutsideTheAxes();
    void logarithmicAxisLeavesOutNonPositiveFrequencies();
    void readoutFindsTheNearestPointOfEachShownCurve_data();
    void readoutFindsTheNearestPointOfEachShownCurve();
    void shadedRangesReplaceTheirGroupOnly();
    void longCaptionWrapsWithinTheChart_data();
    void longCaptionWrapsWithinTheChart();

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

void TestCurveChart::legendAppearsWithTheSecondCurve()
{
    m_chart->setCurve("live", "Live", Qt::red, {1, 2}, {3, 4});
    QVERIFY(!m_plot->legend->visible());
    m_chart->setCurve("snapshot1", "Snapshot 1", Qt::blue, {1, 2}, {5, 6});
    QVERIFY(m_plot->legend->visible());
    QCOMPARE(legendEntries(*m_plot->legend).size(), 2);
    // The legend lists what is drawn.
    m_chart->setCurveShown("snapshot1", false);
    QVERIFY(!m_plot->legend->visible());
    m_chart->setCurveShown("snapshot1", true);
    QCOMPARE(legendEntries(*m_plot->legend).size(), 2);
    m_chart->removeCurve("snapshot1");
    QVERIFY(!m_plot->legend->visible());
    QCOMPARE(m_plot->graphCount(), 1);
}

namespace
{

QStringList legendTexts(const QCPLegend &legend)
{
    QStringList texts;
    for (QCPAbstractLegendItem *entry : legendEntries(legend)) {
        if (auto *plottableEntry = qobject_cast<QCPPlottableLegendItem *>(entry))
            texts.append(plottableEntry->plottable()->name());
    }
    return texts;
}

} // namespace

// The shaded bands of the curves model say in the legend what they mean:
// the model's failed assumptions, the ranges below the required SE, the
// full-wave record's valid range; each goes with its band, after the
// curves, also when a curve comes later.
void TestCurveChart::bandsHaveLegendEntriesAfterTheCurves()
{
    PlotCurves curves;
    curves.setCurve(PlotCurves::ShownCurve, "Live", {{1e6, 2e6, 3e6}, {10, 50, 10}});
    curves.setBand(PlotCurves::WarningBand, {{1e6, 1.5e6}});
    drawRows(*m_chart, curves);
    // One curve and a band: the band needs explaining.
    QVERIFY(m_plot->legend->visible());
    QCOMPARE(legendTexts(*m_plot->legend), (QStringList{"Live", "Вне допущений модели"}));

    curves.setRequiredSE(40);
    curves.setBand(PlotCurves::ValidBand, {{1e6, 3e6}});
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot1", "Snapshot 1", {{1e6, 3e6}, {60, 60}}}});
    drawRows(*m_chart, curves);
    QCOMPARE(legendTexts(*m_plot->legend),
             (QStringList{"Live", "Snapshot 1", curves.rows()[curves.indexOf("required")].label,
                          "Вне допущений модели", "Ниже требуемой ЭЭ",
                          "Полноволновой расчёт достоверен"}));
    // Each entry has its band's colour.
    const int belowRow = curves.indexOf(PlotCurves::keyOf(PlotCurves::BelowRequiredBand));
    for (QCPAbstractLegendItem *entry : legendEntries(*m_plot->legend)) {
        auto *plottableEntry = qobject_cast<QCPPlottableLegendItem *>(entry);
        if (plottableEntry->plottable()->name() == "Ниже требуемой ЭЭ")
            QCOMPARE(plottableEntry->plottable()->brush().color(), curves.rows()[belowRow].colour);
    }

    curves.setBand(PlotCurves::WarningBand, {});
    curves.setRequiredSE(qQNaN());
    drawRows(*m_chart, curves);
    QCOMPARE(legendTexts(*m_plot->legend),
             (QStringList{"Live", "Snapshot 1", "Полноволновой расчёт достоверен"}));
    // The entries stand for the shades alone: the axes span the curves.
    m_chart->resetView();
    QCOMPARE(m_plot->xAxis->range().lower, 1e6);
    QCOMPARE(m_plot->xAxis->range().upper, 3e6);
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
    // A twentieth of the span above and below.
    QCOMPARE(m_plot->yAxis->range(), QCPRange(-36, 96));

    m_plot->xAxis->setRange(1, 2);
    m_plot->yAxis->scaleRange(0.1);
    m_chart->setCurveShown("b", false);
    m_chart->resetView();
    QCOMPARE(m_plot->xAxis->range(), QCPRange(1e6, 1e9));
    QCOMPARE(m_plot->yAxis->range(), QCPRange(9.5, 20.5));
}

void TestCurveChart::seAxisLeavesRoomAroundTheValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QCPRange>("expected");

    QTest::newRow("a deep minimum") << QVector<double>{40, -60, 20} << QCPRange(-65, 45);
    QTest::newRow("NaN left out") << QVector<double>{NAN, 0, 10, INFINITY} << QCPRange(-0.5, 10.5);
    QTest::newRow("one value") << QVector<double>{7} << QCPRange(6.45, 7.55);
    QTest::newRow("no values") << QVector<double>{} << QCPRange(-0.05, 1.05);
}

// The extreme points lie inside the axis rectangle, not on its edges.
void TestCurveChart::seAxisLeavesRoomAroundTheValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(QCPRange, expected);

    const QCPRange range = paddedSpanOf(values);
    FUZZY_COMPARE(range.lower, expected.lower, 1e-12);
    FUZZY_COMPARE(range.upper, expected.upper, 1e-12);
    QVERIFY(range.lower < spanOf(values).lower);
    QVERIFY(range.upper > spanOf(values).upper);
}

void TestCurveChart::frequencyAxisReadsInRoundUnits_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("up to 1 GHz in MHz")
        << 1e6 << 1e9 << false << "Частота, МГц" << QStringList{"200", "400", "600", "800", "1000"};
    QTest::newRow("a narrow band in MHz")
        << 2.4e9 << 2.5e9 << false << "Частота, МГц"
        << QStringList{"2400", "2420", "2440", "2460", "2480", "2500"};
    QTest::newRow("from 3 GHz in GHz") << 0.0 << 3e9 << false << "Частота, ГГц"
                                       << QStringList{"0", "0.5", "1", "1.5", "2", "2.5", "3"};
    QTest::newRow("up to 10 GHz in GHz")
        << 1e8 << 1e10 << false << "Частота, ГГц" << QStringList{"2", "4", "6", "8", "10"};
    QTest::newRow("kilohertz") << 1e3 << 1e6 << false << "Частота, кГц"
                               << QStringList{"200", "400", "600", "800", "1000"};
    QTest::newRow("logarithmic, judged by the middle decade")
        << 1e6 << 1e10 << true << "Частота, МГц" << QStringList{"1", "10", "100", "1000", "10000"};
    QTest::newRow("logarithmic, gigahertz decades")
        << 1e9 << 1e11 << true << "Частота, ГГц" << QStringList{"1", "10", "100"};
}

// Round frequencies in the unit of the axis title, not hertz as 5·10⁸;
// the data stay in hertz.
void TestCurveChart::frequencyAxisReadsInRoundUnits()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, logarithmic);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);

    m_chart->setCurve("a", "A", Qt::red, {from, to}, {1, 2});
    m_chart->setLogFrequency(logarithmic);
    m_plot->replot();
    QCOMPARE(m_plot->xAxis->range(), QCPRange(from, to));
    QCOMPARE(m_plot->xAxis->label(), title);
    QCOMPARE(QStringList(m_plot->xAxis->tickVectorLabels().toList()), labels);
}

// SE against a parameter: its own title, its values as they are (no
// frequency unit), a linear axis even with the logarithmic frequency
// chosen, and the frequency axis back once the title is cleared.
void TestCurveChart::parameterAxisKeepsItsTitleAndValues()
{
    m_chart->setCurve("a", "A", Qt::red, {0.01, 0.05, 0.2}, {80, 60, 40});
    m_chart->setLogFrequency(true);
    m_chart->setXAxisTitle(QStringLiteral("lVal, м"));
    m_chart->resetView();
    m_plot->replot();
    QCOMPARE(m_plot->xAxis->label(), QStringLiteral("lVal, м"));
    QCOMPARE(m_plot->xAxis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(m_plot->xAxis->range(), QCPRange(0.01, 0.2));
    const QStringList labels = m_plot->xAxis->tickVectorLabels().toList();
    QVERIFY(!labels.isEmpty());
    QVERIFY2(labels.contains(QStringLiteral("0.1")), qPrintable(labels.join(' ')));
    const Readout reading = m_chart->readout(
        QPointF(m_plot->xAxis->coordToPixel(0.05), m_plot->yAxis->coordToPixel(60)));
    QVERIFY(reading.plainAxis);
    QCOMPARE(reading.nearest.value(0).frequency, 0.05);

    m_chart->setCurve("a", "A", Qt::red, {1e6, 1e9}, {80, 40});
    m_chart->setXAxisTitle(QString());
    m_plot->replot();
    QCOMPARE(m_plot->xAxis->scaleType(), QCPAxis::stLogarithmic);
    QVERIFY(m_plot->xAxis->label().startsWith(QStringLiteral("Частота")));
}

void TestCurveChart::legendLiesOutsideTheAxes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("curveCount");

    QTest::newRow("two curves") << QSize(600, 400) << 2;
    QTest::newRow("the methods compared, small window") << QSize(740, 530) << 7;
    QTest::newRow("the methods compared, narrow file") << QSize(300, 400) << 7;
}

// The legend takes a row under the axes: it covers no part of the axis
// rectangle, and every entry is within the plot.
void TestCurveChart::legendLiesOutsideTheAxes()
{
    QFETCH(QSize, size);
    QFETCH(int, curveCount);

    m_plot->resize(size);
    m_plot->setViewport(QRect(QPoint(), size));
    for (int k = 0; k < curveCount; ++k) {
        m_chart->setCurve(QString::number(k), QStringLiteral("Полноволновой расчёт %1").arg(k),
                          Qt::red, {1e6, 1e9}, {double(k), 40});
    }
    m_chart->setCaption("Caption");
    m_plot->replot();

    const QRect axes = m_plot->axisRect()->outerRect();
    QVERIFY(m_plot->legend->visible());
    QVERIFY(axes.height() > size.height() / 3);
    const QList<QCPAbstractLegendItem *> entries = legendEntries(*m_plot->legend);
    QCOMPARE(entries.size(), curveCount);
    const QRect legend = m_plot->legend->outerRect();
    QVERIFY2(
        !legend.intersects(axes),
        qPrintable(
            QStringLiteral("legend top %1, axes bottom %2").arg(legend.top()).arg(axes.bottom())));
    for (const QCPAbstractLegendItem *entry : entries)
        QVERIFY(QRect(QPoint(), size).contains(entry->outerRect()));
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

void TestCurveChart::longCaptionWrapsWithinTheChart_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("a narrow window") << 500;
    QTest::newRow("a wide window") << 1400;
}

// The caption told which run a curve is: at 740 pixels its first line,
// wider than the chart, lost both its ends.
void TestCurveChart::longCaptionWrapsWithinTheChart()
{
    QFETCH(int, width);
    const QSize size(width, 400);
    m_plot->resize(size);
    m_plot->setViewport(QRect(QPoint(), size));
    m_chart->setCurve(QStringLiteral("live"), QStringLiteral("Расчёт"), Qt::red, {1e6, 1e9},
                      {10, 40});
    const QString first = QStringLiteral(
        "Robinson et al. · a = 300 мм, b = 120 мм, d = 300 мм, t = 1,5 мм, w = 12 мм · "
        "1–1000 МГц, 1 000 точек × 11 значений lVal (0,01 … 0,05)");
    m_chart->setCaption(first + QStringLiteral("\nТочка наблюдения: 150 мм, lVal = 18 мм"));
    m_plot->replot();

    const auto *caption = qobject_cast<QCPTextElement *>(m_plot->plotLayout()->element(0, 0));
    QVERIFY(caption);
    const QFontMetrics metrics(caption->font());
    const bool wraps = metrics.horizontalAdvance(first) > width;
    // Every word is drawn inside the chart, on as many lines as it takes.
    QVERIFY2(caption->outerRect().width() <= width,
             qPrintable(QString::number(caption->outerRect().width())));
    QVERIFY(caption->outerRect().height() >= metrics.lineSpacing() * (wraps ? 3 : 2));
    QVERIFY(!caption->outerRect().intersects(m_plot->axisRect()->outerRect()));
}

QTEST_MAIN(TestCurveChart)
#include "tst_curvechart.moc"
