#include "filelines.h"

#include <algorithm>

FileLines::FileLines(QFile &file, const WorkHooks &hooks)
    : m_file(file), m_hooks(hooks), m_stream(&file), m_bytes(std::max(double(file.size()), 1.0))
{
}

FileLines::Step FileLines::next(QString &line)
{
    if (!m_stream.readLineInto(&line, longestFileLine))
        return Step::End;
    // A device without a size (/dev/zero) reads as more than 100 %.
    if (m_read++ % WorkHooks::stepsPerLook == 0 &&
        !m_hooks.goOn(std::min(100.0 * double(m_file.pos()) / m_bytes, 100.0)))
        return Step::Stopped;
    if (line.size() >= longestFileLine)
        return Step::LineTooLong;
    return Step::Line;
}
