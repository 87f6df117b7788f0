#include "systemmemory.h"

#include <unistd.h>

std::optional<quint64> totalPhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    return quint64(pages) * quint64(pageSize);
}

QString memoryLogLine(std::optional<quint64> bytes)
{
    if (!bytes)
        return QStringLiteral("Unknown RAM");
    return QStringLiteral("RAM: %1 MB").arg(*bytes >> 20);
}
