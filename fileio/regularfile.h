#pragma once

#include <QFile>
#include <QString>

// Opens `file` for reading only when its name leads to a regular file.  A
// pipe put in a file's place would make the reader wait for a writer
// forever, and a device would never end; both are refused with a reason
// in *error ("not a regular file"), as is a missing or unreadable file.
bool openRegularFile(QFile &file, QIODevice::OpenMode mode, QString *error);
