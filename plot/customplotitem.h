#pragma once

#include <QQuickPaintedItem>
#include <QVector>
#include <memory>

class QCustomPlot;
class QCPAbstractPlottable;

// A 2D curve of shielding effectiveness against frequency inside the Qt Quick
// scene.  The QCustomPlot widget is never shown: it renders into a pixmap that
// the item paints, and the item's mouse and wheel input is posted to it so
// that the library's own dragging, zooming and selection keep working.
class CustomPlotItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit CustomPlotItem(QQuickItem *parent = nullptr);
    ~CustomPlotItem() override;

    // Shows x (frequency, Hz) against y (SE, dB).  A second call replaces the
    // curve in the same widget.
    Q_INVOKABLE void initCustomPlot(QVector<double> x, QVector<double> y);

    void paint(QPainter *painter) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void graphClicked(QCPAbstractPlottable *plottable);
    void onCustomReplot();
    void updateCustomPlotSize();

private:
    void createCustomPlot();
    bool showsCurve() const;
    void routeMouseEvent(QMouseEvent *event);

    std::unique_ptr<QCustomPlot> m_customPlot;
};
