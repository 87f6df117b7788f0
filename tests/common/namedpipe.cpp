#include "namedpipe.h"

#include <csignal>
#include <sys/stat.h>

namespace
{

// What Linux's pipe holds by default.
const int pipeCapacity = 1 << 16;

} // namespace

NamedPipe::NamedPipe(const QString &path) : m_file(path)
{
    m_valid = mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    // A reader that stopped may close its end before the last line arrives.
    m_previousHandler = std::signal(SIGPIPE, SIG_IGN);
}

NamedPipe::~NamedPipe()
{
    m_file.close();
    std::signal(SIGPIPE, m_previousHandler);
    QFile::remove(m_file.fileName());
}

bool NamedPipe::openForWriting()
{
    return m_valid && m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool NamedPipe::writeAndClose(const QByteArray &text)
{
    // More would wait for the reader, which may have stopped.
    if (text.size() > pipeCapacity)
        return false;
    const bool written = m_file.write(text) == text.size();
    m_file.close();
    return written;
}

QByteArray NamedPipe::linesForTwoLooks(const QByteArray &line, int stepsPerLook)
{
    return line.repeated(2 * stepsPerLook);
}
