#include "configurecontroller.h"

#include "methodnames.h"
#include "parameterfile.h"
#include "parametertable.h"
#include "parametertext.h"

#include <QFile>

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

} // namespace

Failure assignParameter(QObject &controller, const QString &assignment)
{
    const int equals = assignment.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {ExitBadInput, QStringLiteral("--set \"%1\" is not NAME=VALUE").arg(assignment)};
    const QString name = assignment.left(equals);
    const QMetaProperty property = parameterProperty(name);
    if (!property.isValid())
        return {ExitBadInput, QStringLiteral("unknown parameter \"%1\" (see --help)").arg(name)};
    QString error;
    const QVariant value = parameterValueFromText(property, assignment.mid(equals + 1), &error);
    if (!value.isValid())
        return {ExitBadInput, error};
    property.write(&controller, value);
    return Failure::none();
}

Failure configureController(QObject &controller, const CliOptions &options)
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
    return Failure::none();
}
