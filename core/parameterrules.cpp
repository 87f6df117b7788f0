#include "parameterrules.h"

#include "parametertable.h"
#include "rulesupport.h"

#include <QCoreApplication>

// Which parameters the window, a run or the power balance read, and the
// verdicts of their rules; the rules themselves are in aperturerules.cpp,
// sweeprules.cpp and choicerules.cpp.

namespace
{

using rules::applies;

ParameterProblem problemFor(const ParameterRow &row, const char *reason)
{
    return {QLatin1String(row.name),
            QCoreApplication::translate(rules::translationContext, reason)};
}

} // namespace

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
    return reason ? QCoreApplication::translate(rules::translationContext, reason) : QString();
}