#pragma once

#include "curve.h"

#include <fullwaveresult.h>
#include <plotcurves.h>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>
#include <optional>

class QCustomPlot;

enum class PlotFormat { Png, Pdf, Svg };

// Chosen by the file's suffix, in any letter case.
std::optional<PlotFormat> plotFormatFor(const QString &path);

// The plot as it stands drawn into the bytes of a PNG of `size` pixels
// times `scale` (its lines and letters as large against the plot at any
// scale, and its resolution noted as `scale` times 96 dots per inch), or
// of a PDF page or SVG drawing of `size` points, the format chosen by the
// path's suffix; nothing with the reason in *error.  Needs a QApplication
// (QCustomPlot is a widget); the offscreen platform will do.
std::optional<QByteArray> plotFileContents(const QString &path, QCustomPlot &plot,
                                           const QSize &size, QString *error, double scale = 1);

// The same written as the whole file, replaced only once everything reached
// the system; false with the reason in *error.
bool writePlotFile(const QString &path, QCustomPlot &plot, const QSize &size, QString *error,
                   double scale = 1);

// The rows drawn as the 2D page draws them (a legend once there are two
// curves), the axes spanning the shown curves.
std::optional<QByteArray> plotFileContents(const QString &path, const PlotCurves &curves,
                                           const QSize &size, QString *error);

// A full-wave curve to draw over the formula's, with its valid band.
struct FullwaveOverlay {
    Curve curve;
    double validLow = 0.0;
    double validHigh = 0.0;
};

// The full-wave curve at the observation position nearest to `position`;
// points at the record's noise floor are left out (NaN, a gap in the line).
// `magnetic` takes the magnetic SE (none from a run without H probes).
FullwaveOverlay fullwaveOverlay(const fullwave::FullwaveResult &result, double position,
                                bool magnetic = false);

// The one curve of a run as the 2D page's shown result; with an overlay,
// the full-wave curve over it, a legend naming both, and the band the
// full-wave record vouches for.
void setRunCurves(PlotCurves &curves, const Curve &curve, const FullwaveOverlay *overlay = nullptr);
