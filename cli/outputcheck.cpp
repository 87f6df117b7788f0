#include "outputcheck.h"

#include <QSaveFile>

Failure checkOutputsWritable(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        // Opening a save file only creates its temporary neighbour, which
        // is removed again when the file is dropped without a commit.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {ExitInputOutput,
                    QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
        file.cancelWriting();
    }
    return Failure::none();
}
