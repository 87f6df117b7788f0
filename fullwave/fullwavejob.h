#pragma once

#include "enclosuremodel.h"
#include "fullwaveresult.h"
#include "runestimate.h"

#include <QString>
#include <optional>

namespace fullwave
{

// A self-contained job folder: the solver's input and a manifest (the model,
// the estimate and the command to run in the folder), so that a batch
// scheduler can run it anywhere and the results can be collected later.
const QString manifestFileName = QStringLiteral("manifest.json");
// The solver's console output, which the collection checks for dropped
// geometry.
const QString solverLogFileName = QStringLiteral("openems.log");

// Arguments of the solver after its executable, run in the job folder.
QStringList solverArguments(int threads);

// Writes simulation.xml and manifest.json into `folder` (created if
// needed).  False with the reason in *error.
bool writeJob(const QString &folder, const EnclosureModel &model, int threads,
              RunEstimate *estimate, QString *error);

struct CollectedJob {
    EnclosureModel model;
    FullwaveResult result;
};

// Turns a finished job folder into the full-wave curves.  Fails when the
// manifest, the solver's log or an output file is missing, or when the log
// says the solver dropped part of the geometry.
std::optional<CollectedJob> collectJob(const QString &folder, QString *error);

// The solver warns "Unused primitive" when a box falls between mesh lines
// and leaves it out of the simulation; such a run models another box.
bool solverDroppedGeometry(const QByteArray &log);
// Why such a run is not used, naming the solver's log.
QString droppedGeometryProblem(const QString &logPath);

} // namespace fullwave
