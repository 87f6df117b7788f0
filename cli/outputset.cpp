#include "outputset.h"

#include <checkedsavefile.h>

#include <memory>
#include <vector>

namespace
{

Failure cannotWrite(const QString &path, const CheckedSaveFile &file)
{
    return {ExitInputOutput, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
}

} // namespace

Output bytesOutput(const QString &path, const QByteArray &bytes)
{
    return {path, [bytes](CheckedSaveFile &file) { return file.write(bytes); }};
}

Failure writeAllOrNone(const QVector<Output> &outputs)
{
    // Files not committed are dropped when they go out of scope, leaving
    // their old text.
    std::vector<std::unique_ptr<CheckedSaveFile>> files;
    for (const Output &output : outputs) {
        files.push_back(std::make_unique<CheckedSaveFile>(output.path));
        CheckedSaveFile &file = *files.back();
        if (!(file.open() && output.write(file) && file.flush()))
            return cannotWrite(output.path, file);
    }
    for (int k = 0; k < outputs.size(); ++k) {
        if (!files[k]->commit())
            return cannotWrite(outputs[k].path, *files[k]);
    }
    return Failure::none();
}

QString undefinedPointsText(int undefined, int points, bool swept)
{
    return QStringLiteral("%1 of %2 points have no defined SE (not a number)%3")
        .arg(undefined)
        .arg(points)
        .arg(swept ? QStringLiteral("; the CSV holds them as nan, the result file as 0")
                   : QString());
}
