#include "resultfile.h"

#include "numberfield.h"

#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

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

} // namespace

QString formatResultLine(const surfaceModelItem &point, const QString &locale)
{
    QString line = QString::asprintf("%g\t%g\t%g", point.x, point.y, point.z);
    if (locale == QLatin1String("ru_RU"))
        line.replace(QLatin1Char('.'), QLatin1Char(','));
    return line;
}

surfaceModelItem parseResultLine(QString line)
{
    line.replace(QLatin1Char(','), QLatin1Char('.'));
    surfaceModelItem point;
    point.x = takeField(line);
    point.y = takeField(line);
    const int lineFeed = line.indexOf(QLatin1Char('\n'), 1);
    point.z = readNumberField(lineFeed < 0 ? line : line.left(lineFeed));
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

bool writeResultFile(const QString &path, const SurfacePoints &points, const QString &locale)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    for (const surfaceModelItem &point : points)
        stream << formatResultLine(point, locale) << '\n';
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        file.cancelWriting();
    return file.commit();
}
