#include "outputcheck.h"

#include <writetarget.h>

Failure checkOutputsWritable(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        QString reason;
        if (!canWrite(path, &reason))
            return {ExitInputOutput, QStringLiteral("cannot write %1: %2").arg(path, reason)};
    }
    return Failure::none();
}
