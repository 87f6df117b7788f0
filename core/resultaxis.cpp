#include "resultaxis.h"

#include <checkedsavefile.h>

#include <QRegularExpression>

QString resultAxisHeader(const QString &name)
{
    return QStringLiteral("# frequency\tSE\t") + name;
}

QString resultAxisFromHeader(const QString &line)
{
    static const QRegularExpression header(
        QStringLiteral("^#\\s*frequency\\tSE\\t([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
    return header.match(line).captured(1);
}

bool writeResultAxisHeader(CheckedSaveFile &file, const QString &name)
{
    return file.write((resultAxisHeader(name) + QLatin1Char('\n')).toUtf8());
}
