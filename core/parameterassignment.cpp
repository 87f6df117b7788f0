#include "parameterassignment.h"

#include "parameterrules.h"
#include "parametertable.h"
#include "parametertext.h"

#include <QStringList>

QString assignmentProblem(SweepRequest &request, const QString &assignment)
{
    const int equals = assignment.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QStringLiteral("--set \"%1\" is not NAME=VALUE").arg(assignment);
    return valueProblem(request, assignment.left(equals), assignment.mid(equals + 1));
}

QString valueProblem(SweepRequest &request, const QString &name, const QString &text)
{
    const ParameterRow *parameter = findParameter(name);
    if (!parameter)
        return QStringLiteral("unknown parameter \"%1\" (see --help)").arg(name);
    QString error;
    const QVariant value = parameterValueFromText(*parameter, text, &error);
    if (!value.isValid())
        return error;
    parameter->write(request, value);
    return QString();
}

QString parameterProblemsLine(const SweepRequest &request, bool powerBalance)
{
    QStringList problems;
    const QVector<ParameterProblem> found =
        powerBalance ? powerBalanceProblems(request) : parameterProblems(request);
    for (const ParameterProblem &problem : found)
        problems.append(problem.parameter + QStringLiteral(": ") + problem.message);
    return problems.join(QStringLiteral("; "));
}
