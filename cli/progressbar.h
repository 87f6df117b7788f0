#pragma once

#include <QElapsedTimer>
#include <cstdio>

// One line of progress on a terminal, redrawn in place.  It appears only
// once a run has lasted longer than a moment, so quick runs print nothing.
class ProgressBar
{
public:
    explicit ProgressBar(std::FILE *terminal);

    // True when the stream is a terminal (a bar in a log file is noise).
    static bool isTerminal(std::FILE *stream);

    void show(double percent);
    // Clears the line if a bar was drawn.
    void finish();

private:
    std::FILE *m_terminal;
    QElapsedTimer m_clock;
    int m_shownPercent = -1;
};
