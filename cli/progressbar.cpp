#include "progressbar.h"

#include <QString>
#include <unistd.h>

namespace
{

const qint64 momentMilliseconds = 500;
const int barWidth = 40;

// "[#########...........]  45%" for the percentage, clamped to 0-100.
QString progressBarLine(double percent)
{
    const double clamped = qBound(0.0, percent, 100.0);
    const int filled = int(clamped / 100.0 * barWidth);
    return QStringLiteral("[%1%2] %3%")
        .arg(QString(filled, QLatin1Char('#')), QString(barWidth - filled, QLatin1Char('.')))
        .arg(int(clamped), 3);
}

} // namespace

ProgressBar::ProgressBar(std::FILE *terminal) : m_terminal(terminal)
{
    m_clock.start();
}

bool ProgressBar::isTerminal(std::FILE *stream)
{
    return isatty(fileno(stream)) == 1;
}

void ProgressBar::show(double percent)
{
    const int whole = int(qBound(0.0, percent, 100.0));
    if (whole == m_shownPercent || m_clock.elapsed() < momentMilliseconds)
        return;
    m_shownPercent = whole;
    std::fprintf(m_terminal, "\r%s", qPrintable(progressBarLine(percent)));
    std::fflush(m_terminal);
}

void ProgressBar::finish()
{
    if (m_shownPercent < 0)
        return;
    // Blank out the bar so that the summary line starts on a clean line.
    std::fprintf(m_terminal, "\r%*s\r", barWidth + 8, "");
    std::fflush(m_terminal);
}
