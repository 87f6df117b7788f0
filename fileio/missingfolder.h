#pragma once

#include <QString>

// The outermost folder on the way to `folder` that is not there yet, so
// that a writer which creates `folder` can take back exactly what it made;
// empty when `folder` is there.
QString firstMissingFolder(const QString &folder);
