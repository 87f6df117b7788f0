#pragma once

#include "frequencyranges.h"
#include "frequencyticker.h"
#include "frequencyunit.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <cmath>

// One curve of the chart as the legend lists it.
struct ChartCurve {
    QString key; // the caller's name for it ("live", "snapshot1", "fullwave", ...)
    QString label;
    QColor colour;
    bool shown = true;
    QVector<double> frequencies; // by rising frequency
    QVector<double> values;
};

// The point of one curve nearest to the pointer's frequency.
struct CurveReading {
    QString label;
    QColor colour;
    double frequency = 0;
    double value = 0;
};

// What lies under the pointer: its own frequency and SE, and the nearest
// point of every shown curve.
struct Readout {
    bool inside = false; // false when the pointer is off the axis rectangle
    double frequency = 0;
    double value = 0;
    QVector<CurveReading> nearest;
    // The frequency axis' unit, for frequencies read beside its ticks.
    const FrequencyUnit *unit = &frequencyUnit(1);
    // The x axis is no frequency: `frequency` holds its value as it is.
    bool plainAxis = false;
};

// The SE-against-frequency chart drawn by a QCustomPlot: named curves with
// their own colours and a legend, shaded frequency ranges in named groups,
// and a linear or logarithmic frequency axis read in MHz or GHz (the data
// stay in hertz).  The legend has a row of its own under the axes, so that
// it hides no curve.  The window's 2D page and the command line's plot
// files are both drawn by it, so they look the same.
class CurveChart
{
public:
    explicit CurveChart(QCustomPlot &plot);
    ~CurveChart();
    CurveChart(const CurveChart &) = delete;
    CurveChart &operator=(const CurveChart &) = delete;

    // Adds the curve or replaces the one of that key, keeping whether it is
    // shown.  Points may come in any order.
    void setCurve(const QString &key, const QString &label, const QColor &colour,
                  const QVector<double> &frequencies, const QVector<double> &values);
    // Shades the area between `lower` and `upper` (same frequencies) in the
    // colour of the curve `key`, e.g. the uncertainty of a reference curve.
    // Nothing happens when there is no such curve.
    void setCurveBand(const QString &key, const QVector<double> &frequencies,
                      const QVector<double> &lower, const QVector<double> &upper);
    void removeCurve(const QString &key);
    void setCurveShown(const QString &key, bool shown);
    bool hasCurve(const QString &key) const;
    // The key of the curve that graph draws; empty for any other graph.
    QString keyOf(const QCPAbstractPlottable *graph) const;
    // In the order they were first added.
    QList<ChartCurve> curves() const;

    // Replaces the ranges of that group, shaded from `top` dB down, or
    // across the whole height when `top` is NaN.  A group with a label
    // and ranges has its entry in the legend, after the curves'.
    void setShadedRanges(const QString &group, const QVector<FrequencyRange> &ranges,
                         const QColor &colour, double top = std::nan(""),
                         const QString &label = QString());
    QVector<FrequencyRange> shadedRanges(const QString &group) const;

    // A line above the axes saying what produced the curves; empty removes
    // it.  It is part of the plot, so exported images carry it.
    void setCaption(const QString &caption);
    QString caption() const;

    void setLogFrequency(bool logarithmic);
    bool logFrequency() const { return m_logFrequency; }
    // The x axis holds another quantity than the frequency, under this
    // title, on a plain linear scale; empty: the frequency axis.
    void setXAxisTitle(const QString &title);
    QString xAxisTitle() const { return m_xTitle; }

    // Both axes span the shown curves again, as after the first drawing.
    void resetView();

    // For a position in the plot's pixels.
    Readout readout(const QPointF &pixel) const;

private:
    struct Entry {
        ChartCurve curve;
        QCPGraph *graph = nullptr;
        QCPGraph *bandLower = nullptr;
        QCPGraph *bandUpper = nullptr;
    };

    void updateLegend();
    // The frequency axis' unit and title for its visible range.
    void updateFrequencyUnit();
    void styleGraph(Entry &entry);
    QCPItemRect *addShade(const FrequencyRange &range, const QColor &colour, double top);
    QCPAbstractPlottable *addShadeEntry(const QString &label, const QColor &colour);

    QCustomPlot &m_plot;
    QList<Entry> m_entries;
    QHash<QString, QVector<FrequencyRange>> m_rangeGroups;
    QHash<QString, QList<QCPItemRect *>> m_shades;
    // A plottable without data that stands for a group in the legend.
    QHash<QString, QCPAbstractPlottable *> m_shadeEntries;
    QCPTextElement *m_caption = nullptr;
    bool m_logFrequency = false;
    QString m_xTitle;
    QSharedPointer<QCPAxisTicker> m_plainTicker;
    QSharedPointer<FrequencyTicker<QCPAxisTicker>> m_linearTicker;
    QSharedPointer<FrequencyTicker<QCPAxisTickerLog>> m_logTicker;
    QMetaObject::Connection m_rangeChanged;
    class LegendRow *m_legendRow = nullptr;
};
