#include "timesignal.h"

#include <regularfile.h>

#include <QFile>
#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

const QByteArray coordinatesHeader = "% start-coordinates: (";

// "(x,y,z) m -> [i,j,k]" after the header's name.
std::optional<std::array<double, 3>> headerCoordinates(const QByteArray &line)
{
    const int end = line.indexOf(')', coordinatesHeader.size());
    const QList<QByteArray> fields =
        line.mid(coordinatesHeader.size(), end - coordinatesHeader.size()).split(',');
    if (end < 0 || fields.size() != 3)
        return std::nullopt;
    std::array<double, 3> at{};
    for (int axis = 0; axis < 3; ++axis) {
        bool read = false;
        at[axis] = fields[axis].trimmed().toDouble(&read);
        if (!read || !std::isfinite(at[axis]))
            return std::nullopt;
    }
    return at;
}

} // namespace

std::optional<TimeSignal> parseTimeSignal(const QByteArray &text, const QString &name, int column,
                                          QString *error, double largest)
{
    TimeSignal signal;
    int lineNumber = 0;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        ++lineNumber;
        if (line.startsWith(coordinatesHeader)) {
            signal.at = headerCoordinates(line);
            if (!signal.at) {
                *error =
                    QStringLiteral("%1, line %2: unreadable coordinates").arg(name).arg(lineNumber);
                return std::nullopt;
            }
        }
        if (line.isEmpty() || line.startsWith('%'))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool timeRead = false;
        bool valueRead = false;
        const double t = fields.value(0).toDouble(&timeRead);
        const double v = column < fields.size() ? fields[column].toDouble(&valueRead) : 0.0;
        if (!timeRead || !valueRead) {
            *error = QStringLiteral("%1, line %2: not a time and %3 values")
                         .arg(name)
                         .arg(lineNumber)
                         .arg(column);
            return std::nullopt;
        }
        if (!std::isfinite(t) || !std::isfinite(v)) {
            *error = QStringLiteral("%1, line %2: a value that is not a finite number (the run "
                                    "was unstable or the file is damaged)")
                         .arg(name)
                         .arg(lineNumber);
            return std::nullopt;
        }
        if (std::fabs(v) > largest) {
            *error = QStringLiteral("%1, line %2: a sample of %3, beyond %4 (a million times the "
                                    "excitation's peak): not a field the solver computed")
                         .arg(name)
                         .arg(lineNumber)
                         .arg(v, 0, 'g', 6)
                         .arg(largest, 0, 'g', 6);
            return std::nullopt;
        }
        if (!signal.times.empty() && !(t > signal.times.back())) {
            *error =
                QStringLiteral("%1, line %2: the time does not increase").arg(name).arg(lineNumber);
            return std::nullopt;
        }
        signal.times.push_back(t);
        signal.values.push_back(v);
    }
    if (signal.times.size() < 2) {
        *error = QStringLiteral("%1 holds fewer than two samples").arg(name);
        return std::nullopt;
    }
    return signal;
}

QString noFieldProblem(const TimeSignal &signal, const QString &name)
{
    const bool allZero = std::all_of(signal.values.cbegin(), signal.values.cend(),
                                     [](double value) { return value == 0.0; });
    if (!allZero)
        return QString();
    return QStringLiteral("%1 recorded no field (every sample is 0): the probe sits where the "
                          "solver keeps this field component at zero, so it gives no SE")
        .arg(name);
}

std::optional<TimeSignal> readTimeSignal(const QString &path, int column, QString *error,
                                         double largest)
{
    QFile file(path);
    QString reason;
    if (!openRegularFile(file, QIODevice::ReadOnly, &reason)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, reason);
        return std::nullopt;
    }
    return parseTimeSignal(file.readAll(), path, column, error, largest);
}

} // namespace fullwave
