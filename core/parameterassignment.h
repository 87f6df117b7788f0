#pragma once

#include "sweeprequest.h"

#include <QString>

// The parameters of a calculation set by name from text, as --set, the
// parameter file's keywords and the Python module's keyword arguments set
// them, with the reasons the command line gives.

// Writes one "NAME=VALUE" assignment; the reason, naming the parameter,
// when the name is none of the table's or the value does not fit its type;
// empty when it was written.
QString assignmentProblem(SweepRequest &request, const QString &assignment);

// Writes the value, given as text, of the parameter `name`; the reason as
// above.
QString valueProblem(SweepRequest &request, const QString &name, const QString &text);

// The problems the parameter table's rules find in what a run of the
// request reads (the power balance's parameters for a power balance), as
// the window's fields show them, all on one line: "name: reason; name:
// reason"; empty when there are none.
QString parameterProblemsLine(const SweepRequest &request, bool powerBalance);
