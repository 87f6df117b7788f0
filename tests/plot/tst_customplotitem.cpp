#include "customplotitem.h"
#include "fuzzy.h"

#include <QApplication>
#include <QQuickWindow>
#include <QtTest>
#include <qcustomplot.h>

Q_DECLARE_METATYPE(QCPRange)

namespace
{

const QSize windowSize(400, 300);
const QPoint plotCentre(200, 150);

// The hosted widget has no parent and is never shown: it is one of the
// application's hidden top-level widgets.
QList<QCustomPlot *> hostedPlots()
{
    QList<QCustomPlot *> plots;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *plot = qobject_cast<QCustomPlot *>(widget))
            plots.append(plot);
    }
    return plots;
}

QCustomPlot *hostedPlot()
{
    const QList<QCustomPlot *> plots = hostedPlots();
    return plots.size() == 1 ? plots.first() : nullptr;
}

bool isCurveRed(const QColor &colour)
{
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}

QPoint firstRedPixelInRow(const QImage &image, int row)
{
    for (int column = 0; column < image.width(); ++column) {
        if (isCurveRed(image.pixelColor(column, row)))
            return QPoint(column, row);
    }
    return QPoint(-1, row);
}

int countRedPixels(const QImage &image)
{
    int count = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (isCurveRed(image.pixelColor(column, row)))
                ++count;
        }
    }
    return count;
}

} // namespace

class TestCustomPlotItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void axisRangesSpanTheData_data();
    void axisRangesSpanTheData();
    void unsortedInputIsShownByFrequency();
    void secondCallReplacesTheCurve();
    void chartFollowsItsModel();
    void captionIsPartOfThePlot();
    void destroyingTheItemDeletesTheWidget();
    void paintsOnlyWithData();
    void inputReachesTheWidgetOnlyWithData_data();
    void inputReachesTheWidgetOnlyWithData();
    void clickOnTheCurveIsLogged();

private:
    void dragAcross();
    void turnWheel();

    QScopedPointer<QQuickWindow> m_window;
    CustomPlotItem *m_item = nullptr;
};

void TestCustomPlotItem::init()
{
    m_window.reset(new QQuickWindow);
    m_window->resize(windowSize);
    m_item = new CustomPlotItem(m_window->contentItem());
    m_item->setSize(windowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestCustomPlotItem::cleanup()
{
    m_window.reset();
    m_item = nullptr;
    // Deferred deletions and posted input must not leak into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

void TestCustomPlotItem::axisRangesSpanTheData_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QCPRange>("expectedX");
    QTest::addColumn<QCPRange>("expectedY");

    QTest::newRow("increasing frequencies")
        << QVector<double>{1e6, 2e6, 3e6} << QVector<double>{-5.0, 12.5, 3.0} << QCPRange(1e6, 3e6)
        << QCPRange(-5.875, 13.375);
    QTest::newRow("unsorted frequencies")
        << QVector<double>{5e8, 1e6, 9.99001e8, 2e7} << QVector<double>{40.0, 80.0, -20.0, 60.0}
        << QCPRange(1e6, 9.99001e8) << QCPRange(-25.0, 85.0);
    QTest::newRow("one point") << QVector<double>{5e6} << QVector<double>{7.0}
                               << QCPRange(5e6 - 0.5, 5e6 + 0.5) << QCPRange(6.45, 7.55);
    QTest::newRow("no matching position: all points at the origin")
        << QVector<double>(4, 0.0) << QVector<double>(4, 0.0) << QCPRange(-0.5, 0.5)
        << QCPRange(-0.55, 0.55);
    QTest::newRow("no data") << QVector<double>() << QVector<double>() << QCPRange(0.0, 1.0)
                             << QCPRange(-0.05, 1.05);
}

// The frequency axis spans exactly the data; the SE axis has a twentieth
// of the span more above and below.
void TestCustomPlotItem::axisRangesSpanTheData()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QCPRange, expectedX);
    QFETCH(QCPRange, expectedY);

    m_item->initCustomPlot(x, y);
    QCustomPlot *plot = hostedPlot();
    QVERIFY(plot);
    FUZZY_COMPARE(plot->xAxis->range().lower, expectedX.lower, 0.0);
    FUZZY_COMPARE(plot->xAxis->range().upper, expectedX.upper, 0.0);
    FUZZY_COMPARE(plot->yAxis->range().lower, expectedY.lower, 1e-12);
    FUZZY_COMPARE(plot->yAxis->range().upper, expectedY.upper, 1e-12);
}

void TestCustomPlotItem::unsortedInputIsShownByFrequency()
{
    m_item->initCustomPlot({3e6, 1e6, 4e6, 2e6}, {30.0, 10.0, 40.0, 20.0});
    QCustomPlot *plot = hostedPlot();
    QVERIFY(plot);
    QCOMPARE(plot->graphCount(), 1);

    QVector<double> keys, values;
    for (const QCPGraphData &point : *plot->graph(0)->data()) {
        keys.append(point.key);
        values.append(point.value);
    }
    QCOMPARE(keys, QVector<double>({1e6, 2e6, 3e6, 4e6}));
    QCOMPARE(values, QVector<double>({10.0, 20.0, 30.0, 40.0}));
}

void TestCustomPlotItem::secondCallReplacesTheCurve()
{
    m_item->initCustomPlot({1.0, 2.0}, {3.0, 4.0});
    m_item->initCustomPlot({10.0, 20.0, 30.0}, {-1.0, -2.0, -3.0});

    QCOMPARE(hostedPlots().size(), 1);
    QCustomPlot *plot = hostedPlot();
    QCOMPARE(plot->graphCount(), 1);
    QCOMPARE(plot->graph(0)->data()->size(), 3);
    FUZZY_COMPARE(plot->xAxis->range().lower, 10.0, 0.0);
    FUZZY_COMPARE(plot->yAxis->range().upper, -0.9, 1e-12);
}

// The chart draws the rows of the model bound to it, in the rows' order
// and colours, and follows the model as its rows change.
void TestCustomPlotItem::chartFollowsItsModel()
{
    auto curves = std::make_unique<CurveListModel>();
    m_item->setModel(curves.get());
    const Curve two{{1e6, 2e6}, {1.0, 2.0}};
    curves->setCurves(PlotCurves::MethodCurve,
                      {{"method_a", "a", {{1e6, 2e6}, {5, 6}}}, {"method_b", "b", two}});
    curves->setCurve(PlotCurves::ShownCurve, "Снимок 1", two);
    curves->setCurves(PlotCurves::SnapshotCurve, {{"snapshot2", "Снимок 2", two, 1}});
    curves->setCurves(PlotCurves::MethodCurve, {{"method_c", "c", {{1e6, 2e6}, {3, 4}}}});
    curves->setBand(PlotCurves::WarningBand, {{1e6, 1.5e6}});

    QStringList keys, labels;
    for (const QVariant &entry : m_item->curves()) {
        keys.append(entry.toMap().value("key").toString());
        labels.append(entry.toMap().value("label").toString());
    }
    QCOMPARE(keys, QStringList({"live", "snapshot2", "method_c"}));
    QCOMPARE(labels.first(), QStringLiteral("Снимок 1"));
    QCustomPlot *plot = hostedPlot();
    QCOMPARE(plot->graphCount(), 3);
    QCOMPARE(plot->graph(2)->data()->at(1)->value, 4.0);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(plot->graph(k)->pen().color(), curves->rows().at(k).colour);
    QCOMPARE(m_item->shadedRanges("modelWarnings").size(), 1);

    // A curve hidden in the model leaves the chart's threshold marks and
    // legend; the model going away leaves an empty chart.
    curves->setShown(0, false);
    QCOMPARE(m_item->curves().first().toMap().value("shown").toBool(), false);
    curves.reset();
    QVERIFY(m_item->curves().isEmpty());
    QVERIFY(m_item->shadedRanges("modelWarnings").isEmpty());
}

// The line saying what produced the curves sits above the axes, so the
// exported image carries it; an empty caption takes the row away again.
void TestCustomPlotItem::captionIsPartOfThePlot()
{
    m_item->setCaption(QStringLiteral("Robinson et al. · a = 300 мм"));
    m_item->initCustomPlot({1e6, 2e6}, {10.0, 20.0});
    QCustomPlot *plot = hostedPlot();
    QCOMPARE(plot->plotLayout()->rowCount(), 2);
    auto *caption = qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Robinson et al. · a = 300 мм"));

    m_item->setCaption(QString());
    QCOMPARE(plot->plotLayout()->rowCount(), 1);
    QVERIFY(qobject_cast<QCPAxisRect *>(plot->plotLayout()->element(0, 0)));
}

void TestCustomPlotItem::destroyingTheItemDeletesTheWidget()
{
    m_item->initCustomPlot({1.0, 2.0}, {3.0, 4.0});
    QCOMPARE(hostedPlots().size(), 1);
    delete m_item;
    m_item = nullptr;
    QVERIFY(hostedPlots().isEmpty());
}

void TestCustomPlotItem::paintsOnlyWithData()
{
    const QImage before = m_window->grabWindow();
    QCOMPARE(countRedPixels(before), 0);
    QCOMPARE(before.pixelColor(plotCentre), m_window->color());

    m_item->initCustomPlot({0.0, 10.0}, {0.0, 10.0});
    const QImage after = m_window->grabWindow();
    // The red diagonal crosses the axis rectangle.
    QVERIFY(countRedPixels(after) > 100);
}

void TestCustomPlotItem::inputReachesTheWidgetOnlyWithData_data()
{
    QTest::addColumn<bool>("initialised");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<bool>("expectMoved");

    const QVector<double> curve{1e6, 5e6, 1e7};
    QTest::newRow("drag, never initialised") << false << QVector<double>() << false << false;
    QTest::newRow("wheel, never initialised") << false << QVector<double>() << true << false;
    QTest::newRow("drag, empty curve") << true << QVector<double>() << false << false;
    QTest::newRow("wheel, empty curve") << true << QVector<double>() << true << false;
    QTest::newRow("drag, curve shown") << true << curve << false << true;
    QTest::newRow("wheel, curve shown") << true << curve << true << true;
}

void TestCustomPlotItem::inputReachesTheWidgetOnlyWithData()
{
    QFETCH(bool, initialised);
    QFETCH(QVector<double>, x);
    QFETCH(bool, wheel);
    QFETCH(bool, expectMoved);

    const QVector<double> y(x.size(), -10.0 * x.size());
    if (initialised)
        m_item->initCustomPlot(x, y);
    QCustomPlot *plot = hostedPlot();
    QCOMPARE(plot != nullptr, initialised);
    const QCPRange before = plot ? plot->xAxis->range() : QCPRange();

    if (wheel)
        turnWheel();
    else
        dragAcross();
    QCoreApplication::sendPostedEvents();

    QCOMPARE(hostedPlots().size(), initialised ? 1 : 0);
    if (!plot)
        return;
    QCOMPARE(plot->xAxis->range() != before, expectMoved);
}

void TestCustomPlotItem::clickOnTheCurveIsLogged()
{
    m_item->initCustomPlot({0.0, 10.0}, {0.0, 10.0});
    // Click where the curve is drawn, so that paint and input must agree on
    // where the axis rectangle lies.
    const QPoint onCurve = firstRedPixelInRow(m_window->grabWindow(), plotCentre.y());
    QVERIFY(onCurve.x() >= 0);

    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("Clicked on graph 'Расчёт $")));
    QTest::mouseClick(m_window.data(), Qt::LeftButton, Qt::NoModifier, onCurve);
    QCoreApplication::sendPostedEvents();
}

void TestCustomPlotItem::dragAcross()
{
    const QPoint end = plotCentre - QPoint(100, 40);
    QTest::mousePress(m_window.data(), Qt::LeftButton, Qt::NoModifier, plotCentre);
    QTest::mouseMove(m_window.data(), plotCentre - QPoint(50, 20));
    QTest::mouseMove(m_window.data(), end);
    QTest::mouseRelease(m_window.data(), Qt::LeftButton, Qt::NoModifier, end);
}

void TestCustomPlotItem::turnWheel()
{
    QWheelEvent wheel(plotCentre, m_window->mapToGlobal(plotCentre), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window.data(), &wheel);
}

QTEST_MAIN(TestCustomPlotItem)
#include "tst_customplotitem.moc"
