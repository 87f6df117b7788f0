#pragma once

#include <curvelistmodel.h>

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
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
// It draws the rows of `model`, the curves and bands of a CurveListModel (its
// own, empty one until another is bound); hiding a curve by its legend
// entry hides it in the model.
class CustomPlotItem : public QQuickPaintedItem
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(CurveListModel *model     READ model WRITE setModel          NOTIFY modelChanged)
    // [{key, label, colour, shown, points}] as the chart draws them, in
    // legend order; `points` counts the curve's points.
    Q_PROPERTY(QVariantList curves   READ curves                        NOTIFY curvesChanged)
    Q_PROPERTY(bool logFrequency     READ logFrequency WRITE setLogFrequency NOTIFY logFrequencyChanged)
    // The readout of the pointer's position, empty when it is off the axes.
    Q_PROPERTY(QString readout       READ readout                       NOTIFY readoutChanged)
    // A line above the axes saying what produced the curves, exported with
    // the plot.
    Q_PROPERTY(QString caption       READ caption WRITE setCaption      NOTIFY captionChanged)
    // Where the axes lie in the item, below the caption and above the
    // legend, for what is laid over them (the readout).
    Q_PROPERTY(QRectF axesRect       READ axesRect                      NOTIFY axesRectChanged)
    // clang-format on

public:
    explicit CustomPlotItem(QQuickItem *parent = nullptr);
    ~CustomPlotItem() override;

    // Shows x (frequency, Hz) against y (SE, dB) as the model's shown
    // result.
    Q_INVOKABLE void initCustomPlot(QVector<double> x, QVector<double> y);

    // The band's ranges on the chart as [{from, to}], by the band's key.
    Q_INVOKABLE QVariantList shadedRanges(const QString &group) const;
    Q_INVOKABLE void resetView();

    // The plot as shown, as PNG, SVG or PDF by the file's suffix, `width`
    // x `height` pixels (PNG, times `scale`) or points (SVG, PDF), whatever
    // the item's size; no size is the item's.  The shown curves as CSV.
    // Empty on success, else the reason.
    Q_INVOKABLE QString exportPlot(const QString &path, int width = 0, int height = 0,
                                   double scale = 1);
    Q_INVOKABLE QString exportCurves(const QString &path);

    CurveListModel *model() const { return m_model; }
    void setModel(CurveListModel *model);
    QVariantList curves() const;
    bool logFrequency() const { return m_logFrequency; }
    void setLogFrequency(bool logarithmic);
    QString readout() const { return m_readout; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QRectF axesRect() const { return m_axesRect; }

    void paint(QPainter *painter) override;

signals:
    void modelChanged();
    void curvesChanged();
    void logFrequencyChanged();
    void readoutChanged();
    void captionChanged();
    void axesRectChanged();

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
    void draw(bool spanAxes);

    CurveListModel m_ownCurves;
    CurveListModel *m_model = nullptr;
    std::unique_ptr<QCustomPlot> m_customPlot;
    std::unique_ptr<CurveChart> m_chart;
    QCPItemStraightLine *m_cursor = nullptr;
    QString m_readout;
    // Kept until the widget exists, which is once there is a curve.
    bool m_logFrequency = false;
    QString m_caption;
    QRectF m_axesRect;
};
