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

const QStringList fieldNames = {QStringLiteral("electric"), QStringLiteral("magnetic"),
                                QStringLiteral("both")};

// The field written is one fact, whether --field, fieldVal in the
// parameter file or --set fieldVal gives it: --field overrides the file,
// a --set that contradicts --field is refused, and what a run cannot give
// for the field is refused whichever way it was asked for.
Failure checkField(const SweepRequest &request, const CliOptions &options)
{
    const int field = request.fieldVal;
    if (options.field && field != *options.field)
        return {ExitBadInput, QStringLiteral("--field %1 and fieldVal=%2 (%3) disagree: give "
                                             "one of them")
                                  .arg(fieldNames.value(*options.field))
                                  .arg(field)
                                  .arg(fieldNames.value(field))};
    if (options.powerBalance || field == int(ShieldingField::Electric))
        return Failure::none();
    const QString chosen =
        QStringLiteral("the %1 field (fieldVal=%2)").arg(fieldNames.value(field)).arg(field);
    if (field == int(ShieldingField::Both) && !options.resultFile.isEmpty())
        return {ExitBadInput, QStringLiteral("--out holds one SE per point, not %1: use "
                                             "--field electric or magnetic with it, or --csv "
                                             "for both")
                                  .arg(chosen)};
    if (options.vary || options.design)
        return {ExitBadInput,
                QStringLiteral("--vary and --design give the electric SE only, not %1; leave out "
                               "--field and set fieldVal=0")
                    .arg(chosen)};
    if (options.compareMethods)
        return {ExitBadInput, QStringLiteral("--compare-methods gives the electric SE only, not "
                                             "%1; leave out --field and set fieldVal=0")
                                  .arg(chosen)};
    if (request.fileBool)
        return {ExitBadInput, QStringLiteral("--data-file gives the electric SE only (from the "
                                             "file's R), not %1: every magnetic value would be "
                                             "nan; leave out --field and set fieldVal=0")
                                  .arg(chosen)};
    return Failure::none();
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
    const Failure field = checkField(request, options);
    if (field.failed())
        return field;
    calculation.locale = options.locale.isEmpty() ? defaultResultLocale() : options.locale;
    // A varied parameter is checked value by value instead.
    return options.vary ? Failure::none() : checkParameters(request, options.powerBalance);
}
