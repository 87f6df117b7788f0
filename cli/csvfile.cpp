#include "csvfile.h"

#include <QSaveFile>
#include <algorithm>
#include <charconv>

namespace
{

const char header[] = "frequency_hz,se_db,position_m\n";
const int significantDigits = 17;
// "-1.2345678901234567e-308" is 24 characters; three of them with
// separators fit easily.
const int longestLine = 96;
// Lines are gathered into blocks of this size before they are written.
const int blockBytes = 1 << 20;

char *appendNumber(char *first, char *last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::general, significantDigits).ptr;
}

// Writes the line at `out`, which has room for longestLine characters,
// and returns the end of what was written.
char *writeLine(char *out, const surfaceModelItem &point)
{
    char *const last = out + longestLine;
    out = appendNumber(out, last, point.x);
    *out++ = ',';
    out = appendNumber(out, last, point.y);
    *out++ = ',';
    return appendNumber(out, last, point.z);
}

} // namespace

QByteArray csvLine(const surfaceModelItem &point)
{
    char line[longestLine];
    return QByteArray(line, int(writeLine(line, point) - line));
}

bool writeCsvFile(const QString &path, const SurfacePoints &points, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray block(blockBytes + longestLine + 1, Qt::Uninitialized);
    char *const start = block.data();
    char *out = start;
    out = std::copy(header, header + sizeof header - 1, out);
    for (const surfaceModelItem &point : points) {
        out = writeLine(out, point);
        *out++ = '\n';
        if (out - start >= blockBytes) {
            file.write(start, out - start);
            out = start;
        }
    }
    file.write(start, out - start);
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
