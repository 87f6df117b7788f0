#include "resultcache.h"

#include <checkedsavefile.h>
#include <regularfile.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <sys/stat.h>

namespace fullwave
{

namespace
{

// Part of the key: results of an older post-processing, or of runs that the
// solver's energy criterion cut short at a load-dependent step, are not
// reused.
const QByteArray cacheGeneration = "fullwave-2";

} // namespace

ResultCache::ResultCache(const QString &folder) : m_folder(folder)
{
    if (m_folder.isEmpty())
        m_folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                       .filePath(QStringLiteral("fullwave"));
}

QString ResultCache::keyOf(const EnclosureModel &model)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(cacheGeneration);
    hash.addData(QJsonDocument(model.toJson()).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(hash.result().toHex());
}

QString ResultCache::fileFor(const EnclosureModel &model) const
{
    return QDir(m_folder).filePath(keyOf(model) + QStringLiteral(".json"));
}

std::optional<FullwaveResult> ResultCache::find(const EnclosureModel &model, QString *ignored) const
{
    const QString path = fileFor(model);
    QFile file(path);
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return std::nullopt;
    QString problem;
    std::optional<FullwaveResult> result;
    if (openRegularFile(file, QIODevice::ReadOnly, &problem)) {
        result = FullwaveResult::fromJson(QJsonDocument::fromJson(file.readAll()).object());
        problem = result ? result->problemOnGrid(model.frequencies, model.positions)
                         : QStringLiteral("it is not a full-wave record");
    }
    if (problem.isEmpty())
        return result;
    if (ignored)
        *ignored =
            QStringLiteral("the cached full-wave result %1 is not used: %2").arg(path, problem);
    return std::nullopt;
}

bool ResultCache::store(const EnclosureModel &model, const FullwaveResult &result) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    // Only a regular file is replaced: anything else in the entry's place
    // (a pipe would be opened for writing and wait for a reader forever,
    // deaf to every signal) is set aside first.
    const QString path = fileFor(model);
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !QFile::remove(path))
        return false;
    QString error;
    return writeWholeFile(path, QJsonDocument(result.toJson()).toJson(QJsonDocument::Compact),
                          &error);
}

} // namespace fullwave
