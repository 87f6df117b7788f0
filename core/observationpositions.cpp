#include "observationpositions.h"

#include <QDebug>
#include <cmath>

namespace
{

// Positions are compared in whole thousandths of a metre.
double millimetres(double x)
{
    return std::trunc(1000.0 * x);
}

} // namespace

bool visitPositions(const SweepRequest &request, const std::function<bool(double)> &visit)
{
    const double first = request.params.pVal;
    const double last = request.params.dVal;
    const double step = positionStep(request);
    if (!(request.pstepVal > 0.0) || !std::isfinite(step))
        return true;
    double x = first;
    if (request.fileBool) {
        for (; x <= last; x += step) {
            if (!visit(x))
                return false;
            // pVal == dVal gives a zero step: that single position is all.
            if (!(x + step > x))
                break;
        }
        return true;
    }
    bool more = millimetres(x) <= millimetres(last);
    while (more) {
        if (!visit(x))
            return false;
        const double next = x + step;
        more = millimetres(next) < millimetres(last);
        // A step that does not move towards dVal would never end the walk.
        if (more && !(next > x)) {
            qDebug() << "Observation points stop at" << x << "m: the position step" << step
                     << "does not advance towards" << last;
            break;
        }
        x = next;
    }
    return true;
}

qint64 positionCount(const SweepRequest &request)
{
    qint64 count = 0;
    visitPositions(request, [&count](double) {
        ++count;
        return true;
    });
    return count;
}

QVector<double> observationPositions(const SweepRequest &request)
{
    QVector<double> positions;
    visitPositions(request, [&positions](double x) {
        positions.append(x);
        return true;
    });
    return positions;
}
