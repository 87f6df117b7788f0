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

// A file kept in a job folder beside the solver's input.
struct JobCompanion {
    QString name;
    QByteArray bytes;
};

// Writes simulation.xml, manifest.json and the companions into `folder`
// (created if needed), which must be new or empty: the output of another
// run left in it would be collected as this job's.  False with the reason
// in *error; a failed call leaves nothing of its own behind.
bool writeJob(const QString &folder, const EnclosureModel &model, int threads,
              RunEstimate *estimate, QString *error,
              const std::vector<JobCompanion> &companions = {});

// Why a companion file of the job in `folder` (its parameter file) cannot
// be trusted: it was changed after the job was written, so that its
// checksum in the manifest no longer matches, or it cannot be read.  Empty
// when every companion is as written, and for a job written before the
// manifest kept checksums.
QString changedCompanionProblem(const QString &folder);

// Why `folder` cannot take a new job (it holds files); empty when it can.
QString jobFolderProblem(const QString &folder);

struct CollectedJob {
    EnclosureModel model;
    FullwaveResult result;
};

// Turns a finished job folder into the full-wave curves.  Fails, with the
// reason, when the manifest, the solver's log or an output file is missing
// or not a regular file; when the log is empty, lacks the solver's closing
// summary (a run killed mid-way), counts fewer steps than the job's (a run
// stopped on purpose) or says the solver dropped part of the geometry; when an output is older than
// the job's simulation.xml (left by an earlier run) or sampled elsewhere than the job's probe; when
// a signal is damaged (see readTimeSignal()), holds a sample beyond a million times the
// excitation's peak, or a probe's record stops short of the others'; when a companion was changed
// (changedCompanionProblem()).
std::optional<CollectedJob> collectJob(const QString &folder, QString *error);

// The solver warns "Unused primitive" when a box falls between mesh lines
// and leaves it out of the simulation; such a run models another box.
bool solverDroppedGeometry(const QByteArray &log);
// Why such a run is not used, naming the solver's log.
QString droppedGeometryProblem(const QString &logPath);
// The solver closes a run that ended (at its last step, or stopped by an
// interrupt or an ABORT file) with "Time for N iterations with M cells : T
// sec"; a run killed mid-way has no such line.
bool solverFinishedRun(const QByteArray &log);
// The N of that line; 0 when there is none.
long long solverStepsRun(const QByteArray &log);

} // namespace fullwave
