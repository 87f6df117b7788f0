#include "parameterrules.h"

#include "rulesupport.h"

#include <methodcatalogue.h>
#include <powerbalance.h>

#include <QCoreApplication>
#include <algorithm>

// The rules of the enclosure's sizes and of its apertures: each aperture
// lies on its wall, and the apertures of an array neither touch nor leave
// the wall.

namespace
{

using rules::handed;
using rules::positive;
using rules::wholePositive;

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

// The power balance with one aperture reads no counts of an array.
bool countsUnused(const SweepRequest &r, const RuleContext &c)
{
    const auto layout = shielding::ApertureLayout(r.params.aperturesVal);
    return c.powerBalance && layout != shielding::ApertureLayout::RectangleArray &&
           layout != shielding::ApertureLayout::CircleArray;
}

} // namespace

namespace rules
{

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
    if (countsUnused(r, c))
        return nullptr;
    if (!wholePositive(value.toDouble()))
        return notWholePositive;
    return columnsFit(r.params, arrayLayout(r.params, c)) ? nullptr : columnsTooWide;
}

const char *rowCount(const QVariant &value, const SweepRequest &r, const RuleContext &c)
{
    if (countsUnused(r, c))
        return nullptr;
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

const char *cylinderRadius(const QVariant &value, const SweepRequest &r, const RuleContext &)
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

} // namespace rules
