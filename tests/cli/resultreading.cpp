#include "resultreading.h"

#include <QFile>
#include <QList>
#include <cstdlib>
#include <cstring>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SurfacePoints readCsv(const QString &path)
{
    QList<QByteArray> lines = readFile(path).split('\n');
    SurfacePoints points;
    if (lines.isEmpty() || lines.takeFirst() != "frequency_hz,se_db,position_m")
        return points;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() == 3)
            points.append({std::strtod(fields[0].constData(), nullptr),
                           std::strtod(fields[1].constData(), nullptr),
                           std::strtod(fields[2].constData(), nullptr)});
    }
    return points;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString describePoint(int index, const SurfacePoint &point)
{
    return QStringLiteral("point %1: %2, %3, %4")
        .arg(index)
        .arg(point.frequency, 0, 'g', 17)
        .arg(point.se, 0, 'g', 17)
        .arg(point.position, 0, 'g', 17);
}
