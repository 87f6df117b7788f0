#include "checkedsavefile.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

CheckedSaveFile::CheckedSaveFile(const QString &path) : m_path(path) {}

// A replaced file not committed is dropped here, leaving the old one.
CheckedSaveFile::~CheckedSaveFile() = default;

bool CheckedSaveFile::open()
{
    m_target = writeTargetOf(m_path, &m_error);
    switch (m_target) {
    case WriteTarget::Refused:
        return false;
    case WriteTarget::Replaced:
        m_file = std::make_unique<QSaveFile>(m_path);
        if (m_file->open(QIODevice::WriteOnly))
            return true;
        break;
    case WriteTarget::Streamed: {
        // Unbuffered, so that each write meets the device's answer at once.
        auto file = std::make_unique<QFile>();
        bool opened = false;
        if (const int stream = standardStreamOf(m_path); stream >= 0) {
            // What the program printed before goes out first; the stream
            // keeps its own mode (appending to a log stays appending).
            std::fflush(stream == STDOUT_FILENO ? stdout : stderr);
            opened = file->open(stream, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                QFileDevice::DontCloseHandle);
        } else {
            file->setFileName(m_path);
            opened = file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        }
        m_file = std::move(file);
        if (opened)
            return true;
        break;
    }
    }
    m_error = m_file->errorString();
    return false;
}

bool CheckedSaveFile::fail()
{
    // The reason is taken before cancelWriting() puts its own in its place.
    if (m_error.isEmpty())
        m_error = m_file->errorString();
    if (m_error.isEmpty())
        m_error = QStringLiteral("the file was not written in full");
    if (replaces())
        static_cast<QSaveFile &>(*m_file).cancelWriting();
    return false;
}

bool CheckedSaveFile::write(const char *data, qint64 length)
{
    if (!m_error.isEmpty() || !m_file || !m_file->isOpen())
        return false;
    // A short write carries no reason: the next one either fails with it
    // (a full disk) or goes on where the short one stopped.
    while (length > 0) {
        const qint64 written = m_file->write(data, length);
        if (written <= 0)
            return fail();
        data += written;
        length -= written;
    }
    return true;
}

bool CheckedSaveFile::flush()
{
    if (!m_error.isEmpty() || !m_file || !m_file->isOpen())
        return false;
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        return fail();
    return true;
}

bool CheckedSaveFile::commit()
{
    if (!m_file || !m_file->isOpen())
        return false;
    if (!replaces()) {
        const bool flushed = flush();
        m_file->close();
        return flushed;
    }
    auto &file = static_cast<QSaveFile &>(*m_file);
    if (!flush()) {
        // Closes the file; after cancelWriting() the old file stays.
        file.commit();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    CheckedSaveFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
