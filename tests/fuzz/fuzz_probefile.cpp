// The reader of the solver's probe files never crashes, and what it accepts
// is a signal the spectrum can take: at least two samples, every time and
// value a finite number, the times strictly increasing, the coordinates of
// the header finite; and the same signal written back with 17 significant
// digits reads back to the last bit.
#include <timesignal.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using fullwave::TimeSignal;

namespace
{

bool isSound(const TimeSignal &signal)
{
    if (signal.times.size() < 2 || signal.values.size() != signal.times.size())
        return false;
    for (std::size_t i = 0; i < signal.times.size(); ++i) {
        if (!std::isfinite(signal.times[i]) || !std::isfinite(signal.values[i]))
            return false;
        if (i > 0 && !(signal.times[i] > signal.times[i - 1]))
            return false;
    }
    if (signal.at) {
        for (double x : *signal.at) {
            if (!std::isfinite(x))
                return false;
        }
    }
    return true;
}

QByteArray written(const TimeSignal &signal)
{
    QByteArray text = "% t/s\tEx\tEy\tEz\n";
    char line[128];
    for (std::size_t i = 0; i < signal.times.size(); ++i) {
        std::snprintf(line, sizeof line, "%.17g\t0\t%.17g\t0\n", signal.times[i], signal.values[i]);
        text += line;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const std::optional<TimeSignal> read =
        fullwave::parseTimeSignal(text, QStringLiteral("probe"), fullwave::probeEyColumn, &error);
    if (!read) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (!isSound(*read))
        std::abort();
    const std::optional<TimeSignal> again = fullwave::parseTimeSignal(
        written(*read), QStringLiteral("probe"), fullwave::probeEyColumn, &error);
    if (!again || again->times != read->times || again->values != read->values)
        std::abort();
    return 0;
}
