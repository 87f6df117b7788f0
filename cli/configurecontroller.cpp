#include "configurecontroller.h"

#include "methodnames.h"
#include "parameterassignment.h"
#include "parameterfile.h"
#include "resultfile.h"

#include <QFile>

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

// The rules the window's fields show, so that both refuse the same values.
Failure checkParameters(const SweepRequest &request, bool powerBalance)
{
    const QString problems = parameterProblemsLine(request, powerBalance);
    return problems.isEmpty() ? Failure::none() : Failure{ExitBadInput, problems};
}

} // namespace

Failure assignParameter(SweepRequest &request, const QString &assignment)
{
    const QString problem = assignmentProblem(request, assignment);
    return problem.isEmpty() ? Failure::none() : Failure{ExitBadInput, problem};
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
