#include "resultfile.h"

#include "filelines.h"
#include "generalnumber.h"
#include "numberfield.h"
#include "parametertable.h"
#include "resultaxis.h"

#include <checkedsavefile.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{

// Takes the text before the first tab found from the second character on
// (the whole text when there is none) and removes it with its tab.
double takeField(QString &rest)
{
    const int tab = rest.indexOf(QLatin1Char('\t'), 1);
    const QString field = tab < 0 ? rest : rest.left(tab);
    rest.remove(0, tab < 0 ? rest.size() : tab + 1);
    return readNumberField(field);
}

// The longest line: three numbers and two tabs.
const int longestResultLine = 3 * longestGeneralNumber + 2;

// One number as Qt's QString::asprintf("%g") has always written it: six
// significant digits, ties rounded away from zero, "nan" whatever its sign
// and "0" for either zero.
char *writeResultNumber(char *out, double value)
{
    if (std::isnan(value))
        return std::copy_n("nan", 3, out);
    if (value == 0.0) {
        *out = '0';
        return out + 1;
    }
    return writeGeneralNumber(out, value, 6, TieRounding::AwayFromZero);
}

// Writes the line at `out`, which has room for longestResultLine
// characters, and returns its end.
char *writeResultLine(char *out, const SurfacePoint &point, bool decimalComma)
{
    char *const start = out;
    out = writeResultNumber(out, point.frequency);
    *out++ = '\t';
    out = writeResultNumber(out, point.se);
    *out++ = '\t';
    out = writeResultNumber(out, point.position);
    if (decimalComma)
        std::replace(start, out, '.', ',');
    return out;
}

bool decimalCommaIn(const QString &locale)
{
    return locale == QLatin1String("ru_RU");
}

} // namespace

QString defaultResultLocale()
{
    return QStringLiteral("ru_RU");
}

QString formatResultLine(const SurfacePoint &point, const QString &locale)
{
    char line[longestResultLine];
    return QString::fromLatin1(line,
                               int(writeResultLine(line, point, decimalCommaIn(locale)) - line));
}

SurfacePoint parseResultLine(QString line)
{
    line.replace(QLatin1Char(','), QLatin1Char('.'));
    SurfacePoint point;
    point.frequency = takeField(line);
    point.se = takeField(line);
    const int lineFeed = line.indexOf(QLatin1Char('\n'), 1);
    point.position = readNumberField(lineFeed < 0 ? line : line.left(lineFeed));
    return point;
}

bool isResultLine(QString line)
{
    line.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList fields = line.trimmed().split(QLatin1Char('\t'));
    if (fields.size() != 3)
        return false;
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString &field) { return parseNumberField(field).has_value(); });
}

ResultFileStatus readResultFile(const QString &path, double maximumLines, const WorkHooks &hooks,
                                SurfacePoints &points, QString *secondAxis, QString *damage)
{
    points.clear();
    QString axis;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ResultFileStatus::CannotOpen;
    FileLines lines(file, hooks);
    bool holdsResults = false;
    QString line;
    FileLines::Step step;
    int lineNumber = 0;
    // The first damaged line: a file of results with one is refused, and
    // one without any result line is no result file at all.
    QString firstDamage;
    const auto damaged = [&](const char *what) {
        if (firstDamage.isEmpty())
            firstDamage = QCoreApplication::translate("ResultFile", what).arg(lineNumber);
    };
    while ((step = lines.next(line)) == FileLines::Step::Line) {
        ++lineNumber;
        if (lineNumber == 1 && line.startsWith(QLatin1Char('#'))) {
            axis = resultAxisFromHeader(line.trimmed());
            if (axis.isEmpty() || !findParameter(axis))
                damaged(QT_TRANSLATE_NOOP("ResultFile",
                                          "строка %1: заголовок не называет параметр третьего "
                                          "столбца («# frequency, SE, lVal» через табуляцию)"));
            continue;
        }
        if (!(points.size() < maximumLines)) {
            points.clear();
            return ResultFileStatus::TooManyLines;
        }
        // An empty line is the point (0, 0, 0), as files have always read.
        const bool resultLine = isResultLine(line);
        if (!resultLine && line.startsWith(QLatin1Char('#')))
            damaged(QT_TRANSLATE_NOOP(
                "ResultFile", "строка %1: заголовок не в начале файла (два файла в одном?)"));
        else if (!resultLine && !line.trimmed().isEmpty())
            damaged(QT_TRANSLATE_NOOP("ResultFile", "строка %1: не три числа через табуляцию "
                                                    "(строка повреждена или обрезана)"));
        holdsResults = holdsResults || resultLine;
        if (firstDamage.isEmpty())
            points.append(parseResultLine(line));
    }
    if (step == FileLines::Step::End && holdsResults && !firstDamage.isEmpty()) {
        points.clear();
        if (damage)
            *damage = firstDamage;
        return ResultFileStatus::DamagedLine;
    }
    if (step == FileLines::Step::End && holdsResults) {
        if (secondAxis)
            *secondAxis = axis;
        return ResultFileStatus::Read;
    }
    points.clear();
    switch (step) {
    case FileLines::Step::Stopped:
        return ResultFileStatus::Stopped;
    case FileLines::Step::LineTooLong:
        return ResultFileStatus::LineTooLong;
    default:
        return ResultFileStatus::NoResultPoints;
    }
}

bool writeResultLines(CheckedSaveFile &file, const SurfacePoints &points, const QString &locale,
                      UndefinedSE undefined)
{
    // Lines are gathered into blocks of about this size before they are written.
    const int blockBytes = 1 << 20;
    const bool decimalComma = decimalCommaIn(locale);
    QByteArray block(blockBytes + longestResultLine + 1, Qt::Uninitialized);
    char *const start = block.data();
    char *out = start;
    for (SurfacePoint point : points) {
        if (undefined == UndefinedSE::AsZero && std::isnan(point.se))
            point.se = 0.0;
        out = writeResultLine(out, point, decimalComma);
        *out++ = '\n';
        if (out - start >= blockBytes) {
            if (!file.write(start, out - start))
                return false;
            out = start;
        }
    }
    return file.write(start, out - start);
}

bool writeResultFile(const QString &path, const SurfacePoints &points, const QString &locale,
                     QString *error, const QString &secondAxis, UndefinedSE undefined)
{
    CheckedSaveFile file(path);
    if (file.open() && (secondAxis.isEmpty() || writeResultAxisHeader(file, secondAxis)) &&
        writeResultLines(file, points, locale, undefined) && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
