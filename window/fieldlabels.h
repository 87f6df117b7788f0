#pragma once

#include <QString>

// The captions the window writes beside the fields of the parameters and
// the headings some of them stand under, translated (context FieldLabels):
// the pages show them, and the messages name a field by them.

// The caption beside the parameter's field ("F min", "Гор."); empty for a
// parameter the window has no field for.
QString fieldCaption(const QString &parameter);
// The heading the field stands under when its caption alone does not
// name it ("Количество апертур" over "Гор."); empty for the others.
QString fieldHeading(const QString &parameter);

// How a message names a field: its caption, after its heading when it
// has one ("Количество апертур (Гор.)"); `fallback` when both are empty.
QString fieldName(const QString &heading, const QString &caption, const QString &fallback);
// How a message names the parameter's field; its name where the window
// has no field for it, as the command line names it.
QString parameterFieldName(const QString &parameter);
// The line that tells a field's problem: "F min: Нижняя частота …".
QString namedProblem(const QString &field, const QString &problem);
