#pragma once

#include <QString>
#include <optional>

// Total physical memory of the machine in bytes, if the system tells.
std::optional<quint64> totalPhysicalMemory();

// The start-up log line: "RAM: <MiB> MB", or "Unknown RAM".
QString memoryLogLine(std::optional<quint64> bytes);
