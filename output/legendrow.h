#pragma once

#include <qcustomplot.h>

// A row of the plot's layout that holds its legend, centred, in as many
// columns as the plot's width holds.  The columns are counted when the
// layout is updated, which every drawing does, on screen and into files
// of any size alike.
class LegendRow : public QCPLayoutGrid
{
public:
    explicit LegendRow(QCPLegend *legend);

    void update(UpdatePhase phase) override;

private:
    void fitLegend();

    QCPLegend *m_legend;
};

// The legend's entries; its grid may also hold empty cells after the last.
QList<QCPAbstractLegendItem *> legendEntries(const QCPLegend &legend);
