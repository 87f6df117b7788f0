#include "rulesupport.h"

#include "parametertable.h"

#include <QCoreApplication>
#include <cmath>

namespace rules
{

const char *const translationContext = "ParameterRules";

// The reasons, in the interface's source language.
const char *const notPositive =
    QT_TRANSLATE_NOOP("ParameterRules", "Размер должен быть положительным числом");
const char *const notWholePositive =
    QT_TRANSLATE_NOOP("ParameterRules", "Количество должно быть целым положительным числом");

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

bool handed(const char *name, const RuleContext &context)
{
    const shielding::MethodInfo *method = shielding::findMethod(context.method);
    if (!method || method->kind != context.kind)
        return true;
    return findParameter(QLatin1String(name))->usage.methods & (1u << context.method);
}

} // namespace rules
