#include "missingfolder.h"

#include <QDir>
#include <QFileInfo>

QString firstMissingFolder(const QString &folder)
{
    QString missing;
    for (QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath())); !info.exists();
         info.setFile(info.absolutePath())) {
        missing = info.absoluteFilePath();
        if (info.isRoot())
            break;
    }
    return missing;
}
