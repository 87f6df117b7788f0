#pragma once

#include "curve.h"

#include <QSize>
#include <QString>
#include <optional>

enum class PlotFormat { Png, Pdf, Svg };

// Chosen by the file's suffix, in any letter case.
std::optional<PlotFormat> plotFormatFor(const QString &path);

// A full-wave curve to draw over the formula's, with its valid band.
struct FullwaveOverlay {
    Curve curve;
    double validLow = 0.0;
    double validHigh = 0.0;
};

// Draws the curve with the 2D page's look into a PNG of `size` pixels, or a
// PDF page or SVG drawing of `size` points, and replaces the file only once
// it is complete.  Needs a QApplication (QCustomPlot is a widget); the
// offscreen platform will do.
bool writePlotFile(const QString &path, const Curve &curve, const QSize &size, QString *error,
                   const FullwaveOverlay *overlay = nullptr);
