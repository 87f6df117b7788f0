#pragma once

#include "workhooks.h"

#include <QFile>
#include <QTextStream>

// Every line of a result or data file is shorter than this many characters
// (a result line has about 40).  A longer line is no line of either: read
// whole, an endless one (/dev/zero) would fill the memory before the reader
// could look at the stop request again.
constexpr int longestFileLine = 1 << 16;

// The lines of an open result or data file as the worker reads them: every
// stepsPerLook lines the hooks are told the share of the file's bytes read
// and asked whether to go on, and a line of longestFileLine characters or
// more ends the reading.
class FileLines
{
public:
    enum class Step { Line, End, Stopped, LineTooLong };

    FileLines(QFile &file, const WorkHooks &hooks);
    // Reads the next line into `line`; any other step ends the reading.
    Step next(QString &line);

private:
    QFile &m_file;
    const WorkHooks &m_hooks;
    QTextStream m_stream;
    double m_bytes;
    qint64 m_read = 0;
};
