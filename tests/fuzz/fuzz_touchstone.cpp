// The Touchstone reader never crashes; what it accepts holds increasing
// positive frequencies, one S21 per frequency, and a refusal names a line
// of the file (or says it has no data).
#include "touchstone.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const std::optional<TouchstoneS21> read = parseTouchstone(text, &error);
    if (!read) {
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^line (\\d+): ")).match(error);
        const bool namesALine = line.hasMatch() && line.captured(1).toInt() >= 1 &&
                                line.captured(1).toInt() <= text.count('\n') + 1;
        if (!namesALine && !error.startsWith(QLatin1String("no ")))
            std::abort();
        return 0;
    }
    if (read->frequencies.isEmpty() || read->frequencies.size() != read->s21Db.size())
        std::abort();
    for (int i = 0; i < read->frequencies.size(); ++i)
        if (!(read->frequencies[i] > 0.0) ||
            (i > 0 && !(read->frequencies[i] > read->frequencies[i - 1])))
            std::abort();
    return 0;
}
