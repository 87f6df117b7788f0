#include "csvfile.h"

#include <checkedsavefile.h>

#include <algorithm>
#include <charconv>

namespace
{

const char header[] = "frequency_hz,se_db,";
const char positionColumn[] = "position_m";
const char fullwaveHeader[] = ",fullwave_se_db,fullwave_valid";
const int significantDigits = 17;
// "-1.2345678901234567e-308" is 24 characters; four of them and a flag
// with separators fit easily.
const int longestLine = 128;
// Lines are gathered into blocks of this size before they are written.
const int blockBytes = 1 << 20;

char *appendNumber(char *first, char *last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::general, significantDigits).ptr;
}

// The full-wave columns of point `index` (points run position by position,
// each over all frequencies).
char *writeFullwaveCells(char *out, const fullwave::FullwaveResult &result, int index)
{
    const std::size_t frequencies = result.frequencies.size();
    const std::size_t position = std::size_t(index) / frequencies;
    const std::size_t frequency = std::size_t(index) % frequencies;
    const bool valid = result.inValidBand(result.frequencies[frequency]) &&
                       !result.atNoiseFloor(position, frequency);
    *out++ = ',';
    out = appendNumber(out, out + longestLine, result.se[position][frequency]);
    *out++ = ',';
    *out++ = valid ? '1' : '0';
    return out;
}

// Writes the line at `out`, which has room for longestLine characters,
// and returns the end of what was written.
char *writeLine(char *out, const SurfacePoint &point)
{
    char *const last = out + longestLine;
    out = appendNumber(out, last, point.frequency);
    *out++ = ',';
    out = appendNumber(out, last, point.se);
    *out++ = ',';
    return appendNumber(out, last, point.position);
}

} // namespace

QByteArray csvNumber(double value)
{
    char text[longestLine];
    return QByteArray(text, int(appendNumber(text, text + longestLine, value) - text));
}

QByteArray csvLine(const SurfacePoint &point)
{
    char line[longestLine];
    return QByteArray(line, int(writeLine(line, point) - line));
}

bool writeCsvLines(CheckedSaveFile &file, const SurfacePoints &points,
                   const fullwave::FullwaveResult *fullwave, const QString &secondAxis)
{
    const QByteArray axis = secondAxis.isEmpty() ? QByteArray(positionColumn) : secondAxis.toUtf8();
    QByteArray block(blockBytes + longestLine + 1 + axis.size(), Qt::Uninitialized);
    char *const start = block.data();
    char *out = start;
    out = std::copy(header, header + sizeof header - 1, out);
    out = std::copy(axis.cbegin(), axis.cend(), out);
    if (fullwave)
        out = std::copy(fullwaveHeader, fullwaveHeader + sizeof fullwaveHeader - 1, out);
    *out++ = '\n';
    for (int index = 0; index < points.size(); ++index) {
        out = writeLine(out, points[index]);
        if (fullwave)
            out = writeFullwaveCells(out, *fullwave, index);
        *out++ = '\n';
        if (out - start >= blockBytes) {
            if (!file.write(start, out - start))
                return false;
            out = start;
        }
    }
    return file.write(start, out - start);
}

bool writeCsvFile(const QString &path, const SurfacePoints &points, QString *error,
                  const fullwave::FullwaveResult *fullwave)
{
    CheckedSaveFile file(path);
    if (file.open() && writeCsvLines(file, points, fullwave) && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
