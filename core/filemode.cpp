#include "filemode.h"

#include "numberfield.h"

#include "filelines.h"
#include "observationpositions.h"
#include "pointlimit.h"
#include "touchstone.h"

#include <filedata.h>

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <cmath>

double unitFactorFor(int funcValS)
{
    switch (funcValS) {
    case 1:
        return 1e6;
    case 2:
        return 1e9;
    default:
        return 1.0;
    }
}

std::optional<DataLine> parseDataLine(const QString &line)
{
    if (line.contains(QLatin1Char('#')))
        return std::nullopt;
    const QVector<QStringRef> fields = line.splitRef(QLatin1Char('\t'));
    if (fields.size() < 2)
        return std::nullopt;
    return DataLine{readNumberField(fields[0].toString()), readNumberField(fields[1].toString())};
}

DataFileStatus readDataFile(const QString &path, double maximumLines, const WorkHooks &hooks,
                            QVector<DataLine> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return DataFileStatus::CannotOpen;
    FileLines fileLines(file, hooks);
    QString line;
    FileLines::Step step;
    while ((step = fileLines.next(line)) == FileLines::Step::Line) {
        const std::optional<DataLine> data = parseDataLine(line);
        if (!data)
            continue;
        if (!(lines.size() < maximumLines)) {
            lines.clear();
            return DataFileStatus::TooManyLines;
        }
        lines.append(*data);
    }
    if (step == FileLines::Step::End)
        return DataFileStatus::Read;
    lines.clear();
    return step == FileLines::Step::Stopped ? DataFileStatus::Stopped : DataFileStatus::LineTooLong;
}

std::optional<int> evaluateDataFile(const SweepRequest &request, const QVector<DataLine> &lines,
                                    const WorkHooks &hooks, SurfacePoints &points)
{
    const shielding::MethodParameters &p = request.params;
    const double step = positionStep(request);
    if (!(request.pstepVal > 0.0) || !std::isfinite(step)) {
        qDebug() << "No observation points: the number of points" << request.pstepVal
                 << "gives the position step" << step;
        return 0;
    }
    const double unitFactor = unitFactorFor(request.funcValS);
    const int first = points.size();
    const double positions = observationPointCount(request);
    int appended = 0;
    const bool walked = visitPositions(request, [&](double x) {
        for (const DataLine &line : lines) {
            if (appended % WorkHooks::stepsPerLook == 0 &&
                !hooks.goOn(std::min(100.0 * appended / (positions * lines.size()), 100.0)))
                return false;
            const double se =
                shielding::fileSE(p.aVal, p.dVal, x, line.frequency, unitFactor, line.value);
            points.append({line.frequency * unitFactor, se, x});
            ++appended;
        }
        return true;
    });
    if (!walked) {
        points.resize(first);
        return std::nullopt;
    }
    return appended;
}

bool appendMeasuredPoints(const SweepRequest &request, SurfacePoints &points, QString *error)
{
    const std::optional<TouchstoneS21> measured = readTouchstone(request.file, error);
    if (!measured)
        return false;
    const std::optional<QVector<double>> se = measuredShielding(*measured, nullptr, error);
    if (!se)
        return false;
    for (int i = 0; i < se->size(); ++i)
        points.append({measured->frequencies[i], se->at(i), request.params.pVal});
    return true;
}
