#include "checkedsavefile.h"

CheckedSaveFile::CheckedSaveFile(const QString &path) : m_file(path) {}

bool CheckedSaveFile::open()
{
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_error = m_file.errorString();
    return false;
}

bool CheckedSaveFile::fail()
{
    // The reason is taken before cancelWriting() puts its own in its place.
    if (m_error.isEmpty())
        m_error = m_file.errorString();
    if (m_error.isEmpty())
        m_error = QStringLiteral("the file was not written in full");
    m_file.cancelWriting();
    return false;
}

bool CheckedSaveFile::write(const char *data, qint64 length)
{
    if (!m_error.isEmpty() || !m_file.isOpen())
        return false;
    // A short write carries no reason: the next one either fails with it
    // (a full disk) or goes on where the short one stopped.
    while (length > 0) {
        const qint64 written = m_file.write(data, length);
        if (written <= 0)
            return fail();
        data += written;
        length -= written;
    }
    return true;
}

bool CheckedSaveFile::flush()
{
    if (!m_error.isEmpty() || !m_file.isOpen())
        return false;
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return fail();
    return true;
}

bool CheckedSaveFile::commit()
{
    if (!m_file.isOpen())
        return false;
    if (!flush()) {
        // Closes the file; after cancelWriting() the old file stays.
        m_file.commit();
        return false;
    }
    if (!m_file.commit()) {
        m_error = m_file.errorString();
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
