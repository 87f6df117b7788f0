#include "curvechart.h"

#include "curvestyle.h"
#include "frequencyunit.h"
#include "legendrow.h"
#include "wrappedtext.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <qcustomplot.h>

namespace
{

const int legendPointSize = 8;
const int bandAlpha = 50;
// The legend's row is as low as its entries allow.
const double legendRowStretch = 0.001;

// Copies of the points sorted by frequency, as the library keeps them.
void sortByFrequency(QVector<double> &frequencies, QVector<double> &values)
{
    const int count = std::min(frequencies.size(), values.size());
    QVector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return frequencies[a] < frequencies[b]; });
    QVector<double> sortedFrequencies(count), sortedValues(count);
    for (int k = 0; k < count; ++k) {
        sortedFrequencies[k] = frequencies[order[k]];
        sortedValues[k] = values[order[k]];
    }
    frequencies = sortedFrequencies;
    values = sortedValues;
}

QVector<double> positiveOnly(const QVector<double> &values)
{
    QVector<double> positive;
    std::copy_if(values.cbegin(), values.cend(), std::back_inserter(positive),
                 [](double v) { return v > 0; });
    return positive;
}

} // namespace

CurveChart::CurveChart(QCustomPlot &plot)
    : m_plot(plot), m_linearTicker(QSharedPointer<FrequencyTicker<QCPAxisTicker>>::create()),
      m_logTicker(QSharedPointer<FrequencyTicker<QCPAxisTickerLog>>::create())
{
    m_plainTicker = QSharedPointer<QCPAxisTicker>::create();
    styleAxes(m_plot);
    m_plot.xAxis->setTicker(m_linearTicker);
    m_plot.xAxis->setNumberFormat(QStringLiteral("gb"));
    m_plot.xAxis->setNumberPrecision(6);
    // Out of the axis rectangle; updateLegend() gives it its row.
    m_plot.axisRect()->insetLayout()->take(m_plot.legend);
    m_legendRow = new LegendRow(m_plot.legend);
    // Owned by the plot while it is out of the layout too.
    m_legendRow->setParent(&m_plot);
    m_plot.legend->setFont(QFont(m_plot.font().family(), legendPointSize));
    m_plot.legend->setVisible(false);
    m_plot.xAxis->setRange(spanOf({}));
    m_plot.yAxis->setRange(spanOf({}));
    m_rangeChanged =
        QObject::connect(m_plot.xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged),
                         [this] { updateFrequencyUnit(); });
    updateFrequencyUnit();
}

CurveChart::~CurveChart()
{
    QObject::disconnect(m_rangeChanged);
}

void CurveChart::setCurve(const QString &key, const QString &label, const QColor &colour,
                          const QVector<double> &frequencies, const QVector<double> &values)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry &entry) { return entry.curve.key == key; });
    if (found == m_entries.end()) {
        Entry entry;
        entry.curve.key = key;
        entry.graph = m_plot.addGraph(m_plot.xAxis, m_plot.yAxis);
        m_entries.append(entry);
        found = m_entries.end() - 1;
    }
    ChartCurve &curve = found->curve;
    curve.label = label;
    curve.colour = colour;
    curve.frequencies = frequencies;
    curve.values = values;
    sortByFrequency(curve.frequencies, curve.values);
    found->graph->setData(curve.frequencies, curve.values, true);
    styleGraph(*found);
    updateLegend();
}

void CurveChart::setCurveBand(const QString &key, const QVector<double> &frequencies,
                              const QVector<double> &lower, const QVector<double> &upper)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry &entry) { return entry.curve.key == key; });
    if (found == m_entries.end())
        return;
    if (!found->bandLower) {
        found->bandLower = m_plot.addGraph(m_plot.xAxis, m_plot.yAxis);
        found->bandUpper = m_plot.addGraph(m_plot.xAxis, m_plot.yAxis);
        found->bandLower->removeFromLegend();
        found->bandUpper->removeFromLegend();
        found->bandUpper->setChannelFillGraph(found->bandLower);
    }
    found->bandLower->setData(frequencies, lower, false);
    found->bandUpper->setData(frequencies, upper, false);
    styleGraph(*found);
}

void CurveChart::styleGraph(Entry &entry)
{
    const ChartCurve &curve = entry.curve;
    entry.graph->setName(curve.label);
    entry.graph->setPen(QPen(curve.colour));
    entry.graph->setVisible(curve.shown);
    if (entry.bandLower) {
        QColor fill = curve.colour;
        fill.setAlpha(bandAlpha);
        for (QCPGraph *edge : {entry.bandLower, entry.bandUpper}) {
            edge->setPen(Qt::NoPen);
            edge->setVisible(curve.shown);
        }
        entry.bandUpper->setBrush(fill);
    }
    // The legend lists what is drawn, in the window and in the files.
    if (curve.shown)
        entry.graph->addToLegend();
    else
        entry.graph->removeFromLegend();
    updateLegend();
}

void CurveChart::removeCurve(const QString &key)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry &entry) { return entry.curve.key == key; });
    if (found == m_entries.end())
        return;
    for (QCPGraph *graph : {found->graph, found->bandLower, found->bandUpper}) {
        if (graph)
            m_plot.removeGraph(graph);
    }
    m_entries.erase(found);
    updateLegend();
}

void CurveChart::setCurveShown(const QString &key, bool shown)
{
    for (Entry &entry : m_entries) {
        if (entry.curve.key == key) {
            entry.curve.shown = shown;
            styleGraph(entry);
        }
    }
}

bool CurveChart::hasCurve(const QString &key) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const Entry &entry) { return entry.curve.key == key; });
}

QString CurveChart::keyOf(const QCPAbstractPlottable *graph) const
{
    for (const Entry &entry : m_entries) {
        if (entry.graph == graph)
            return entry.curve.key;
    }
    return QString();
}

QList<ChartCurve> CurveChart::curves() const
{
    QList<ChartCurve> list;
    for (const Entry &entry : m_entries)
        list.append(entry.curve);
    return list;
}

// A single curve needs no legend: the axis titles say what it is.  Shown,
// it takes the last row of the layout at its least height.
void CurveChart::updateLegend()
{
    QCPLegend *legend = m_plot.legend;
    QCPLayoutGrid *layout = m_plot.plotLayout();
    const bool shown = legendEntries(*legend).size() > 1;
    legend->setVisible(shown);
    const bool placed = m_legendRow->layout() == layout;
    if (shown && !placed) {
        const int row = layout->rowCount();
        layout->addElement(row, 0, m_legendRow);
        layout->setRowStretchFactor(row, legendRowStretch);
    } else if (!shown && placed) {
        layout->take(m_legendRow);
        layout->simplify();
    }
}

void CurveChart::updateFrequencyUnit()
{
    if (!m_xTitle.isEmpty())
        return;
    const FrequencyUnit &unit = frequencyAxisUnit(m_plot.xAxis->range(), m_logFrequency);
    m_linearTicker->setUnitHertz(unit.hertz);
    m_logTicker->setUnitHertz(unit.hertz);
    m_plot.xAxis->setLabel(unit.translatedAxisTitle());
}

QCPItemRect *CurveChart::addShade(const FrequencyRange &range, const QColor &colour, double top)
{
    auto *rect = new QCPItemRect(&m_plot);
    // Below the curves, above the grid.
    rect->setLayer(QStringLiteral("grid"));
    rect->setPen(Qt::NoPen);
    rect->setBrush(colour);
    rect->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
    rect->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
    const bool fullHeight = std::isnan(top);
    rect->topLeft->setTypeY(fullHeight ? QCPItemPosition::ptAxisRectRatio
                                       : QCPItemPosition::ptPlotCoords);
    rect->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    rect->topLeft->setCoords(range.from, fullHeight ? 0.0 : top);
    rect->bottomRight->setCoords(range.to, 1.0);
    return rect;
}

void CurveChart::setShadedRanges(const QString &group, const QVector<FrequencyRange> &ranges,
                                 const QColor &colour, double top, const QString &label)
{
    for (QCPItemRect *rect : m_shades.take(group))
        m_plot.removeItem(rect);
    m_rangeGroups.insert(group, ranges);
    QList<QCPItemRect *> &shades = m_shades[group];
    for (const FrequencyRange &range : ranges)
        shades.append(addShade(range, colour, top));
    // Made anew each time, so that the bands' entries follow the curves'.
    if (QCPAbstractPlottable *entry = m_shadeEntries.take(group))
        m_plot.removePlottable(entry);
    if (!label.isEmpty() && !ranges.isEmpty())
        m_shadeEntries.insert(group, addShadeEntry(label, colour));
    updateLegend();
}

// Bars draw their legend icon as a filled box, the look of a shade; with
// no data they draw nothing else.
QCPAbstractPlottable *CurveChart::addShadeEntry(const QString &label, const QColor &colour)
{
    auto *entry = new QCPBars(m_plot.xAxis, m_plot.yAxis);
    entry->setName(label);
    entry->setBrush(colour);
    QColor edge = colour;
    edge.setAlpha(std::max(colour.alpha(), 160));
    entry->setPen(QPen(edge));
    entry->setSelectable(QCP::stNone);
    entry->addToLegend();
    return entry;
}

QVector<FrequencyRange> CurveChart::shadedRanges(const QString &group) const
{
    return m_rangeGroups.value(group);
}

void CurveChart::setXAxisTitle(const QString &title)
{
    if (m_xTitle == title)
        return;
    m_xTitle = title;
    if (title.isEmpty()) {
        setLogFrequency(m_logFrequency);
        return;
    }
    m_plot.xAxis->setScaleType(QCPAxis::stLinear);
    m_plot.xAxis->setTicker(m_plainTicker);
    m_plot.xAxis->setLabel(title);
}

void CurveChart::setLogFrequency(bool logarithmic)
{
    m_logFrequency = logarithmic;
    // Another quantity than the frequency keeps its linear axis; the choice
    // holds once the frequency axis returns.
    if (!m_xTitle.isEmpty())
        return;
    QCPAxis *axis = m_plot.xAxis;
    if (logarithmic) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(m_logTicker);
    } else {
        axis->setScaleType(QCPAxis::stLinear);
        axis->setTicker(m_linearTicker);
    }
    resetView();
    updateFrequencyUnit();
}

void CurveChart::setCaption(const QString &caption)
{
    if (caption.isEmpty()) {
        if (m_caption) {
            m_plot.plotLayout()->remove(m_caption);
            m_plot.plotLayout()->simplify();
            m_caption = nullptr;
        }
        return;
    }
    if (!m_caption) {
        m_plot.plotLayout()->insertRow(0);
        m_caption = new WrappedText(&m_plot, QFont(m_plot.font().family(), legendPointSize));
        m_plot.plotLayout()->addElement(0, 0, m_caption);
    }
    m_caption->setText(caption);
}

QString CurveChart::caption() const
{
    return m_caption ? m_caption->text() : QString();
}

void CurveChart::resetView()
{
    QVector<double> frequencies, values;
    for (const Entry &entry : qAsConst(m_entries)) {
        if (!entry.curve.shown)
            continue;
        frequencies += entry.curve.frequencies;
        values += entry.curve.values;
        for (QCPGraph *edge : {entry.bandLower, entry.bandUpper}) {
            if (!edge)
                continue;
            for (const QCPGraphData &point : *edge->data())
                values.append(point.value);
        }
    }
    // A logarithmic axis cannot show zero or negative frequencies.
    const bool logarithmic = m_logFrequency && m_xTitle.isEmpty();
    m_plot.xAxis->setRange(spanOf(logarithmic ? positiveOnly(frequencies) : frequencies));
    m_plot.yAxis->setRange(paddedSpanOf(values));
}

Readout CurveChart::readout(const QPointF &pixel) const
{
    Readout result;
    result.inside = m_plot.axisRect()->rect().contains(pixel.toPoint());
    result.frequency = m_plot.xAxis->pixelToCoord(pixel.x());
    result.value = m_plot.yAxis->pixelToCoord(pixel.y());
    result.unit = &frequencyAxisUnit(m_plot.xAxis->range(), m_logFrequency);
    result.plainAxis = !m_xTitle.isEmpty();
    for (const Entry &entry : m_entries) {
        const ChartCurve &curve = entry.curve;
        if (!curve.shown || curve.frequencies.isEmpty())
            continue;
        // The nearest point on screen along the frequency axis: one of the
        // two that enclose the pointer's frequency.
        const auto after = std::lower_bound(curve.frequencies.cbegin(), curve.frequencies.cend(),
                                            result.frequency);
        int index = int(after - curve.frequencies.cbegin());
        if (index == curve.frequencies.size()) {
            index -= 1;
        } else if (index > 0) {
            const double toAfter =
                std::fabs(m_plot.xAxis->coordToPixel(curve.frequencies[index]) - pixel.x());
            const double toBefore =
                std::fabs(m_plot.xAxis->coordToPixel(curve.frequencies[index - 1]) - pixel.x());
            if (toBefore <= toAfter)
                index -= 1;
        }
        result.nearest.append(
            {curve.label, curve.colour, curve.frequencies[index], curve.values[index]});
    }
    return result;
}
