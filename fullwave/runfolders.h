#pragma once

#include <QString>

namespace fullwave
{

// The solver runs in a temporary folder named after the program and its
// process, e.g. /tmp/calyxon-cli-4711-AbCdEf, so that a later start can
// tell a folder whose owner is gone (killed by SIGKILL, which nothing can
// catch) from one still in use.

// The template of such a folder for QTemporaryDir.
QString runFolderTemplate();

// Removes the run folders of this program whose process is gone, and only
// those: real folders (a symbolic link is never followed), owned by this
// user, named after a process that no longer runs.  Older folders without
// a process in their name are left alone.  Returns how many were removed.
int removeAbandonedRunFolders();

} // namespace fullwave
