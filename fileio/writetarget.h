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

// The standard stream (STDOUT_FILENO or STDERR_FILENO) that `path` names,
// or -1: "-" is standard output, and so is any name of the file behind it
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1, or the log file itself when
// standard output is appended to it); likewise for standard error.  Such a
// target is written through the stream: opened again by its name it would
// be truncated, and renamed over it would lose what the stream held.
int standardStreamOf(const QString &path);

// Whether `path` is this process's standard output.
bool isStandardOutput(const QString &path);

// Whether `path` is standard output or standard error.
bool isStandardStream(const QString &path);

// Whether two outputs' names lead to one file, so that one output would
// be lost under the other: the same standard stream, the same existing
// file (by its device and inode, whatever the names), or the same new
// name in the same folder.  A character device other than a standard
// stream (/dev/null) is never one file in this sense: each output goes to
// it in turn and none is lost.
bool namesOneFile(const QString &first, const QString &second);

// The kind of `path`; for a refused one (or an empty path) *reason says
// why.
WriteTarget writeTargetOf(const QString &path, QString *reason);

// Whether `path` can be written, without changing anything: a replaced
// file's folder must take a new file, a streamed target must be writable
// (a pipe is not opened, which would wait for its reader).  False with
// the reason in *reason.
bool canWrite(const QString &path, QString *reason);
