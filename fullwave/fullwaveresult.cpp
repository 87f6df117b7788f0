#include "fullwaveresult.h"

#include "jsonvalues.h"

#include <QJsonArray>
#include <cmath>

namespace fullwave
{

namespace
{

QJsonArray toTable(const std::vector<std::vector<double>> &rows)
{
    QJsonArray table;
    for (const std::vector<double> &row : rows)
        table.append(toJsonArray(row));
    return table;
}

std::optional<std::vector<std::vector<double>>> fromTable(const QJsonArray &table, std::size_t rows,
                                                          std::size_t columns)
{
    if (std::size_t(table.size()) != rows)
        return std::nullopt;
    std::vector<std::vector<double>> values;
    for (const QJsonValue &row : table) {
        values.push_back(fromJsonArray(row.toArray()));
        if (values.back().size() != columns)
            return std::nullopt;
    }
    return values;
}

} // namespace

std::size_t FullwaveResult::nearestPosition(double x) const
{
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        if (std::fabs(positions[i] - x) < std::fabs(positions[nearest] - x))
            nearest = i;
    }
    return nearest;
}

QJsonObject FullwaveResult::toJson() const
{
    return {
        {"frequencies_hz", toJsonArray(frequencies)},
        {"positions_m", toJsonArray(positions)},
        {"se_db", toTable(se)},
        {"noise_floor_db", toTable(noiseFloor)},
        {"sm_db", toTable(sm)},
        {"sm_noise_floor_db", toTable(smNoiseFloor)},
        {"valid_low_hz", validLow},
        {"valid_high_hz", validHigh},
        {"record_s", recordSeconds},
        {"cells", double(cells)},
        {"time_steps", double(timeSteps)},
        {"run_s", runSeconds},
    };
}

std::optional<FullwaveResult> FullwaveResult::fromJson(const QJsonObject &object)
{
    FullwaveResult result;
    result.frequencies = fromJsonArray(object.value("frequencies_hz").toArray());
    result.positions = fromJsonArray(object.value("positions_m").toArray());
    if (result.frequencies.empty() || result.positions.empty())
        return std::nullopt;
    const auto se = fromTable(object.value("se_db").toArray(), result.positions.size(),
                              result.frequencies.size());
    const auto floor = fromTable(object.value("noise_floor_db").toArray(), result.positions.size(),
                                 result.frequencies.size());
    if (!se || !floor)
        return std::nullopt;
    result.se = *se;
    result.noiseFloor = *floor;
    // A result of a run without H probes has no magnetic curves.
    const auto sm = fromTable(object.value("sm_db").toArray(), result.positions.size(),
                              result.frequencies.size());
    const auto smFloor = fromTable(object.value("sm_noise_floor_db").toArray(),
                                   result.positions.size(), result.frequencies.size());
    if (sm && smFloor) {
        result.sm = *sm;
        result.smNoiseFloor = *smFloor;
    }
    result.validLow = object.value("valid_low_hz").toDouble();
    result.validHigh = object.value("valid_high_hz").toDouble();
    result.recordSeconds = object.value("record_s").toDouble();
    result.cells = (long long)(object.value("cells").toDouble());
    result.timeSteps = (long long)(object.value("time_steps").toDouble());
    result.runSeconds = object.value("run_s").toDouble();
    return result;
}

} // namespace fullwave
