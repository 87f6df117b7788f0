#include "enclosuremodel.h"

#include <dispatch.h>
#include <methodcatalogue.h>

#include "jsonvalues.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace fullwave
{

namespace
{

const double millimetresPerMetre = 1000.0;
// An array larger than this would be meshed hole by hole into more cells
// than a desktop can run.
const int largestApertureCount = 400;

bool isArrayMethod(int method)
{
    const shielding::MethodInfo *info = shielding::findMethod(method);
    return info && info->kind == shielding::ApertureArray;
}

// Methods whose aperture sits at (xVal, yVal); the others centre it.
bool placesAperture(int method)
{
    return method == shielding::Vessik || method == shielding::NieWaveguide;
}

ApertureRect rectAround(double centreX, double centreY, double sizeX, double sizeY)
{
    return {centreX - 0.5 * sizeX, centreX + 0.5 * sizeX, centreY - 0.5 * sizeY,
            centreY + 0.5 * sizeY};
}

bool overlaps(const ApertureRect &a, const ApertureRect &b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

QString checkApertures(const EnclosureModel &model)
{
    for (std::size_t i = 0; i < model.apertures.size(); ++i) {
        const ApertureRect &r = model.apertures[i];
        if (!(r.x1 > r.x0 && r.y1 > r.y0))
            return QCoreApplication::translate("fullwave", "у апертуры нет площади");
        if (r.x0 < 0.0 || r.y0 < 0.0 || r.x1 > model.width || r.y1 > model.height)
            return QCoreApplication::translate("fullwave", "апертура выходит за переднюю стенку");
        for (std::size_t j = 0; j < i; ++j) {
            if (overlaps(r, model.apertures[j]))
                return QCoreApplication::translate("fullwave",
                                                   "апертуры решётки перекрываются (расстояние "
                                                   "между центрами меньше апертуры)");
        }
    }
    return QString();
}

// Whether the apertures, mirrored about coordinate `centre` of the axis
// (0: x, 1: y), land on themselves.  The probe line need not: the field at
// a mirrored point is the same.
bool mirrorSymmetric(const std::vector<ApertureRect> &apertures, int axis, double centre,
                     double size)
{
    const double tolerance = 1e-9 * size;
    const auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
    for (const ApertureRect &r : apertures) {
        ApertureRect mirrored = r;
        if (axis == 0) {
            mirrored.x0 = 2.0 * centre - r.x1;
            mirrored.x1 = 2.0 * centre - r.x0;
        } else {
            mirrored.y0 = 2.0 * centre - r.y1;
            mirrored.y1 = 2.0 * centre - r.y0;
        }
        const bool found =
            std::any_of(apertures.begin(), apertures.end(), [&](const ApertureRect &other) {
                return near(other.x0, mirrored.x0) && near(other.x1, mirrored.x1) &&
                       near(other.y0, mirrored.y0) && near(other.y1, mirrored.y1);
            });
        if (!found)
            return false;
    }
    return true;
}

// Cuts the model along the mirror planes that hold; the probe line moves to
// its mirror image when that lies in the simulated part.
void cutAlongMirrors(EnclosureModel &model)
{
    const double midX = 0.5 * model.width;
    const double midY = 0.5 * model.height;
    model.mirrorAtHalfWidth = mirrorSymmetric(model.apertures, 0, midX, model.width);
    model.mirrorAtHalfHeight = mirrorSymmetric(model.apertures, 1, midY, model.height);
    if (model.mirrorAtHalfWidth)
        model.probeX = std::max(model.probeX, model.width - model.probeX);
    if (model.mirrorAtHalfHeight)
        model.probeY = std::max(model.probeY, model.height - model.probeY);
}

QString checkSweep(const EnclosureModel &model)
{
    if (model.frequencies.empty() || model.positions.empty())
        return QCoreApplication::translate("fullwave", "в расчёте нет точек");
    for (double f : model.frequencies) {
        if (!(f > 0.0) || !std::isfinite(f))
            return QCoreApplication::translate("fullwave",
                                               "полноволновой проверке нужны частоты выше 0 Гц");
    }
    for (double p : model.positions) {
        if (!(p >= 0.0) || !(millimetresPerMetre * p < model.depth))
            return QCoreApplication::translate("fullwave", "точка наблюдения лежит вне корпуса");
    }
    return QString();
}

} // namespace

double EnclosureModel::highestFrequency() const
{
    return *std::max_element(frequencies.begin(), frequencies.end());
}

double EnclosureModel::lowestFrequency() const
{
    return *std::min_element(frequencies.begin(), frequencies.end());
}

QString EnclosureModel::shapeText() const
{
    if (mirrorAtHalfWidth && mirrorAtHalfHeight)
        return QCoreApplication::translate("fullwave",
                                           "четверть корпуса (магнитная стенка x = a/2, "
                                           "электрическая y = b/2)");
    if (mirrorAtHalfWidth)
        return QCoreApplication::translate("fullwave",
                                           "половина корпуса (магнитная стенка x = a/2)");
    if (mirrorAtHalfHeight)
        return QCoreApplication::translate("fullwave",
                                           "половина корпуса (электрическая стенка y = b/2)");
    return QCoreApplication::translate("fullwave", "весь корпус");
}

QJsonObject EnclosureModel::toJson() const
{
    QJsonArray holes;
    for (const ApertureRect &r : apertures)
        holes.append(QJsonArray{r.x0, r.x1, r.y0, r.y1});
    QJsonObject object{
        {"preset", presetName(preset)},
        {"width_mm", width},
        {"height_mm", height},
        {"depth_mm", depth},
        {"wall_mm", wallThickness},
        {"apertures_mm", holes},
        {"probe_x_mm", probeX},
        {"probe_y_mm", probeY},
        {"mirror_half_width", mirrorAtHalfWidth},
        {"mirror_half_height", mirrorAtHalfHeight},
        {"record_s", recordSeconds},
        {"positions_m", toJsonArray(positions)},
        {"frequencies_hz", toJsonArray(frequencies)},
    };
    // Only a fitted record says so: a whole record's model keeps the key
    // (and the cached curves) it had before fits existed.
    if (record == RecordChoice::Fitted)
        object.insert("record", recordChoiceName(record));
    return object;
}

std::optional<EnclosureModel> EnclosureModel::fromJson(const QJsonObject &object)
{
    const std::optional<Preset> preset = presetFromName(object.value("preset").toString());
    if (!preset)
        return std::nullopt;
    EnclosureModel model;
    model.preset = *preset;
    model.width = object.value("width_mm").toDouble();
    model.height = object.value("height_mm").toDouble();
    model.depth = object.value("depth_mm").toDouble();
    model.wallThickness = object.value("wall_mm").toDouble();
    for (const QJsonValue &hole : object.value("apertures_mm").toArray()) {
        const QJsonArray r = hole.toArray();
        if (r.size() != 4)
            return std::nullopt;
        model.apertures.push_back(
            {r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()});
    }
    model.probeX = object.value("probe_x_mm").toDouble();
    model.probeY = object.value("probe_y_mm").toDouble();
    // Absent in jobs written before the models were cut: the whole box.
    model.mirrorAtHalfWidth = object.value("mirror_half_width").toBool();
    model.mirrorAtHalfHeight = object.value("mirror_half_height").toBool();
    model.recordSeconds = object.value("record_s").toDouble();
    model.positions = fromJsonArray(object.value("positions_m").toArray());
    model.frequencies = fromJsonArray(object.value("frequencies_hz").toArray());
    // Absent in whole-record models and in jobs written before fits existed.
    model.record =
        recordChoiceFromName(object.value("record").toString()).value_or(RecordChoice::Full);
    if (!(model.width > 0.0 && model.height > 0.0 && model.depth > 0.0) ||
        !(model.recordSeconds > 0.0) || model.apertures.empty() ||
        !checkApertures(model).isEmpty() || !checkSweep(model).isEmpty())
        return std::nullopt;
    return model;
}

ModelOutcome buildEnclosureModel(const shielding::MethodParameters &p,
                                 const std::vector<double> &positions,
                                 const std::vector<double> &frequencies, Preset preset,
                                 ModelChoice choice)
{
    const double mm = millimetresPerMetre;
    if (p.funcVal == shielding::Wamg)
        return {std::nullopt,
                QCoreApplication::translate("fullwave", "полноволновая проверка моделирует "
                                                        "прямоугольные корпуса; "
                                                        "цилиндрический не моделируется")};
    EnclosureModel model;
    model.preset = preset;
    model.width = mm * p.aVal;
    model.height = mm * p.bVal;
    model.depth = mm * p.dVal;
    if (!(model.width > 0.0 && model.height > 0.0 && model.depth > 0.0))
        return {std::nullopt,
                QCoreApplication::translate(
                    "fullwave", "ширина, высота и глубина корпуса должны быть больше нуля")};
    model.wallThickness = presetSettings(preset).thickWalls ? mm * p.tVal : 0.0;
    model.recordSeconds = presetSettings(preset).recordSeconds;
    if (!(model.wallThickness >= 0.0))
        return {std::nullopt,
                QCoreApplication::translate("fullwave", "толщина стенки отрицательна")};

    if (isArrayMethod(p.funcVal)) {
        const double rows = std::floor(p.napVal);
        const double columns = std::floor(p.mapVal);
        if (!(rows >= 1.0 && columns >= 1.0 && rows * columns <= largestApertureCount))
            return {std::nullopt, QCoreApplication::translate(
                                      "fullwave", "в решётке должно быть от 1 до %1 апертур")
                                      .arg(largestApertureCount)};
        // Ren's holes are w x l; Dehkhoda's and Nie's are of size w.
        const double sizeX = mm * (p.funcVal == shielding::Ren ? p.lVal : p.wVal);
        const double sizeY = mm * p.wVal;
        const double pitchX = mm * p.dhVal;
        const double pitchY = mm * p.dvVal;
        for (int row = 0; row < int(rows); ++row) {
            for (int column = 0; column < int(columns); ++column) {
                const double cx = 0.5 * model.width + (column - 0.5 * (columns - 1.0)) * pitchX;
                const double cy = 0.5 * model.height + (row - 0.5 * (rows - 1.0)) * pitchY;
                model.apertures.push_back(rectAround(cx, cy, sizeX, sizeY));
            }
        }
        model.probeX = 0.5 * model.width;
        model.probeY = 0.5 * model.height;
    } else {
        const bool placed = placesAperture(p.funcVal);
        model.probeX = placed ? mm * p.xVal : 0.5 * model.width;
        model.probeY = placed ? mm * p.yVal : 0.5 * model.height;
        model.apertures.push_back(rectAround(model.probeX, model.probeY, mm * p.lVal, mm * p.wVal));
    }
    model.positions = positions;
    model.frequencies = frequencies;
    QString problem = checkApertures(model);
    if (problem.isEmpty())
        problem = checkSweep(model);
    if (!problem.isEmpty())
        return {std::nullopt, problem};
    if (choice == ModelChoice::Symmetric)
        cutAlongMirrors(model);
    return {model, QString()};
}

QString modelChoiceName(ModelChoice choice)
{
    return choice == ModelChoice::Whole ? QStringLiteral("whole") : QStringLiteral("symmetric");
}

std::optional<ModelChoice> modelChoiceFromName(const QString &name)
{
    for (ModelChoice choice : {ModelChoice::Whole, ModelChoice::Symmetric}) {
        if (name.compare(modelChoiceName(choice), Qt::CaseInsensitive) == 0)
            return choice;
    }
    return std::nullopt;
}

QString recordChoiceName(RecordChoice choice)
{
    return choice == RecordChoice::Full ? QStringLiteral("full") : QStringLiteral("fitted");
}

std::optional<RecordChoice> recordChoiceFromName(const QString &name)
{
    for (RecordChoice choice : {RecordChoice::Full, RecordChoice::Fitted}) {
        if (name.compare(recordChoiceName(choice), Qt::CaseInsensitive) == 0)
            return choice;
    }
    return std::nullopt;
}

} // namespace fullwave
