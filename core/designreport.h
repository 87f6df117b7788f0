#pragma once

#include "designquestion.h"

#include <QString>
#include <QStringList>

// What a design question's answer says beside its value, as the command
// line tells it on standard error and the Python module hands it back.

// The frequency that limits the answer and what the search saw (the far
// end of the range, the method's validity, a parameter that is not
// monotone), one line each.
QStringList designAnswerLines(const DesignQuestion &question, const DesignAnswer &answer);

// Why no value is given: none of the range meets the requirement at the
// observation point `position` (m); and where it is met only outside the
// method's validity, the value and the rule it breaks.
QStringList designNoAnswerLines(const DesignQuestion &question, const DesignAnswer &answer,
                                double position);

// A frequency (Hz) to six significant digits with its unit.
QString hertzText(double f);
