#include "fieldlabels.h"

#include <QCoreApplication>

namespace
{

const char *const context = "FieldLabels";

struct FieldLabel {
    const char *parameter;
    const char *caption;
    const char *heading;
};

// The geometry page's fields, then the calculation page's.
const char *const position = QT_TRANSLATE_NOOP("FieldLabels", "Расположение");
const char *const spacing = QT_TRANSLATE_NOOP("FieldLabels", "Расстояние между центрами апертур");
const char *const apertures = QT_TRANSLATE_NOOP("FieldLabels", "Количество апертур");
const char *const horizontal = QT_TRANSLATE_NOOP("FieldLabels", "Гор.");
const char *const vertical = QT_TRANSLATE_NOOP("FieldLabels", "Верт.");

const FieldLabel labels[] = {
    {"rVal", QT_TRANSLATE_NOOP("FieldLabels", "r"), nullptr},
    {"hVal", QT_TRANSLATE_NOOP("FieldLabels", "h"), nullptr},
    {"aVal", QT_TRANSLATE_NOOP("FieldLabels", "a"), nullptr},
    {"bVal", QT_TRANSLATE_NOOP("FieldLabels", "b"), nullptr},
    {"dVal", QT_TRANSLATE_NOOP("FieldLabels", "d"), nullptr},
    {"tVal", QT_TRANSLATE_NOOP("FieldLabels", "Толщина"), nullptr},
    {"sigmaVal", QT_TRANSLATE_NOOP("FieldLabels", "σ (С/м)"), nullptr},
    {"apVal", QT_TRANSLATE_NOOP("FieldLabels", "Радиус"), nullptr},
    {"wVal", QT_TRANSLATE_NOOP("FieldLabels", "Высота"), nullptr},
    {"lVal", QT_TRANSLATE_NOOP("FieldLabels", "Ширина"), nullptr},
    {"xVal", QT_TRANSLATE_NOOP("FieldLabels", "X"), position},
    {"yVal", QT_TRANSLATE_NOOP("FieldLabels", "Y"), position},
    {"dhVal", horizontal, spacing},
    {"dvVal", vertical, spacing},
    {"mapVal", horizontal, apertures},
    {"napVal", vertical, apertures},
    {"fMinVal", QT_TRANSLATE_NOOP("FieldLabels", "F min"), nullptr},
    {"fMaxVal", QT_TRANSLATE_NOOP("FieldLabels", "F max"), nullptr},
    {"nPointsVal", QT_TRANSLATE_NOOP("FieldLabels", "Кол-во точек"), nullptr},
    {"pVal", QT_TRANSLATE_NOOP("FieldLabels", "P"), nullptr},
    {"pstepVal", QT_TRANSLATE_NOOP("FieldLabels", "Кол-во точек наблюдения"), nullptr},
    {"nVal", QT_TRANSLATE_NOOP("FieldLabels", "n"), nullptr},
    {"mVal", QT_TRANSLATE_NOOP("FieldLabels", "m"), nullptr},
    {"integralVal", QT_TRANSLATE_NOOP("FieldLabels", "Шаг интегрирования"), nullptr},
};

const FieldLabel *labelOf(const QString &parameter)
{
    for (const FieldLabel &label : labels) {
        if (parameter == QLatin1String(label.parameter))
            return &label;
    }
    return nullptr;
}

QString translated(const char *text)
{
    return text ? QCoreApplication::translate(context, text) : QString();
}

} // namespace

QString fieldCaption(const QString &parameter)
{
    const FieldLabel *label = labelOf(parameter);
    return label ? translated(label->caption) : QString();
}

QString fieldHeading(const QString &parameter)
{
    const FieldLabel *label = labelOf(parameter);
    return label ? translated(label->heading) : QString();
}

QString fieldName(const QString &heading, const QString &caption, const QString &fallback)
{
    if (caption.isEmpty())
        return heading.isEmpty() ? fallback : heading;
    if (heading.isEmpty())
        return caption;
    return QCoreApplication::translate("FieldLabels", "%1 (%2)").arg(heading, caption);
}

QString parameterFieldName(const QString &parameter)
{
    return fieldName(fieldHeading(parameter), fieldCaption(parameter), parameter);
}

QString namedProblem(const QString &field, const QString &problem)
{
    return QCoreApplication::translate("FieldLabels", "%1: %2").arg(field, problem);
}
