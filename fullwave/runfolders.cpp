#include "runfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace fullwave
{

namespace
{

QString prefix()
{
    return QDir(QDir::tempPath()).filePath(QCoreApplication::applicationName() + QLatin1Char('-'));
}

bool processIsGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString runFolderTemplate()
{
    return prefix() + QString::number(QCoreApplication::applicationPid()) +
           QStringLiteral("-XXXXXX");
}

int removeAbandonedRunFolders()
{
    const QRegularExpression name(
        QStringLiteral("^%1-(\\d+)-[A-Za-z0-9]{6}$")
            .arg(QRegularExpression::escape(QCoreApplication::applicationName())));
    const QDir temporary(QDir::tempPath());
    int removed = 0;
    for (const QString &entry :
         temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const QString path = temporary.filePath(entry);
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
            continue;
        const qint64 owner = match.captured(1).toLongLong();
        if (owner == QCoreApplication::applicationPid() || !processIsGone(owner))
            continue;
        // Links inside are removed, never followed.
        removed += QDir(path).removeRecursively();
    }
    return removed;
}

} // namespace fullwave
