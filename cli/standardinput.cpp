#include "standardinput.h"

#include "commandline.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cstdio>

namespace
{

// Copies standard input to `copy` as it comes, so that a long data file
// needs no more memory than a buffer.
bool copyStandardInput(QFile &copy)
{
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), stdin);
        if (read > 0 && copy.write(buffer.data(), qint64(read)) != qint64(read))
            return false;
        if (read < buffer.size())
            return !std::ferror(stdin) && copy.flush();
    }
}

} // namespace

Failure StandardInput::take(CliOptions &options)
{
    QString *const inputs[] = {&options.parameterFile, &options.dataFile};
    QString *taken = nullptr;
    for (QString *input : inputs) {
        if (*input != QLatin1String("-"))
            continue;
        if (taken)
            return {ExitBadInput,
                    QStringLiteral("only one input can come from standard input (-)")};
        taken = input;
    }
    if (!taken)
        return Failure::none();
    m_copy = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("calyxon-standard-input-XXXXXX")));
    if (!m_copy->open() || !copyStandardInput(*m_copy))
        return {ExitInputOutput,
                QStringLiteral("cannot keep standard input: %1").arg(m_copy->errorString())};
    *taken = m_copy->fileName();
    return Failure::none();
}

Failure StandardInput::asGiven(Failure failure) const
{
    if (m_copy)
        failure.message.replace(m_copy->fileName(), QStringLiteral("-"));
    return failure;
}
