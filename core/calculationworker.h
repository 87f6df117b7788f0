#pragma once

#include "designquestion.h"
#include "methodcomparison.h"
#include "resultfile.h"
#include "surfacepoint.h"
#include "sweeprequest.h"

#include <QMetaType>
#include <QObject>
#include <atomic>

// What one calculation hands back to the interface thread.
struct CalculationResult {
    SurfacePoints points;
    // Points computed, also when the sweep was stopped (its points are then
    // dropped).
    int pointCount = 0;
    double iterations = 0;
    double milliseconds = 0;
    // The run reports its count and its duration: a method sweep its
    // iterations, the data-file mode its evaluations (one per point).
    bool counted = false;
    // A sweep stopped on request; its points are dropped.
    bool stopped = false;
    // False when the data file could not be read: nothing is shown.
    bool produced = true;
    // Of the points, those whose SE was not a number (a sweep stores them
    // as 0, the file mode as they came).
    int undefinedPoints = 0;
    // Why the run could not be done (not enough memory for its points, a
    // data file of too many lines), in the interface's language; such a
    // run ends as a stopped one does, without points.
    QString failure;
};
Q_DECLARE_METATYPE(CalculationResult)

// What the reading of a result file hands back.
struct ResultFileReading {
    QString path;
    ResultFileStatus status = ResultFileStatus::CannotOpen;
    // Only when the file was read.
    SurfacePoints points;
    // The parameter its header names as the second axis; empty for
    // observation points.
    QString secondAxis;
    // Of a damaged file: the line and what is wrong with it.
    QString damage;
};
Q_DECLARE_METATYPE(ResultFileReading)

// What a comparison of methods hands back: its curves, or nothing when it
// was stopped.
struct MethodComparison {
    std::optional<QVector<MethodCurve>> curves;
};
Q_DECLARE_METATYPE(MethodComparison)

// What a design question hands back: the answer, and the SE over the band
// at the answer's value when one was found.
struct DesignReply {
    DesignQuestion question;
    DesignAnswer answer;
    Curve atAnswer;
};
Q_DECLARE_METATYPE(DesignReply)

// Computes on the controller's worker thread: a method sweep or the file
// mode; it reads result files and compares methods.  It is reached only
// through queued calls of its slots; the one thing
// the interface thread may touch directly is the stop request, an atomic
// flag, since a queued stop would wait behind the run it is meant to end.
class CalculationWorker : public QObject
{
    Q_OBJECT
public:
    void requestStop() { m_stopRequested = true; }
    void clearStopRequest() { m_stopRequested = false; }

public slots:
    void run(const SweepRequest &request);
    // Reads the points of a result file of at most maximumLines lines.
    void read(const QString &path, double maximumLines);
    // Sweeps every method of the request's enclosure kind at one position.
    void compare(const SweepRequest &request, double position);
    // Answers a design question of the request's method.
    void answer(const SweepRequest &request, const DesignQuestion &question);

signals:
    // Only when the shown percentage changes (per tenth of a percent) and
    // at most every 16 ms, and the last value of a sweep.
    void progress(double percent);
    void finished(const CalculationResult &result);
    void fileRead(const ResultFileReading &reading);
    void methodsCompared(const MethodComparison &comparison);
    void designAnswered(const DesignReply &reply);

private:
    CalculationResult sweep(const SweepRequest &request);
    CalculationResult evaluateFile(const SweepRequest &request);
    CalculationResult compute(const SweepRequest &request);

    std::atomic_bool m_stopRequested{false};
};

// Makes requests and results travel by value in queued calls.
void registerCalculationTypes();
