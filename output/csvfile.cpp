#include "csvfile.h"

#include <checkedsavefile.h>
#include <generalnumber.h>

#include <algorithm>

namespace
{

const char header[] = "frequency_hz,se_db,position_m";
const char fullwaveHeader[] = ",fullwave_se_db,fullwave_valid";
const int significantDigits = 17;
// "-1.2345678901234567e-308" is 24 characters; four of them and a flag
// with separators fit easily.
const int longestLine = 128;
// Lines are gathered into blocks of this size before they are written.
const int blockBytes = 1 << 20;

// As printf's "%.17g" and std::to_chars write it.
char *appendNumber(char *first, double value)
{
    return writeGeneralNumber(first, value, significantDigits, TieRounding::ToEven);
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
    out = appendNumber(out, result.se[position][frequency]);
    *out++ = ',';
    *out++ = valid ? '1' : '0';
    return out;
}

// Writes the line at `out`, which has room for longestLine characters,
// and returns the end of what was written.
char *writeLine(char *out, const SurfacePoint &point)
{
    out = appendNumber(out, point.frequency);
    *out++ = ',';
    out = appendNumber(out, point.se);
    *out++ = ',';
    return appendNumber(out, point.position);
}

} // namespace

QByteArray csvNumber(double value)
{
    char text[longestLine];
    return QByteArray(text, int(appendNumber(text, value) - text));
}

QByteArray csvLine(const SurfacePoint &point)
{
    char line[longestLine];
    return QByteArray(line, int(writeLine(line, point) - line));
}

bool writeCsvLines(CheckedSaveFile &file, const SurfacePoints &points,
                   const fullwave::FullwaveResult *fullwave)
{
    QByteArray block(blockBytes + longestLine + 1, Qt::Uninitialized);
    char *const start = block.data();
    char *out = start;
    out = std::copy(header, header + sizeof header - 1, out);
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
