#pragma once

#include "enclosuremodel.h"
#include "fullwavejob.h"

#include <QString>
#include <optional>
#include <vector>

namespace fullwave
{

// A parameter study written for a batch scheduler: one job folder per value
// of the varied parameter (task-000, task-001, ...), the study's manifest
// and a Slurm job-array script that runs task N in folder task-N.
const QString studyManifestFileName = QStringLiteral("study.json");
const QString studyScriptFileName = QStringLiteral("study.sbatch");

// One value of the study: its model and the files kept beside its job
// (its parameter set).
struct StudyTask {
    double value = 0.0;
    EnclosureModel model;
    std::vector<JobCompanion> companions;
};

struct StudyManifest {
    QString parameter;
    std::vector<double> values;
};

// The folder of task `index` in the study folder.
QString studyTaskFolder(const QString &folder, int index);

// Whether `folder` holds a study's manifest (rather than one job's).
bool isStudyFolder(const QString &folder);

// Writes the task folders, the manifest, the companions of the study (its
// base parameter set) and the job-array script into `folder`, which must be
// new or empty.  Each task's solver gets `threads` threads, which the
// script asks the scheduler for.  False with the reason in *error; a failed
// call leaves nothing of its own behind.
bool writeStudy(const QString &folder, const QString &parameter,
                const std::vector<StudyTask> &tasks, int threads, QString *error,
                const std::vector<JobCompanion> &companions = {});

// The study's manifest; empty with the reason when it is missing, damaged
// or written by another version of the program.
std::optional<StudyManifest> readStudy(const QString &folder, QString *error);

// The Slurm script: a job array of one task per folder, the resources a
// task needs (cores, memory, time from the largest estimate), the solver's
// command run in the task's folder.
QByteArray studyBatchScript(const QString &folder, const std::vector<RunEstimate> &estimates,
                            int threads);

} // namespace fullwave
