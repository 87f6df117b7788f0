#include "parametertable.h"

#include <QHash>

const QVector<ParameterRow> &parameterTable()
{
#define CALYXON_PARAMETER_ROW(Type, name, field, unit, meaning, rule, usage)                       \
    {#name,                                                                                        \
     qMetaTypeId<Type>(),                                                                          \
     unit,                                                                                         \
     meaning,                                                                                      \
     rule,                                                                                         \
     usage,                                                                                        \
     [](const SweepRequest &request) { return QVariant::fromValue(request.field); },               \
     [](SweepRequest &request, const QVariant &value) { request.field = value.value<Type>(); }},
    static const QVector<ParameterRow> table = {CALYXON_PARAMETER_TABLE(CALYXON_PARAMETER_ROW)};
#undef CALYXON_PARAMETER_ROW
    return table;
}

const ParameterRow *findParameter(const QString &name)
{
    static const QHash<QString, int> indices = [] {
        QHash<QString, int> byName;
        const QVector<ParameterRow> &table = parameterTable();
        for (int i = 0; i < table.size(); ++i)
            byName.insert(QLatin1String(table[i].name), i);
        return byName;
    }();
    const int index = indices.value(name, -1);
    return index < 0 ? nullptr : &parameterTable()[index];
}
