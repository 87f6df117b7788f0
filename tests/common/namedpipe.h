#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A named pipe that the program's readers open as an ordinary file.  The
// test writes into it when it chooses, so a reader it asked to stop is
// still reading, however fast the machine: the reading cannot end before
// the pipe is closed.
class NamedPipe
{
public:
    // Makes the pipe at `path`; isValid() says whether that worked.
    explicit NamedPipe(const QString &path);
    ~NamedPipe();

    bool isValid() const { return m_valid; }
    QString path() const { return m_file.fileName(); }
    // Waits until a reader has opened the other end.
    bool openForWriting();
    // Writes the text (at most what a pipe holds, 64 KiB) and closes the
    // pipe: the reader then sees the end of the file.
    bool writeAndClose(const QByteArray &text);

    // Lines for a reader that looks at its stop request every `stepsPerLook`
    // lines: enough for two looks, still within what a pipe holds.
    static QByteArray linesForTwoLooks(const QByteArray &line, int stepsPerLook);

private:
    QFile m_file;
    bool m_valid = false;
    void (*m_previousHandler)(int) = nullptr;
};
