#pragma once

#include <QString>
#include <QTemporaryDir>

// A tiny tmpfs file system of its own, filled to the brim on request, for
// tests of what writers do when the disk is full.  Mounting needs root (or
// CAP_SYS_ADMIN); isMounted() is false otherwise and the test skips itself.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Takes all free space but about `bytesLeft` with a filler file.
    bool fill(qint64 bytesLeft = 0);
    // The names in the disk's folder, the filler left out: what a failed
    // write must not leave behind.
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
