#include "smalldisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{

const char fillerName[] = "filler";

} // namespace

SmallDisk::SmallDisk(int kilobytes)
{
    if (!m_dir.isValid())
        return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                        options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount(QFile::encodeName(m_dir.path()).constData());
}

bool SmallDisk::fill(qint64 bytesLeft)
{
    const QByteArray path = QFile::encodeName(filePath(QLatin1String(fillerName)));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    qint64 size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(block.size()));
        if (written <= 0)
            break;
        size += written;
    }
    const bool full = errno == ENOSPC;
    const bool trimmed = ::ftruncate(fd, qMax<qint64>(0, size - bytesLeft)) == 0;
    ::close(fd);
    return full && trimmed;
}

QStringList SmallDisk::entries() const
{
    QStringList names =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QLatin1String(fillerName));
    return names;
}
