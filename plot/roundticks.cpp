#include "roundticks.h"

#include <algorithm>
#include <cmath>

namespace
{

// The round steps from a decade down, largest first.
const double mantissas[] = {5.0, 2.5, 2.0, 1.0};

QVector<double> ticksOf(double low, double high, double step)
{
    QVector<double> values;
    // Counted from zero so that rounding never drifts them; an end a
    // millionth of a step off a tick (an axis keeps its range in floats)
    // still has it.
    const double first = std::ceil(low / step - 1e-6);
    const double last = std::floor(high / step + 1e-6);
    for (double k = first; k <= last; ++k)
        values.append(k == 0.0 ? 0.0 : k * step); // no "-0"
    return values;
}

} // namespace

RoundTicks roundTicks(double low, double high, int least)
{
    const double span = high - low;
    if (!(span > 0.0) || !std::isfinite(span) || least < 1)
        return {};
    // From a step half as wide as the range down, the first that gives
    // enough; every tenfold smaller step gives ten times as many.
    for (double decade = std::pow(10.0, std::ceil(std::log10(span)) - 1.0);; decade /= 10.0) {
        for (double mantissa : mantissas) {
            const double step = mantissa * decade;
            const QVector<double> values = ticksOf(low, high, step);
            if (values.size() >= least)
                return {values, step};
        }
    }
}

QString tickText(double value, double step, const QLocale &locale)
{
    // 2.5 times a power of ten needs one decimal more than the power.
    const double exponent = std::floor(std::log10(step) + 1e-9);
    const bool quarter = std::fabs(step / std::pow(10.0, exponent) - 2.5) < 1e-6;
    const int decimals = std::max(0, int(-exponent) + (quarter ? 1 : 0));
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals);
}
