#pragma once

#include "enclosuremodel.h"
#include "fullwaveresult.h"

#include <QString>
#include <optional>

namespace fullwave
{

// Finished full-wave results on disk, one file per model, named by a hash
// of every input of the simulation, so that the same check is instant the
// second time.
class ResultCache
{
public:
    // The user's cache folder when `folder` is empty.
    explicit ResultCache(const QString &folder = QString());

    // The stored curves of `model`.  An entry that does not fit the model
    // (a damaged file, another version's) is not used: *ignored, when
    // given, then says which and why, and the check runs again.
    std::optional<FullwaveResult> find(const EnclosureModel &model,
                                       QString *ignored = nullptr) const;
    // False when the file cannot be written; the result is still good.
    bool store(const EnclosureModel &model, const FullwaveResult &result) const;

    static QString keyOf(const EnclosureModel &model);

private:
    QString fileFor(const EnclosureModel &model) const;

    QString m_folder;
};

} // namespace fullwave
