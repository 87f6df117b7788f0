#pragma once

#include "writetarget.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <memory>

// A file written in full or not at all.  QSaveFile alone is not enough: in
// Qt 5.15 commit() returns true when flushing its buffer fails (a full
// disk), and then a cut or empty file replaces the old one; a short write is
// not an error by itself either.  Here every write's length and the final
// flush are checked, and only a file that reached the system whole replaces
// the old one; otherwise the old file stays as it was and errorString()
// holds the system's reason ("No space left on device").
//
// Only a regular file is replaced so.  Standard output or error ("-", or
// any name of the file behind either, see standardStreamOf()), a character
// device or a pipe is written in place, every write checked, and what was
// written before a failure stays written; any other target is refused.
class CheckedSaveFile
{
public:
    explicit CheckedSaveFile(const QString &path);
    ~CheckedSaveFile();

    bool open();
    bool write(const char *data, qint64 length);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Pushes everything written to the system and checks that it arrived.
    // Several files of one task can all be flushed first and committed
    // last, so that a failure in one leaves none of them behind.
    bool flush();
    // Flushes, checks and replaces the old file; after a failure (of this
    // or of an earlier write) it drops the new text and returns false.
    bool commit();
    QString errorString() const { return m_error; }
    QString fileName() const { return m_path; }

private:
    bool fail();
    bool replaces() const { return m_target == WriteTarget::Replaced; }

    QString m_path;
    WriteTarget m_target = WriteTarget::Refused;
    std::unique_ptr<QFileDevice> m_file;
    QString m_error;
};

// Writes `bytes` as the whole file; false with the system's reason in
// *error.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error);
