#include "timesignal.h"

#include <QFile>
#include <QTextStream>

namespace fullwave
{

std::optional<TimeSignal> readTimeSignal(const QString &path, int column, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    TimeSignal signal;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('%'))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool timeRead = false;
        bool valueRead = false;
        const double t = fields.value(0).toDouble(&timeRead);
        const double v = column < fields.size() ? fields[column].toDouble(&valueRead) : 0.0;
        if (!timeRead || !valueRead) {
            *error = QStringLiteral("%1, line %2: not a time and %3 values")
                         .arg(path)
                         .arg(lineNumber)
                         .arg(column);
            return std::nullopt;
        }
        signal.times.push_back(t);
        signal.values.push_back(v);
    }
    if (signal.times.size() < 2) {
        *error = QStringLiteral("%1 holds fewer than two samples").arg(path);
        return std::nullopt;
    }
    return signal;
}

} // namespace fullwave
