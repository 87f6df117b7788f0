// The data-file reader never fails, skips comments, and reads back exactly
// what it read: a data line written with 17 significant digits gives the
// same two values to the last bit (NaN as NaN).
#include "filemode.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

bool sameBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const std::optional<DataLine> read = parseDataLine(line);
        if (line.contains(QLatin1Char('#')) && read)
            std::abort();
        if (!read)
            continue;
        // The C library's printf, which keeps the sign of a zero (Qt's
        // asprintf drops it).
        char written[64];
        std::snprintf(written, sizeof written, "%.17g\t%.17g", read->frequency, read->value);
        const std::optional<DataLine> again = parseDataLine(QString::fromLatin1(written));
        if (!again || !sameBits(again->frequency, read->frequency) ||
            !sameBits(again->value, read->value))
            std::abort();
    }
    return 0;
}
