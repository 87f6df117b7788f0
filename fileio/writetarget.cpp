#include "writetarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

int standardStreamOf(const QString &path)
{
    if (path == standardOutputPath)
        return STDOUT_FILENO;
    struct stat target;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &target) != 0)
        return -1;
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat behind;
        if (::fstat(stream, &behind) == 0 && target.st_dev == behind.st_dev &&
            target.st_ino == behind.st_ino)
            return stream;
    }
    return -1;
}

bool isStandardOutput(const QString &path)
{
    return standardStreamOf(path) == STDOUT_FILENO;
}

bool isStandardStream(const QString &path)
{
    return standardStreamOf(path) >= 0;
}

bool namesOneFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const int stream = standardStreamOf(first);
    if (stream >= 0 || standardStreamOf(second) >= 0)
        return stream == standardStreamOf(second);
    struct stat a, b;
    const bool firstThere = ::stat(QFile::encodeName(first).constData(), &a) == 0;
    const bool secondThere = ::stat(QFile::encodeName(second).constData(), &b) == 0;
    if (firstThere && secondThere)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && !S_ISCHR(a.st_mode);
    if (firstThere || secondThere)
        return false;
    // Neither is there yet: the same name in the same folder.
    const QFileInfo one(first), other(second);
    const QString folder = QFileInfo(one.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(one.absoluteFilePath()) == QDir::cleanPath(other.absoluteFilePath());
    return one.fileName() == other.fileName() &&
           folder == QFileInfo(other.absolutePath()).canonicalFilePath();
}

WriteTarget writeTargetOf(const QString &path, QString *reason)
{
    if (path.isEmpty()) {
        *reason = QStringLiteral("no file name");
        return WriteTarget::Refused;
    }
    if (isStandardStream(path))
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
        if (isStandardStream(path) || ::access(QFile::encodeName(path).constData(), W_OK) == 0)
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
