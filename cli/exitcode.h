#pragma once

#include <QString>
#include <QVector>

// How the command ends, as scripts see it.  The type is fixed so that a
// stop by a signal, 128 + its number, is a value of it too.
enum ExitCode : int {
    ExitDone = 0,
    // A file could not be read or written.
    ExitInputOutput = 1,
    // The arguments or the content of an input file make no sense.
    ExitBadInput = 2,
    // A design question has no answer: no value meets the requirement.
    ExitNoAnswer = 3,
    // A collected full-wave study missed some tasks: the outputs hold the others.
    ExitIncomplete = 4,
};

// What each exit status means: --help and the manual page list this table.
struct ExitStatusMeaning {
    QString statuses; // one number, or several that mean the same
    const char *meaning;
};
const QVector<ExitStatusMeaning> &exitStatusMeanings();

// A reason to stop, with the one line told to the user.
struct Failure {
    ExitCode code = ExitDone;
    QString message;

    bool failed() const { return code != ExitDone; }
    static Failure none() { return {}; }
};
