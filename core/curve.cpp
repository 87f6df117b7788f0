#include "curve.h"

#include <QDebug>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

Curve curveAtSelection(const SurfacePoints &points, const QString &selectionLabel,
                       double nPointsVal, double pstepVal)
{
    Curve curve;
    const QStringList words = selectionLabel.split(QRegularExpression(QStringLiteral("\\s+")));
    if (words.size() < 5) {
        qDebug() << "No position in the selection label" << selectionLabel;
        return curve;
    }
    QString position = words.at(4);
    position.replace(QLatin1Char(','), QLatin1Char('.'));
    qDebug() << position;

    // No curve can hold more points than are shown; capping n there keeps a
    // huge point count from allocating padding that only repeats (0, 0).
    const double wanted = nPointsVal > 0 ? std::trunc(nPointsVal) : 0.0;
    const int n = int(std::min(wanted, double(points.size())));
    curve.frequencies.fill(0.0, n);
    curve.values.fill(0.0, n);
    int taken = 0;
    for (int j = 0; double(j) < wanted * pstepVal && j < points.size(); ++j) {
        const surfaceModelItem &point = points.at(j);
        if (QString::number(point.z, 'f', 5) != position)
            continue;
        qDebug() << point.z;
        if (taken < n) {
            curve.frequencies[taken] = point.x;
            curve.values[taken] = point.y;
            ++taken;
        }
    }
    return curve;
}
