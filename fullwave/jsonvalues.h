// Lists of numbers as the job manifests and cached results store them.
#pragma once

#include <QJsonArray>
#include <vector>

namespace fullwave
{

QJsonArray toJsonArray(const std::vector<double> &values);
// Entries that are not numbers read as 0.
std::vector<double> fromJsonArray(const QJsonArray &array);

} // namespace fullwave
