#include "csvfile.h"

#include <checkedsavefile.h>
#include <generalnumber.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

const char header[] = "frequency_hz,se_db,";
const char magneticHeader[] = "frequency_hz,sm_db,";
const char bothHeader[] = "frequency_hz,se_db,sm_db,";
const char positionColumn[] = "position_m";
const char fullwaveHeader[] = ",fullwave_se_db,fullwave_valid";
const char fullwaveMagneticHeader[] = ",fullwave_sm_db,fullwave_sm_valid";
const int significantDigits = 17;
// "-1.2345678901234567e-308" is 24 characters; six of them and two flags
// with separators fit easily.
const int longestLine = 192;
// Lines are gathered into blocks of this size before they are written.
const int blockBytes = 1 << 20;

// As printf's "%.17g" and std::to_chars write it.
char *appendNumber(char *first, double value)
{
    return writeGeneralNumber(first, value, significantDigits, TieRounding::ToEven);
}

// The full-wave columns of point `index` (points run position by position,
// each over all frequencies), of the electric or the magnetic SE; a result
// without H probes has no magnetic value (nan, not valid).
char *writeFullwaveCells(char *out, const fullwave::FullwaveResult &result, int index,
                         bool magnetic)
{
    const std::size_t frequencies = result.frequencies.size();
    const std::size_t position = std::size_t(index) / frequencies;
    const std::size_t frequency = std::size_t(index) % frequencies;
    const bool present = !magnetic || result.hasMagnetic();
    const double se = !present ? std::numeric_limits<double>::quiet_NaN()
                               : (magnetic ? result.sm : result.se)[position][frequency];
    const bool valid = present && result.inValidBand(result.frequencies[frequency]) &&
                       !(magnetic ? result.atMagneticNoiseFloor(position, frequency)
                                  : result.atNoiseFloor(position, frequency));
    *out++ = ',';
    out = appendNumber(out, se);
    *out++ = ',';
    *out++ = valid ? '1' : '0';
    return out;
}

// Writes the line at `out`, which has room for longestLine characters,
// and returns the end of what was written.
char *writeLine(char *out, const SurfacePoint &point,
                ShieldingField field = ShieldingField::Electric)
{
    out = appendNumber(out, point.frequency);
    *out++ = ',';
    if (field != ShieldingField::Magnetic) {
        out = appendNumber(out, point.se);
        *out++ = ',';
    }
    if (field != ShieldingField::Electric) {
        out = appendNumber(out, point.sm);
        *out++ = ',';
    }
    return appendNumber(out, point.position);
}

const char *headerOf(ShieldingField field)
{
    switch (field) {
    case ShieldingField::Magnetic:
        return magneticHeader;
    case ShieldingField::Both:
        return bothHeader;
    case ShieldingField::Electric:
    default:
        return header;
    }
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
                   const fullwave::FullwaveResult *fullwave, ShieldingField field,
                   const QString &secondAxis)
{
    const QByteArray axis = secondAxis.isEmpty() ? QByteArray(positionColumn) : secondAxis.toUtf8();
    QByteArray block(blockBytes + longestLine + 1 + axis.size(), Qt::Uninitialized);
    char *const start = block.data();
    char *out = start;
    // Fitted curves say so, with the fit's estimated error, in a comment
    // line above the columns; curves of the whole record add none.
    if (fullwave && fullwave->isFitted()) {
        const QByteArray note = "# full-wave: " + fullwave->fitText().toUtf8() + '\n';
        if (!file.write(note.constData(), note.size()))
            return false;
    }
    const char *const fieldHeader = headerOf(field);
    out = std::copy(fieldHeader, fieldHeader + std::strlen(fieldHeader), out);
    out = std::copy(axis.cbegin(), axis.cend(), out);
    if (fullwave && field != ShieldingField::Magnetic)
        out = std::copy(fullwaveHeader, fullwaveHeader + sizeof fullwaveHeader - 1, out);
    if (fullwave && field != ShieldingField::Electric)
        out = std::copy(fullwaveMagneticHeader,
                        fullwaveMagneticHeader + sizeof fullwaveMagneticHeader - 1, out);
    *out++ = '\n';
    for (int index = 0; index < points.size(); ++index) {
        out = writeLine(out, points[index], field);
        if (fullwave && field != ShieldingField::Magnetic)
            out = writeFullwaveCells(out, *fullwave, index, false);
        if (fullwave && field != ShieldingField::Electric)
            out = writeFullwaveCells(out, *fullwave, index, true);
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
                  const fullwave::FullwaveResult *fullwave, ShieldingField field)
{
    CheckedSaveFile file(path);
    if (file.open() && writeCsvLines(file, points, fullwave, field) && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
