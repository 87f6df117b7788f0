#include "legendrow.h"

#include <algorithm>

LegendRow::LegendRow(QCPLegend *legend) : m_legend(legend)
{
    initializeParentPlot(legend->parentPlot());
    // Empty cells either side that share what the legend leaves.
    addElement(0, 0, new QCPLayoutElement(mParentPlot));
    addElement(0, 1, legend);
    addElement(0, 2, new QCPLayoutElement(mParentPlot));
    setColumnSpacing(0);
}

void LegendRow::update(UpdatePhase phase)
{
    if (phase == upPreparation)
        fitLegend();
    QCPLayoutGrid::update(phase);
}

void LegendRow::fitLegend()
{
    const QList<QCPAbstractLegendItem *> entries = legendEntries(*m_legend);
    if (entries.isEmpty() || !mParentPlot)
        return;
    int widest = 0;
    for (const QCPAbstractLegendItem *entry : entries)
        widest = std::max(widest, entry->minimumOuterSizeHint().width());
    // n columns take n widest entries and n - 1 spacings.
    const QMargins margins = m_legend->margins();
    const int spacing = m_legend->columnSpacing();
    const int room = mParentPlot->viewport().width() - margins.left() - margins.right() + spacing;
    m_legend->setWrap(std::clamp(room / (widest + spacing), 1, int(entries.size())));
    // Refilled every time, which also closes the gaps removed entries leave.
    m_legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    // As wide as its columns, so that the spare width goes to the sides.
    m_legend->setMaximumSize(m_legend->minimumOuterSizeHint().width(), QWIDGETSIZE_MAX);
}

QList<QCPAbstractLegendItem *> legendEntries(const QCPLegend &legend)
{
    QList<QCPAbstractLegendItem *> entries;
    for (int k = 0; k < legend.itemCount(); ++k) {
        if (QCPAbstractLegendItem *entry = legend.item(k))
            entries.append(entry);
    }
    return entries;
}
