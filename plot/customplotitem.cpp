#include "customplotitem.h"

#include "chartrows.h"
#include "curvechart.h"
#include "curvescsv.h"
#include "plotfile.h"
#include "readouttext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <qcustomplot.h>

namespace
{

const QColor cursorColour(90, 90, 90);

} // namespace

CustomPlotItem::CustomPlotItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(QQuickItem::ItemHasContents, true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    connect(this, &QQuickItem::widthChanged, this, &CustomPlotItem::updateCustomPlotSize);
    connect(this, &QQuickItem::heightChanged, this, &CustomPlotItem::updateCustomPlotSize);
    setModel(&m_ownCurves);
}

CustomPlotItem::~CustomPlotItem() = default;

void CustomPlotItem::initCustomPlot(QVector<double> x, QVector<double> y)
{
    m_model->setCurve(PlotCurves::ShownCurve,
                      QCoreApplication::translate("CustomPlotItem", "Расчёт"), {x, y});
}

void CustomPlotItem::ensureCustomPlot()
{
    if (m_customPlot)
        return;
    m_customPlot = std::make_unique<QCustomPlot>();
    updateCustomPlotSize();
    m_customPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
    m_chart = std::make_unique<CurveChart>(*m_customPlot);
    if (m_logFrequency)
        m_chart->setLogFrequency(true);
    m_chart->setCaption(m_caption);
    m_cursor = new QCPItemStraightLine(m_customPlot.get());
    m_cursor->setPen(QPen(cursorColour, 1, Qt::DotLine));
    m_cursor->setVisible(false);
    connect(m_customPlot.get(), &QCustomPlot::plottableClick, this, &CustomPlotItem::graphClicked);
    connect(m_customPlot.get(), &QCustomPlot::legendClick, this, &CustomPlotItem::legendClicked);
    connect(m_customPlot.get(), &QCustomPlot::afterReplot, this, &CustomPlotItem::onCustomReplot);
}

void CustomPlotItem::replot()
{
    m_customPlot->replot(QCustomPlot::rpRefreshHint);
}

void CustomPlotItem::setModel(CurveListModel *model)
{
    if (!model)
        model = &m_ownCurves;
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    connect(m_model, &QObject::destroyed, this, [this] { setModel(nullptr); });
    // Any change of rows may move the axes; whether a curve is shown, or
    // its colour, leaves the view where the user put it.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { draw(true); });
    connect(m_model, &CurveListModel::xTitleChanged, this, [this] { draw(true); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { draw(true); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { draw(true); });
    connect(m_model, &QAbstractItemModel::rowsMoved, this, [this] { draw(true); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
                const bool looksOnly =
                    !roles.isEmpty() && std::all_of(roles.cbegin(), roles.cend(), [](int role) {
                        return role == CurveListModel::ShownRole ||
                               role == CurveListModel::ColourRole;
                    });
                draw(!looksOnly);
            });
    draw(true);
    emit modelChanged();
}

void CustomPlotItem::draw(bool spanAxes)
{
    // Nothing to draw on a chart not drawn yet.
    if (!m_chart && m_model->rowCount() == 0)
        return;
    ensureCustomPlot();
    drawRows(*m_chart, m_model->curves());
    if (spanAxes)
        m_chart->resetView();
    replot();
    emit curvesChanged();
}

QVariantList CustomPlotItem::shadedRanges(const QString &group) const
{
    QVariantList list;
    if (!m_chart)
        return list;
    for (const FrequencyRange &range : m_chart->shadedRanges(group))
        list.append(
            QVariantMap{{QStringLiteral("from"), range.from}, {QStringLiteral("to"), range.to}});
    return list;
}

void CustomPlotItem::resetView()
{
    if (!m_chart)
        return;
    m_chart->resetView();
    replot();
}

QVariantList CustomPlotItem::curves() const
{
    QVariantList list;
    if (!m_chart)
        return list;
    for (const ChartCurve &curve : m_chart->curves()) {
        list.append(QVariantMap{{QStringLiteral("key"), curve.key},
                                {QStringLiteral("label"), curve.label},
                                {QStringLiteral("colour"), curve.colour},
                                {QStringLiteral("shown"), curve.shown},
                                {QStringLiteral("points"), curve.frequencies.size()}});
    }
    return list;
}

void CustomPlotItem::setLogFrequency(bool logarithmic)
{
    if (m_logFrequency == logarithmic)
        return;
    m_logFrequency = logarithmic;
    if (m_chart) {
        m_chart->setLogFrequency(logarithmic);
        replot();
    }
    emit logFrequencyChanged();
}

void CustomPlotItem::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    if (m_chart) {
        m_chart->setCaption(caption);
        replot();
    }
    emit captionChanged();
}

QString CustomPlotItem::exportPlot(const QString &path, int width, int height, double scale)
{
    if (!m_customPlot)
        return QCoreApplication::translate("CustomPlotItem", "Нет графика для сохранения");
    QString error;
    // The cursor follows the pointer; it is no part of the result.
    const bool cursorShown = m_cursor->visible();
    m_cursor->setVisible(false);
    const QSize size = width > 0 && height > 0 ? QSize(width, height) : m_customPlot->size();
    const bool written = writePlotFile(path, *m_customPlot, size, &error, scale > 0 ? scale : 1);
    // Drawn at another size, the plot lays itself out again for the screen.
    replot();
    m_cursor->setVisible(cursorShown);
    return written ? QString() : error;
}

// The columns are named by the curves' keys, not their translated legend.
QString CustomPlotItem::exportCurves(const QString &path)
{
    const QVector<NamedCurve> shown = shownCurves(m_model->curves());
    if (shown.isEmpty())
        return QCoreApplication::translate("CustomPlotItem", "Нет графика для сохранения");
    QString error;
    return writeCurvesCsvFile(path, shown, &error) ? QString() : error;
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
    // Home resets the view: the plot takes the keyboard once clicked.
    forceActiveFocus(Qt::MouseFocusReason);
    routeMouseEvent(event);
}

void CustomPlotItem::mouseMoveEvent(QMouseEvent *event)
{
    routeMouseEvent(event);
    showReadout(event->localPos());
}

void CustomPlotItem::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << Q_FUNC_INFO;
    routeMouseEvent(event);
}

// Back to the whole curves after dragging and zooming.
void CustomPlotItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    qDebug() << Q_FUNC_INFO;
    event->accept();
    resetView();
}

void CustomPlotItem::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Home) {
        QQuickPaintedItem::keyPressEvent(event);
        return;
    }
    event->accept();
    resetView();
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

void CustomPlotItem::hoverMoveEvent(QHoverEvent *event)
{
    showReadout(event->posF());
}

void CustomPlotItem::hoverLeaveEvent(QHoverEvent *)
{
    if (!m_cursor)
        return;
    m_cursor->setVisible(false);
    replot();
    m_readout.clear();
    emit readoutChanged();
}

void CustomPlotItem::showReadout(const QPointF &position)
{
    if (!showsCurve())
        return;
    const Readout readout = m_chart->readout(position);
    m_cursor->setVisible(readout.inside);
    m_cursor->point1->setCoords(readout.frequency, 0);
    m_cursor->point2->setCoords(readout.frequency, 1);
    replot();
    const QString text = readoutText(readout, QLocale());
    if (text != m_readout) {
        m_readout = text;
        emit readoutChanged();
    }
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
    if (!m_chart)
        return false;
    const QList<ChartCurve> curves = m_chart->curves();
    return std::any_of(curves.cbegin(), curves.cend(),
                       [](const ChartCurve &curve) { return !curve.frequencies.isEmpty(); });
}

void CustomPlotItem::graphClicked(QCPAbstractPlottable *plottable)
{
    qDebug().noquote() << Q_FUNC_INFO
                       << QStringLiteral("Clicked on graph '%1 ").arg(plottable->name());
}

// A click on a legend entry hides its curve (the page's switches show it
// again).
void CustomPlotItem::legendClicked(QCPLegend *, QCPAbstractLegendItem *item)
{
    if (auto *entry = qobject_cast<QCPPlottableLegendItem *>(item))
        m_model->setShown(m_model->indexOf(m_chart->keyOf(entry->plottable())), false);
}

void CustomPlotItem::onCustomReplot()
{
    update();
    const QRectF axes = m_customPlot->axisRect()->rect();
    if (axes != m_axesRect) {
        m_axesRect = axes;
        emit axesRectChanged();
    }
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
    // The axes follow the new size: the page sizes the item from what its
    // axes leave to the caption, tick labels and legend.  Queued, since a
    // size set while the plot replots (from axesRectChanged) would be
    // ignored by a direct replot.
    m_customPlot->replot(QCustomPlot::rpQueuedReplot);
}
