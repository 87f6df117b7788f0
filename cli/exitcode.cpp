#include "exitcode.h"

const QVector<ExitStatusMeaning> &exitStatusMeanings()
{
    static const QVector<ExitStatusMeaning> meanings = {
        {ExitDone, "The run ended and every output file was written."},
        {ExitInputOutput, "A file or folder could not be read or written, or the full-wave solver "
                          "failed."},
        {ExitBadInput,
         "Bad arguments or input: an unknown option or value, a parameter set the rules refuse "
         "(each problem is named), a model warning under --strict, a run that ran out of memory, "
         "or a full-wave check that cannot be made (no model, no solver, a job of another "
         "sweep)."},
    };
    return meanings;
}
