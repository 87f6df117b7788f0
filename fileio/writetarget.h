#pragma once

#include <QString>

// What a path given for output is, and so how it is written.  Only a
// regular file (or a path not there yet) is replaced by a new file: a
// device or a pipe replaced by a regular file is lost to the system
// (/dev/null turned into a file), and writing to it is what the user meant.
enum class WriteTarget {
    Replaced, // a regular file or a missing path: written beside, then renamed over
    Streamed, // standard output, a character device or a pipe: written in place
    Refused,  // a block device, a socket: never written
};

// The path that names standard output on the command line.
const QString standardOutputPath = QStringLiteral("-");

// Whether `path` is this process's standard output: "-", or a name of the
// same file (/dev/stdout, /proc/self/fd/1).
bool isStandardOutput(const QString &path);

// The kind of `path`; for a refused one (or an empty path) *reason says
// why.
WriteTarget writeTargetOf(const QString &path, QString *reason);

// Whether `path` can be written, without changing anything: a replaced
// file's folder must take a new file, a streamed target must be writable
// (a pipe is not opened, which would wait for its reader).  False with
// the reason in *reason.
bool canWrite(const QString &path, QString *reason);
