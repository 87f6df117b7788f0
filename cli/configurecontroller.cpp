#include "configurecontroller.h"

#include "methodnames.h"
#include "parameterfile.h"
#include "parameterrules.h"
#include "parametertable.h"
#include "parametertext.h"
#include "sweepcontroller.h"

#include <QFile>
#include <QStringList>

namespace
{

Failure readParameterFile(QObject &controller, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ExitInputOutput,
                QStringLiteral("cannot read parameter file %1: %2").arg(path, file.errorString())};
    QString error;
    if (!applyParameterFile(controller, file.readAll(), &error))
        return {ExitBadInput, QStringLiteral("parameter file %1: %2").arg(path, error)};
    return Failure::none();
}

// The rules the window's fields show, so that both refuse the same values:
// all problems on one line.
Failure checkParameters(const SweepController &controller)
{
    QStringList problems;
    for (const ParameterProblem &problem : parameterProblems(controller.request()))
        problems.append(problem.parameter + QStringLiteral(": ") + problem.message);
    if (problems.isEmpty())
        return Failure::none();
    return {ExitBadInput, problems.join(QStringLiteral("; "))};
}

} // namespace

Failure assignParameter(QObject &controller, const QString &assignment)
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
    controller.setProperty(parameter->name, value);
    return Failure::none();
}

Failure configureController(SweepController &controller, const CliOptions &options)
{
    if (!options.parameterFile.isEmpty()) {
        const Failure failure = readParameterFile(controller, options.parameterFile);
        if (failure.failed())
            return failure;
    }
    if (!options.method.isEmpty())
        controller.setProperty("funcVal", methodIndexFromText(options.method));
    if (!options.dataFile.isEmpty()) {
        controller.setProperty("fileBool", true);
        controller.setProperty("file", options.dataFile);
    }
    if (options.frequencyUnit)
        controller.setProperty("funcValS", *options.frequencyUnit);
    for (const QString &assignment : options.assignments) {
        const Failure failure = assignParameter(controller, assignment);
        if (failure.failed())
            return failure;
    }
    if (!options.locale.isEmpty())
        controller.setProperty("locale", options.locale);
    // A varied parameter is checked value by value instead.
    return options.vary ? Failure::none() : checkParameters(controller);
}
