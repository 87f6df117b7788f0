#include "exitcode.h"

#include "terminationsignals.h"

#include <csignal>

const QVector<ExitStatusMeaning> &exitStatusMeanings()
{
    static const QVector<ExitStatusMeaning> meanings = {
        {QString::number(ExitDone), "The run ended and every output file was written."},
        {QString::number(ExitInputOutput),
         "A file or folder could not be read or written, or the full-wave solver failed."},
        {QString::number(ExitBadInput),
         "Bad arguments or input: an unknown option or value, a parameter set the rules refuse "
         "(each problem is named), a model warning or an undefined SE under --strict, a run that "
         "ran out of memory, "
         "or a full-wave check that cannot be made (no model, no solver, a job of another "
         "sweep), a --vary or design question that cannot be asked."},
        {QString::number(ExitNoAnswer),
         "--design found no value in the range searched that meets the requirement (nothing on "
         "standard output)."},
        {QString::number(ExitIncomplete),
         "--fullwave-collect of a study found some tasks unfinished or failed (each named on "
         "standard error): the outputs were written with the full-wave curves of the others."},
        {QStringLiteral("%1, %2, %3, %4, %5")
             .arg(TerminationSignals::exitCodeFor(SIGHUP))
             .arg(TerminationSignals::exitCodeFor(SIGINT))
             .arg(TerminationSignals::exitCodeFor(SIGQUIT))
             .arg(TerminationSignals::exitCodeFor(SIGUSR1))
             .arg(TerminationSignals::exitCodeFor(SIGTERM)),
         "Stopped by SIGHUP, SIGINT, SIGQUIT, SIGUSR1 or SIGTERM during a full-wave run (128 + "
         "the signal's number): the solver was stopped and waited for, its temporary folder "
         "removed, nothing written."},
    };
    return meanings;
}
