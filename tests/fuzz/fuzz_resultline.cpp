// The result-line reader never fails and agrees with the writer: whatever
// point it makes of a line, the writer's line of that point is a result
// line, and it reads back to a point the writer prints the same way (six
// significant digits are a fixed point of the round trip), in both
// decimal-separator styles.
#include "resultfile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

bool sameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void checkRoundTrip(const SurfacePoint &read, const QString &locale)
{
    const QString written = formatResultLine(read, locale);
    if (!isResultLine(written))
        std::abort();
    const SurfacePoint again = parseResultLine(written);
    const QString rewritten = formatResultLine(again, locale);
    if (rewritten != written)
        std::abort();
    const SurfacePoint third = parseResultLine(rewritten);
    if (!sameValue(third.frequency, again.frequency) || !sameValue(third.se, again.se) ||
        !sameValue(third.position, again.position))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const SurfacePoint read = parseResultLine(line);
    isResultLine(line);
    checkRoundTrip(read, QStringLiteral("en_US"));
    checkRoundTrip(read, QStringLiteral("ru_RU"));
    return 0;
}
