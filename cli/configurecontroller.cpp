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

// Indices that select something must select something that exists: a run
// with another method index would end without a single point, and another
// unit index would silently read the data file in hertz.
Failure checkChoices(const QObject &controller)
{
    const int method = controller.property("funcVal").toInt();
    if (method < 0 || method >= methodNames().size())
        return {ExitBadInput, QStringLiteral("funcVal %1 is no method (0-%2, see --method)")
                                  .arg(method)
                                  .arg(methodNames().size() - 1)};
    const int unit = controller.property("funcValS").toInt();
    if (unit < 0 || unit > 2)
        return {ExitBadInput,
                QStringLiteral("funcValS %1 is no frequency unit (0 Hz, 1 MHz, 2 GHz)").arg(unit)};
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
    return checkChoices(controller);
}
