#include "customplotitem.h"

#include "curvestyle.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <qcustomplot.h>

CustomPlotItem::CustomPlotItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(QQuickItem::ItemHasContents, true);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(this, &QQuickItem::widthChanged, this, &CustomPlotItem::updateCustomPlotSize);
    connect(this, &QQuickItem::heightChanged, this, &CustomPlotItem::updateCustomPlotSize);
}

CustomPlotItem::~CustomPlotItem() = default;

void CustomPlotItem::initCustomPlot(QVector<double> x, QVector<double> y)
{
    if (!m_customPlot)
        createCustomPlot();

    showCurve(*m_customPlot, x, y);
    m_customPlot->replot(QCustomPlot::rpRefreshHint);
}

void CustomPlotItem::createCustomPlot()
{
    m_customPlot = std::make_unique<QCustomPlot>();
    updateCustomPlotSize();
    m_customPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
    connect(m_customPlot.get(), &QCustomPlot::plottableClick, this, &CustomPlotItem::graphClicked);
    connect(m_customPlot.get(), &QCustomPlot::afterReplot, this, &CustomPlotItem::onCustomReplot);
}

void CustomPlotItem::paint(QPainter *painter)
{
    if (!m_customPlot)
        return;
    // The widget's whole-pixel size: rounding the item's size instead could
    // leave a row of the pixmap unpainted.
    QPixmap picture(m_customPlot->size());
    QCPPainter plotPainter(&picture);
    m_customPlot->toPainter(&plotPainter);
    plotPainter.end();
    painter->drawPixmap(QPoint(), picture);
}

void CustomPlotItem::mousePressEvent(QMouseEvent *event)
{
    qDebug() << Q_FUNC_INFO;
    routeMouseEvent(event);
}

void CustomPlotItem::mouseMoveEvent(QMouseEvent *event)
{
    routeMouseEvent(event);
}

void CustomPlotItem::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << Q_FUNC_INFO;
    routeMouseEvent(event);
}

void CustomPlotItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    qDebug() << Q_FUNC_INFO;
    routeMouseEvent(event);
}

void CustomPlotItem::wheelEvent(QWheelEvent *event)
{
    if (!showsCurve())
        return;
    auto *copy = new QWheelEvent(event->position(), event->globalPosition(), event->pixelDelta(),
                                 event->angleDelta(), event->buttons(), event->modifiers(),
                                 event->phase(), event->inverted(), event->source());
    QCoreApplication::postEvent(m_customPlot.get(), copy);
}

// The incoming event stays accepted, so the item keeps the mouse grab for the
// moves and the release that follow a press.
void CustomPlotItem::routeMouseEvent(QMouseEvent *event)
{
    if (!showsCurve())
        return;
    auto *copy = new QMouseEvent(event->type(), event->localPos(), event->button(),
                                 event->buttons(), event->modifiers());
    QCoreApplication::postEvent(m_customPlot.get(), copy);
}

// Input only means something once there is a curve to drag, zoom or select.
bool CustomPlotItem::showsCurve() const
{
    return m_customPlot && m_customPlot->graphCount() > 0 &&
           !m_customPlot->graph(0)->data()->isEmpty();
}

void CustomPlotItem::graphClicked(QCPAbstractPlottable *plottable)
{
    qDebug().noquote() << Q_FUNC_INFO
                       << QStringLiteral("Clicked on graph '%1 ").arg(plottable->name());
}

void CustomPlotItem::onCustomReplot()
{
    qDebug() << Q_FUNC_INFO;
    update();
}

void CustomPlotItem::updateCustomPlotSize()
{
    if (!m_customPlot)
        return;
    const QRect area(0, 0, int(width()), int(height()));
    m_customPlot->setGeometry(area);
    // A widget that is never shown gets no resize event, so its viewport
    // would stay at the default window size and input would miss the axes.
    m_customPlot->setViewport(area);
}
