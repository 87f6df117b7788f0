#include "variedparameter.h"

QVector<double> evenlySpaced(double from, double to, int count)
{
    QVector<double> values;
    if (count < 1)
        return values;
    values.reserve(count);
    values.append(from);
    // Each value from the ends rather than by adding a step, so that the
    // last is `to` to the bit.
    for (int k = 1; k < count - 1; ++k) {
        const double share = double(k) / double(count - 1);
        values.append(from + share * (to - from));
    }
    if (count > 1)
        values.append(to);
    return values;
}
