#pragma once

#include "sweeprequest.h"

#include <QString>
#include <QVector>

// An assumption of the chosen method's model that the parameters break,
// told in the interface's language.
struct ModelWarning {
    QString message;
    // Where the results should not be trusted; the whole sweep when the
    // assumption does not depend on the frequency.
    double fromHz = 0;
    double toHz = 0;
    bool wholeSweep = false;
};

// The warnings of the request's method for its parameters; none in the
// file mode, which runs no model.
QVector<ModelWarning> modelWarnings(const SweepRequest &request);
