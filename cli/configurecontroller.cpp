#include "configurecontroller.h"

#include "methodnames.h"
#include "parameterfile.h"
#include "parameterrules.h"
#include "parametertable.h"
#include "parametertext.h"
#include "resultfile.h"

#include <QFile>
#include <QStringList>

namespace
{

Failure readParameterFile(SweepRequest &request, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ExitInputOutput,
                QStringLiteral("cannot read parameter file %1: %2").arg(path, file.errorString())};
    QString error;
    if (!applyParameterFile(request, file.readAll(), &error))
        // The reason is in the --language's words: the path alone before it.
        return {ExitBadInput, QStringLiteral("%1: %2").arg(path, error)};
    return Failure::none();
}

// The rules the window's fields show, so that both refuse the same values:
// all problems on one line.
Failure checkParameters(const SweepRequest &request, bool powerBalance)
{
    QStringList problems;
    const QVector<ParameterProblem> found =
        powerBalance ? powerBalanceProblems(request) : parameterProblems(request);
    for (const ParameterProblem &problem : found)
        problems.append(problem.parameter + QStringLiteral(": ") + problem.message);
    if (problems.isEmpty())
        return Failure::none();
    return {ExitBadInput, problems.join(QStringLiteral("; "))};
}

} // namespace

Failure assignParameter(SweepRequest &request, const QString &assignment)
{
    const int equals = assignment.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {ExitBadInput, QStringLiteral("--set \"%1\" is not NAME=VALUE").arg(assignment)};
    const QString name = assignment.left(equals);
    const ParameterRow *parameter = findParameter(name);
    if (!parameter)
        return {ExitBadInput, QStringLiteral("unknown parameter \"%1\" (see --help)").arg(name)};
    QString error;
    const QVariant value = parameterValueFromText(*parameter, assignment.mid(equals + 1), &error);
    if (!value.isValid())
        return {ExitBadInput, error};
    parameter->write(request, value);
    return Failure::none();
}

Failure configureCalculation(CliCalculation &calculation, const CliOptions &options)
{
    SweepRequest &request = calculation.request;
    if (!options.parameterFile.isEmpty()) {
        const Failure failure = readParameterFile(request, options.parameterFile);
        if (failure.failed())
            return failure;
    }
    if (!options.method.isEmpty() && !options.powerBalance)
        request.params.funcVal = methodIndexFromText(options.method);
    if (options.field)
        request.fieldVal = *options.field;
    if (!options.dataFile.isEmpty()) {
        request.fileBool = true;
        request.file = options.dataFile;
    }
    if (options.frequencyUnit)
        request.funcValS = *options.frequencyUnit;
    for (const QString &assignment : options.assignments) {
        const Failure failure = assignParameter(request, assignment);
        if (failure.failed())
            return failure;
    }
    calculation.locale = options.locale.isEmpty() ? defaultResultLocale() : options.locale;
    // A varied parameter is checked value by value instead.
    return options.vary ? Failure::none() : checkParameters(request, options.powerBalance);
}
