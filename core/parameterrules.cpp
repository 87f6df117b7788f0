#include "parameterrules.h"

#include "parametertable.h"
#include "pointlimit.h"

#include <powerbalance.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace
{

const char *const translationContext = "ParameterRules";

bool positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

bool wholePositive(double value)
{
    return positive(value) && value >= 1.0 && std::trunc(value) == value;
}

bool applies(const ParameterUsage &usage, const RuleContext &context)
{
    if (usage.always)
        return true;
    if (context.powerBalance)
        return usage.powerBalance;
    if (context.fileMode)
        return usage.fileMode;
    if (context.wholePage && context.kind > 0 && (usage.kinds & (1u << context.kind)))
        return true;
    return context.method >= 0 && (usage.methods & (1u << context.method));
}

bool appliesTo(const char *name, const RuleContext &context)
{
    return applies(findParameter(QLatin1String(name))->usage, context);
}

// Whether the method of the context is handed the parameter; without a
// method of the context's kind, the page's own geometry counts, as drawn.
bool handed(const char *name, const RuleContext &context)
{
    const shielding::MethodInfo *method = shielding::findMethod(context.method);
    if (!method || method->kind != context.kind)
        return true;
    return findParameter(QLatin1String(name))->usage.methods & (1u << context.method);
}

// An aperture of size `size` centred at `centre` lies wholly on a wall of
// `wall`.
bool lies(double centre, double size, double wall)
{
    return centre - size / 2.0 > 0.0 && centre + size / 2.0 < wall;
}

// The apertures of an array as its method reads them: Dehkhoda et al. and
// Nie et al. are handed only w (their holes are w x w), Ren et al. neither
// the aperture's width nor the centre distances (its apertures may sit side
// by side).
struct ArrayLayout {
    double width;       // along a
    double height;      // along b
    double columnPitch; // centre distances
    double rowPitch;
    bool spaced; // the method is handed the centre distances
};

ArrayLayout arrayLayout(const shielding::MethodParameters &p, const RuleContext &context)
{
    ArrayLayout layout;
    layout.height = p.wVal;
    layout.width = handed("lVal", context) ? p.lVal : p.wVal;
    layout.spaced = handed("dhVal", context);
    layout.columnPitch = layout.spaced ? p.dhVal : layout.width;
    layout.rowPitch = layout.spaced ? p.dvVal : layout.height;
    return layout;
}

// The array's columns (rows) of apertures fit within the width a (height b)
// of the front wall: n apertures of size s at centre distance spacing span
// (n - 1) * spacing + s.
bool apertureLineFits(double count, double spacing, double size, double wall)
{
    if (count == 1.0)
        return size < wall;
    return count > 1.0 && (count - 1.0) * spacing + size < wall;
}

bool columnsFit(const shielding::MethodParameters &p, const ArrayLayout &holes)
{
    return apertureLineFits(p.mapVal, holes.columnPitch, holes.width, p.aVal);
}

bool rowsFit(const shielding::MethodParameters &p, const ArrayLayout &holes)
{
    return apertureLineFits(p.napVal, holes.rowPitch, holes.height, p.bVal);
}

ParameterProblem problemFor(const ParameterRow &row, const char *reason)
{
    return {QLatin1String(row.name), QCoreApplication::translate(translationContext, reason)};
}

} // namespace

namespace rules
{

// The reasons, in the interface's source language.
const char *const notPositive =
    QT_TRANSLATE_NOOP("ParameterRules", "Размер должен быть положительным числом");
const char *const notWholePositive =
    QT_TRANSLATE_NOOP("ParameterRules", "Количество должно быть целым положительным числом");
// The largest mode index and number of integration intervals a run may
// ask for; the messages below spell them out.
const double maximumModeIndex = 1e4;
const double maximumIntegrationIntervals = 1e8;
const double maximumAntennas = 1e4;

const char *none(const QVariant &, const SweepRequest &, const RuleContext &)
{
    return nullptr;
}

const char *enclosureSize(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    return positive(value.toDouble()) ? nullptr : notPositive;
}

const char *wallThickness(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    return positive(value.toDouble()) ? nullptr : notPositive;
}

const char *conductivity(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    if (positive(value.toDouble()))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Проводимость должна быть положительным числом");
}

const char *const rowsTouch =
    QT_TRANSLATE_NOOP("ParameterRules", "Апертуры соседних рядов касаются друг друга");
const char *const rowsTooHigh =
    QT_TRANSLATE_NOOP("ParameterRules", "Ряды апертур не помещаются по высоте стенки");
const char *const columnsTouch =
    QT_TRANSLATE_NOOP("ParameterRules", "Апертуры соседних столбцов касаются друг друга");
const char *const columnsTooWide =
    QT_TRANSLATE_NOOP("ParameterRules", "Столбцы апертур не помещаются по ширине стенки");
const char *const centreOffWall =
    QT_TRANSLATE_NOOP("ParameterRules", "Центр апертуры должен лежать внутри стенки корпуса");
const char *const apertureOverEdge =
    QT_TRANSLATE_NOOP("ParameterRules", "Апертура выходит за край стенки корпуса");

const char *columnProblem(const shielding::MethodParameters &p, const ArrayLayout &holes)
{
    if (holes.spaced && !(holes.width < holes.columnPitch))
        return columnsTouch;
    return columnsFit(p, holes) ? nullptr : columnsTooWide;
}

const char *rowProblem(const shielding::MethodParameters &p, const ArrayLayout &holes)
{
    if (holes.spaced && !(holes.height < holes.rowPitch))
        return rowsTouch;
    return rowsFit(p, holes) ? nullptr : rowsTooHigh;
}

// A single aperture has to lie on the wall, wholly where the method places
// it off centre; in an array neighbouring apertures must not touch and the
// whole array must fit.
const char *apertureHeight(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    const double w = value.toDouble();
    if (!positive(w))
        return notPositive;
    const shielding::MethodParameters &p = r.params;
    if (c.kind != shielding::ApertureArray) {
        if (!(w < p.bVal))
            return QT_TRANSLATE_NOOP("ParameterRules", "Апертура выше стенки корпуса");
        if (appliesTo("yVal", c) && !lies(p.yVal, w, p.bVal))
            return apertureOverEdge;
        return nullptr;
    }
    const ArrayLayout holes = arrayLayout(p, c);
    if (const char *problem = rowProblem(p, holes))
        return problem;
    // Square holes: w is their width too.
    return handed("lVal", c) ? nullptr : columnProblem(p, holes);
}

const char *apertureWidth(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    const double l = value.toDouble();
    if (!positive(l))
        return notPositive;
    const shielding::MethodParameters &p = r.params;
    if (c.kind != shielding::ApertureArray) {
        if (!(l < p.aVal))
            return QT_TRANSLATE_NOOP("ParameterRules", "Апертура шире стенки корпуса");
        if (appliesTo("xVal", c) && !lies(p.xVal, l, p.aVal))
            return apertureOverEdge;
        return nullptr;
    }
    return handed("lVal", c) ? columnProblem(p, arrayLayout(p, c)) : nullptr;
}

const char *apertureCentreX(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    const double x = value.toDouble();
    if (!(x > 0.0 && x < r.params.aVal))
        return centreOffWall;
    return lies(x, r.params.lVal, r.params.aVal) ? nullptr : apertureOverEdge;
}

const char *apertureCentreY(const QVariant &value, const SweepRequest &r, const RuleContext &)
{
    const double y = value.toDouble();
    if (!(y > 0.0 && y < r.params.bVal))
        return centreOffWall;
    return lies(y, r.params.wVal, r.params.bVal) ? nullptr : apertureOverEdge;
}

const char *columnCount(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    if (!wholePositive(value.toDouble()))
        return notWholePositive;
    return columnsFit(r.params, arrayLayout(r.params, c)) ? nullptr : columnsTooWide;
}

const char *rowCount(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    if (!wholePositive(value.toDouble()))
        return notWholePositive;
    return rowsFit(r.params, arrayLayout(r.params, c)) ? nullptr : rowsTooHigh;
}

// A single column needs no spacing, but the spacing is still checked
// against the aperture's width; a method without spacing reads neither.
const char *columnSpacing(const QVariant &, const SweepRequest &r, const RuleContext &c)
{
    const ArrayLayout holes = arrayLayout(r.params, c);
    if (!holes.spaced)
        return nullptr;
    if (!(holes.width < holes.columnPitch))
        return columnsTouch;
    if (r.params.mapVal != 1.0 && !columnsFit(r.params, holes))
        return columnsTooWide;
    return nullptr;
}

const char *rowSpacing(const QVariant &, const SweepRequest &r, const RuleContext &c)
{
    const ArrayLayout holes = arrayLayout(r.params, c);
    if (!holes.spaced)
        return nullptr;
    if (!(holes.height < holes.rowPitch))
        return rowsTouch;
    if (r.params.napVal != 1.0 && !rowsFit(r.params, holes))
        return rowsTooHigh;
    return nullptr;
}

const char *cylinderRadius(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    const double radius = value.toDouble();
    if (!positive(radius))
        return notPositive;
    if (!(radius > r.params.apVal))
        return QT_TRANSLATE_NOOP("ParameterRules", "Апертура шире торца цилиндра");
    return nullptr;
}

// The cylinder's end wall; for the power balance the box's front wall, when
// its apertures are the circle.
const char *circularApertureRadius(const QVariant &value, const SweepRequest &r,
                                   const RuleContext &c)
{
    const double radius = value.toDouble();
    if (!positive(radius))
        return notPositive;
    if (c.powerBalance)
        return r.params.aperturesVal != int(shielding::ApertureLayout::Circle) ||
                       2.0 * radius < std::min(r.params.aVal, r.params.bVal)
                   ? nullptr
                   : QT_TRANSLATE_NOOP("ParameterRules", "Апертура выше стенки корпуса");
    if (!(radius < r.params.rVal))
        return QT_TRANSLATE_NOOP("ParameterRules", "Апертура шире торца цилиндра");
    return nullptr;
}

const char *lowestFrequency(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    const double f = value.toDouble();
    if (!positive(f))
        return QT_TRANSLATE_NOOP("ParameterRules", "Частота должна быть положительным числом");
    if (!(f < r.params.fMaxVal))
        return QT_TRANSLATE_NOOP("ParameterRules", "Нижняя частота должна быть меньше верхней");
    return nullptr;
}

const char *highestFrequency(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    const double f = value.toDouble();
    if (!positive(f))
        return QT_TRANSLATE_NOOP("ParameterRules", "Частота должна быть положительным числом");
    if (!(f > r.params.fMinVal))
        return QT_TRANSLATE_NOOP("ParameterRules", "Верхняя частота должна быть больше нижней");
    return nullptr;
}

// Frequencies x observation points must fit in memory (pointlimit.h); a
// data-file run has only its observation points to check here, its lines
// are counted as they are read.
const char *pointCount(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    if (!wholePositive(value.toDouble()))
        return notWholePositive;
    const double points = r.fileBool ? observationPointCount(r) : sweepPointCount(r);
    if (points > maximumPointCount())
        return QT_TRANSLATE_NOOP("ParameterRules",
                                 "Слишком много точек: частоты × точки наблюдения не "
                                 "поместятся в память");
    return nullptr;
}

// The mode sums run over m = 1..M and n = 0..N, M (N + 1) terms a point;
// past 2^53 a bound is never even reached.
const char *modeIndex(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double index = value.toDouble();
    if (index >= 0.0 && index <= maximumModeIndex)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Индекс моды должен быть от 0 до 10 000");
}

// pVal == dVal is a single observation point on the back wall.
const char *observationPoint(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    const double p = value.toDouble();
    if (p >= 0.0 && p <= r.params.dVal)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Точка наблюдения должна лежать внутри корпуса");
}

// The Runge rule chooses its own subdivision.
// A grid of N intervals a side takes about 2N steps (Shi) or N (Po'ad) for
// every point.
const char *integrationIntervals(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    if (r.params.RungeVal)
        return nullptr;
    const double intervals = value.toDouble();
    if (!wholePositive(intervals))
        return notWholePositive;
    if (intervals > maximumIntegrationIntervals)
        return QT_TRANSLATE_NOOP("ParameterRules",
                                 "Интервалов интегрирования должно быть не больше 100 000 000");
    return nullptr;
}

const char *methodIndex(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    if (shielding::findMethod(value.toInt()))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет метода с таким номером");
}

const char *frequencyUnit(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int unit = value.toInt();
    if (unit >= 0 && unit <= 2)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет единицы частоты с таким номером");
}

const char *enclosureKind(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int kind = value.toInt();
    if (kind >= shielding::SingleAperture && kind <= shielding::Cylinder)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет вида корпуса с таким номером");
}

const char *shieldingField(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int field = value.toInt();
    if (field >= int(ShieldingField::Electric) && field <= int(ShieldingField::Both))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет поля с таким номером");
}

const char *apertureLayout(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int layout = value.toInt();
    if (layout >= 0 && layout <= 3)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет вида апертур с таким номером");
}

const char *permeability(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    if (positive(value.toDouble()))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Проницаемость должна быть положительным числом");
}

const char *absorberArea(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double area = value.toDouble();
    if (std::isfinite(area) && area >= 0.0)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Площадь должна быть неотрицательным числом");
}

const char *absorptionEfficiency(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double efficiency = value.toDouble();
    if (efficiency >= 0.0 && efficiency <= 1.0)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Эффективность поглощения должна быть от 0 до 1");
}

const char *antennaCount(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const double count = value.toDouble();
    if (count == 0.0 || (wholePositive(count) && count <= maximumAntennas))
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Антенн должно быть целое число от 0 до 10 000");
}

const char *illumination(const QVariant &value, const SweepRequest &, const RuleContext &)
{
    const int kind = value.toInt();
    if (kind == 0 || kind == 1)
        return nullptr;
    return QT_TRANSLATE_NOOP("ParameterRules", "Нет вида облучения с таким номером");
}

} // namespace rules

RuleContext runContext(const SweepRequest &request)
{
    RuleContext context;
    if (request.fileBool) {
        context.fileMode = true;
        return context;
    }
    context.method = request.params.funcVal;
    if (const shielding::MethodInfo *method = shielding::findMethod(context.method))
        context.kind = method->kind;
    return context;
}

RuleContext windowContext(const SweepRequest &request)
{
    RuleContext context;
    context.kind = request.selType;
    context.fileMode = request.fileBool;
    context.wholePage = true;
    if (!request.fileBool)
        context.method = request.params.funcVal;
    return context;
}

QVector<ParameterProblem> problemsIn(const SweepRequest &request, const RuleContext &context)
{
    QVector<ParameterProblem> problems;
    for (const ParameterRow &row : parameterTable()) {
        if (!applies(row.usage, context))
            continue;
        if (const char *reason = row.rule(row.read(request), request, context))
            problems.append(problemFor(row, reason));
    }
    return problems;
}

QVector<ParameterProblem> geometryProblems(const SweepRequest &request, int kind)
{
    RuleContext page;
    page.kind = kind;
    page.wholePage = true;
    QVector<ParameterProblem> problems;
    for (const ParameterRow &row : parameterTable()) {
        if (kind <= 0 || !(row.usage.kinds & (1u << kind)))
            continue;
        if (const char *reason = row.rule(row.read(request), request, page))
            problems.append(problemFor(row, reason));
    }
    return problems;
}

QVector<ParameterProblem> parameterProblems(const SweepRequest &request)
{
    return problemsIn(request, runContext(request));
}

QVector<ParameterProblem> powerBalanceProblems(const SweepRequest &request)
{
    RuleContext context;
    context.powerBalance = true;
    return problemsIn(request, context);
}

QString problemOf(const QString &name, const SweepRequest &request, const RuleContext &context)
{
    const ParameterRow *row = findParameter(name);
    if (!row || !applies(row->usage, context))
        return QString();
    const char *reason = row->rule(row->read(request), request, context);
    return reason ? QCoreApplication::translate(translationContext, reason) : QString();
}
