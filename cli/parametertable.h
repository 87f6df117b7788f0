#pragma once

#include <QMetaProperty>
#include <QString>
#include <QVector>

// The parameters of a calculation are the controller's writable
// properties, reached by their own names.  `locale` and `selfP` are left
// out: they choose how results are shown, not what is computed, and the
// command line has --locale and --at for them.
QVector<QMetaProperty> parameterProperties();

// The parameter property of that exact name; an invalid property when the
// name is no parameter.
QMetaProperty parameterProperty(const QString &name);

struct ParameterDescription {
    QString unit; // empty for plain numbers, flags and texts
    QString meaning;
};

// Unit and meaning for the help text; an empty meaning for an unknown name.
ParameterDescription describeParameter(const QString &name);
