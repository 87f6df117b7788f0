#pragma once

#include "roundticksformatter.h"

#include <QPoint>

namespace QtDataVisualization
{
class QSurfaceDataProxy;
}

// The frequency axis of the 3D surface: round ticks in the unit the 2D
// plot reads the range in ("200", "400" … МГц; "1,5", "2" … ГГц), in the
// notation of the chosen language.  A single value (the point label's
// @xLabel) reads in hertz as short numbers with a power-of-ten multiplier
// ("2,5×10³").
class HZformatter : public RoundTicksFormatter
{
    Q_OBJECT

public:
    explicit HZformatter(QObject *parent = nullptr);
    ~HZformatter() override;

    // The axis title that names the unit of the ticks for that range
    // ("Частота, МГц"), translated.
    Q_INVOKABLE QString axisTitle(double low, double high) const;

    // The exact values of the surface's point at `point` (row, column) of
    // `proxy`, whose rows are values of `axisName` (empty: observation
    // points), in the chosen locale (pickedPointText); empty for no point.
    Q_INVOKABLE QString pointText(QtDataVisualization::QSurfaceDataProxy *proxy,
                                  const QPoint &point, const QString &axisName) const;

protected:
    double unitOf(double low, double high) const override;
    QtDataVisualization::QValue3DAxisFormatter *createNewInstance() const override;
    QString stringForValue(qreal value, const QString &format) const override;
};
