#include "writetarget.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool isStandardOutput(const QString &path)
{
    if (path == standardOutputPath)
        return true;
    struct stat target, output;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &target) == 0 &&
           ::fstat(STDOUT_FILENO, &output) == 0 && target.st_dev == output.st_dev &&
           target.st_ino == output.st_ino;
}

WriteTarget writeTargetOf(const QString &path, QString *reason)
{
    if (path.isEmpty()) {
        *reason = QStringLiteral("no file name");
        return WriteTarget::Refused;
    }
    if (path == standardOutputPath)
        return WriteTarget::Streamed;
    struct stat status;
    // A path that cannot be looked at is left to the opening, which says
    // why (a missing folder, no permission).
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return WriteTarget::Replaced;
    // A folder is refused by the save file itself, with its own words.
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return WriteTarget::Replaced;
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))
        return WriteTarget::Streamed;
    *reason = QStringLiteral("it is neither a regular file, a character device nor a pipe");
    return WriteTarget::Refused;
}

bool canWrite(const QString &path, QString *reason)
{
    switch (writeTargetOf(path, reason)) {
    case WriteTarget::Refused:
        return false;
    case WriteTarget::Streamed:
        if (path == standardOutputPath || ::access(QFile::encodeName(path).constData(), W_OK) == 0)
            return true;
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    case WriteTarget::Replaced:
        break;
    }
    // Opening a save file only creates its temporary neighbour, which is
    // removed again when the file is dropped without a commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    file.cancelWriting();
    return true;
}
