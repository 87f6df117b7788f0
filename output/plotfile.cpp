#include "plotfile.h"

#include "chartrows.h"
#include "curvechart.h"
#include "curvestyle.h"

#include <checkedsavefile.h>

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace
{

const QString creator = QStringLiteral("3D Calyxon");
const QString title = QStringLiteral("Shielding effectiveness");

bool drawPng(QCustomPlot &plot, const QSize &size, double scale, QIODevice &device)
{
    QImage image = plot.toPixmap(size.width(), size.height(), scale).toImage();
    const int dotsPerMetre = qRound(scale * 96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image.save(&device, "PNG");
}

// Vector output draws through the library's own painter in vector mode,
// as its PDF export does.
bool drawVector(QCustomPlot &plot, const QSize &size, QPaintDevice &target)
{
    QCPPainter painter;
    if (!painter.begin(&target))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setWindow(QRect(QPoint(), size));
    plot.toPainter(&painter, size.width(), size.height());
    return painter.end();
}

bool drawPdf(QCustomPlot &plot, const QSize &size, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setCreator(creator);
    writer.setTitle(title);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    return drawVector(plot, size, writer);
}

bool drawSvg(QCustomPlot &plot, const QSize &size, QIODevice &device)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setTitle(title);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    return drawVector(plot, size, generator);
}

} // namespace

std::optional<PlotFormat> plotFormatFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PlotFormat::Png;
    if (suffix == QLatin1String("pdf"))
        return PlotFormat::Pdf;
    if (suffix == QLatin1String("svg"))
        return PlotFormat::Svg;
    return std::nullopt;
}

std::optional<QByteArray> plotFileContents(const QString &path, QCustomPlot &plot,
                                           const QSize &size, QString *error, double scale)
{
    const std::optional<PlotFormat> format = plotFormatFor(path);
    if (!format) {
        *error = QStringLiteral("unknown plot format");
        return std::nullopt;
    }
    // Drawn into memory: the image and vector writers do not all report a
    // failed write; the checked file the bytes then go to does.
    QBuffer drawing;
    drawing.open(QIODevice::WriteOnly);
    bool drawn = false;
    switch (*format) {
    case PlotFormat::Png:
        drawn = drawPng(plot, size, scale, drawing);
        break;
    case PlotFormat::Pdf:
        drawn = drawPdf(plot, size, drawing);
        break;
    case PlotFormat::Svg:
        drawn = drawSvg(plot, size, drawing);
        break;
    }
    if (!drawn) {
        *error = QStringLiteral("the plot could not be drawn");
        return std::nullopt;
    }
    return drawing.data();
}

bool writePlotFile(const QString &path, QCustomPlot &plot, const QSize &size, QString *error,
                   double scale)
{
    const std::optional<QByteArray> contents = plotFileContents(path, plot, size, error, scale);
    return contents && writeWholeFile(path, *contents, error);
}

std::optional<QByteArray> plotFileContents(const QString &path, const PlotCurves &curves,
                                           const QSize &size, QString *error)
{
    QCustomPlot plot;
    plot.resize(size);
    CurveChart chart(plot);
    drawRows(chart, curves);
    chart.resetView();
    return plotFileContents(path, plot, size, error);
}

FullwaveOverlay fullwaveOverlay(const fullwave::FullwaveResult &result, double position,
                                bool magnetic)
{
    FullwaveOverlay overlay;
    if (magnetic && !result.hasMagnetic())
        return overlay;
    const std::size_t p = result.nearestPosition(position);
    for (std::size_t f = 0; f < result.frequencies.size(); ++f) {
        const bool noise = magnetic ? result.atMagneticNoiseFloor(p, f) : result.atNoiseFloor(p, f);
        overlay.curve.frequencies.append(result.frequencies[f]);
        overlay.curve.values.append(noise ? qQNaN() : (magnetic ? result.sm : result.se)[p][f]);
    }
    overlay.validLow = result.validLow;
    overlay.validHigh = result.validHigh;
    return overlay;
}

void setRunCurves(PlotCurves &curves, const Curve &curve, const FullwaveOverlay *overlay)
{
    // A lone curve needs no legend, so no name.
    curves.setCurve(PlotCurves::ShownCurve, overlay ? formulaCurveLabel() : QString(), curve);
    if (overlay) {
        curves.setCurve(PlotCurves::FullwaveCurve, fullwaveCurveLabel(), overlay->curve);
        curves.setBand(PlotCurves::ValidBand, {{overlay->validLow, overlay->validHigh}});
    }
}
