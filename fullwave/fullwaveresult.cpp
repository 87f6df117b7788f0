#include "fullwaveresult.h"

#include "jsonvalues.h"

#include <QJsonArray>
#include <algorithm>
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

// A JSON array of numbers only: a damaged file's string or null would read
// as 0.
std::optional<std::vector<double>> numbers(const QJsonValue &value)
{
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        if (!element.isDouble())
            return std::nullopt;
    }
    return fromJsonArray(array);
}

std::optional<std::vector<std::vector<double>>> fromTable(const QJsonValue &value, std::size_t rows,
                                                          std::size_t columns)
{
    const QJsonArray table = value.toArray();
    if (std::size_t(table.size()) != rows)
        return std::nullopt;
    std::vector<std::vector<double>> values;
    for (const QJsonValue &row : table) {
        std::optional<std::vector<double>> line = numbers(row);
        if (!line || line->size() != columns)
            return std::nullopt;
        values.push_back(std::move(*line));
    }
    return values;
}

bool allFinite(const std::vector<std::vector<double>> &table)
{
    for (const std::vector<double> &row : table) {
        for (double value : row) {
            if (!std::isfinite(value))
                return false;
        }
    }
    return true;
}

bool hasShape(const std::vector<std::vector<double>> &table, std::size_t rows, std::size_t columns)
{
    return table.size() == rows &&
           std::all_of(table.cbegin(), table.cend(),
                       [columns](const std::vector<double> &row) { return row.size() == columns; });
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

QString FullwaveResult::problemOnGrid(const std::vector<double> &sweepFrequencies,
                                      const std::vector<double> &sweepPositions) const
{
    if (frequencies != sweepFrequencies || positions != sweepPositions)
        return QStringLiteral("it was made for other frequencies or observation points");
    if (!hasShape(se, positions.size(), frequencies.size()) ||
        !hasShape(noiseFloor, positions.size(), frequencies.size()))
        return QStringLiteral("its tables do not match its frequencies and observation points");
    if (hasMagnetic() && (!hasShape(sm, positions.size(), frequencies.size()) ||
                          !hasShape(smNoiseFloor, positions.size(), frequencies.size())))
        return QStringLiteral("its magnetic tables do not match its frequencies and observation "
                              "points");
    if (!allFinite(se) || !allFinite(noiseFloor) || !allFinite(sm) || !allFinite(smNoiseFloor))
        return QStringLiteral("it holds values that are not finite numbers");
    if (!std::isfinite(validLow) || !std::isfinite(validHigh) || !(recordSeconds > 0.0))
        return QStringLiteral("its valid band or record length is not a finite number");
    if (validLow < 0.0 || validLow > validHigh)
        return QStringLiteral("its valid band runs from %1 Hz down to %2 Hz")
            .arg(validLow, 0, 'g', 6)
            .arg(validHigh, 0, 'g', 6);
    if (cells <= 0 || timeSteps <= 0 || timeStepsRun < 0 || timeStepsRun > timeSteps ||
        !(runSeconds >= 0.0))
        return QStringLiteral("its cell or step counts or its run time are out of range");
    return QString();
}

QString FullwaveResult::fitText() const
{
    if (!isFitted())
        return QString();
    return QStringLiteral("fitted ring-down at step %1 of %2, estimated error %3 dB (the last "
                          "two checkpoints), fit residual %4 dB")
        .arg(fitCheckpointStep)
        .arg(timeSteps)
        .arg(fitChangeDb, 0, 'f', 3)
        .arg(20.0 * std::log10(std::max(fitResidual, 1e-12)), 0, 'f', 1);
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
        {"time_steps_run", double(timeStepsRun)},
        {"run_s", runSeconds},
        {"fit_checkpoint_step", double(fitCheckpointStep)},
        {"fit_change_db", fitChangeDb},
        {"fit_residual", fitResidual},
    };
}

std::optional<FullwaveResult> FullwaveResult::fromJson(const QJsonObject &object)
{
    FullwaveResult result;
    const auto frequencies = numbers(object.value("frequencies_hz"));
    const auto positions = numbers(object.value("positions_m"));
    if (!frequencies || !positions || frequencies->empty() || positions->empty())
        return std::nullopt;
    result.frequencies = *frequencies;
    result.positions = *positions;
    const auto se =
        fromTable(object.value("se_db"), result.positions.size(), result.frequencies.size());
    const auto floor = fromTable(object.value("noise_floor_db"), result.positions.size(),
                                 result.frequencies.size());
    if (!se || !floor)
        return std::nullopt;
    for (const char *key : {"valid_low_hz", "valid_high_hz", "record_s"}) {
        if (!object.value(QLatin1String(key)).isDouble())
            return std::nullopt;
    }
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
    result.timeStepsRun = (long long)(object.value("time_steps_run").toDouble());
    result.runSeconds = object.value("run_s").toDouble();
    // Absent from results of whole records written before fits existed.
    result.fitCheckpointStep = (long long)(object.value("fit_checkpoint_step").toDouble());
    result.fitChangeDb = object.value("fit_change_db").toDouble();
    result.fitResidual = object.value("fit_residual").toDouble();
    return result;
}

} // namespace fullwave
