#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QVector>
#include <memory>

class CurveChart;
class QCustomPlot;
class QCPAbstractLegendItem;
class QCPAbstractPlottable;
class QCPItemStraightLine;
class QCPLegend;

// A 2D chart of shielding effectiveness against frequency inside the Qt
// Quick scene.  The QCustomPlot widget is never shown: it renders into a
// pixmap that the item paints, and the item's mouse and wheel input is
// posted to it so that the library's own dragging, zooming and selection
// keep working.
//
// Curves are named by a key: "live" is the result the controller draws;
// snapshots, compared methods and reference curves (e.g. a full-wave run)
// are added with setCurve and, for an uncertainty, setCurveBand.  Frequency
// ranges are shaded in named groups (setShadedRanges), e.g. where a model's
// assumptions fail.
class CustomPlotItem : public QQuickPaintedItem
{
    Q_OBJECT
    // clang-format off
    // [{key, label, colour, shown, points}] in the order the curves were
    // added; `points` counts the curve's points.
    Q_PROPERTY(QVariantList curves   READ curves                        NOTIFY curvesChanged)
    Q_PROPERTY(bool logFrequency     READ logFrequency WRITE setLogFrequency NOTIFY logFrequencyChanged)
    // Minimum SE required, dB; NaN for none.
    Q_PROPERTY(double threshold      READ threshold WRITE setThreshold  NOTIFY thresholdChanged)
    // The readout of the pointer's position, empty when it is off the axes.
    Q_PROPERTY(QString readout       READ readout                       NOTIFY readoutChanged)
    // A line above the axes saying what produced the curves, exported with
    // the plot.
    Q_PROPERTY(QString caption       READ caption WRITE setCaption      NOTIFY captionChanged)
    // clang-format on

public:
    static const QString liveKey;

    explicit CustomPlotItem(QQuickItem *parent = nullptr);
    ~CustomPlotItem() override;

    // Shows x (frequency, Hz) against y (SE, dB) as the live curve and
    // spans the axes over the shown curves.
    Q_INVOKABLE void initCustomPlot(QVector<double> x, QVector<double> y);

    Q_INVOKABLE void setCurve(const QString &key, const QString &label, const QColor &colour,
                              const QVector<double> &frequencies, const QVector<double> &values);
    Q_INVOKABLE void setCurveBand(const QString &key, const QVector<double> &frequencies,
                                  const QVector<double> &lower, const QVector<double> &upper);
    Q_INVOKABLE void removeCurve(const QString &key);
    // Replaces the curves whose keys start with `prefix` by `curves`, given
    // as [{key, label, series, frequencies, values}]; series k is drawn in
    // the k-th colour of a set.
    Q_INVOKABLE void setCurveGroup(const QString &prefix, const QVariantList &curves);
    Q_INVOKABLE void setCurveShown(const QString &key, bool shown);
    // `ranges` as [{from, to}] in Hz.
    Q_INVOKABLE void setShadedRanges(const QString &group, const QVariantList &ranges,
                                     const QColor &colour);
    // The group's ranges as [{from, to}].
    Q_INVOKABLE QVariantList shadedRanges(const QString &group) const;
    Q_INVOKABLE void resetView();

    // The plot as shown, at the item's size, as PNG, SVG or PDF by the
    // file's suffix; the shown curves as CSV.  Empty on success, else the
    // reason.
    Q_INVOKABLE QString exportPlot(const QString &path);
    Q_INVOKABLE QString exportCurves(const QString &path);

    QVariantList curves() const;
    bool logFrequency() const { return m_logFrequency; }
    void setLogFrequency(bool logarithmic);
    double threshold() const { return m_threshold; }
    void setThreshold(double value);
    QString readout() const { return m_readout; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void paint(QPainter *painter) override;

signals:
    void curvesChanged();
    void logFrequencyChanged();
    void thresholdChanged();
    void readoutChanged();
    void captionChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void graphClicked(QCPAbstractPlottable *plottable);
    void legendClicked(QCPLegend *legend, QCPAbstractLegendItem *item);
    void onCustomReplot();
    void updateCustomPlotSize();

private:
    void ensureCustomPlot();
    bool showsCurve() const;
    void routeMouseEvent(QMouseEvent *event);
    void showReadout(const QPointF &position);
    void replot();

    std::unique_ptr<QCustomPlot> m_customPlot;
    std::unique_ptr<CurveChart> m_chart;
    QCPItemStraightLine *m_cursor = nullptr;
    QString m_readout;
    // Kept until the widget exists, which is once there is a curve.
    bool m_logFrequency = false;
    QString m_caption;
    double m_threshold;
};
