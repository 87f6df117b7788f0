#pragma once

#include "filemode.h"
#include "surfacemodelitem.h"
#include "sweep.h"

#include <QThread>

// The one worker thread.  A run either delivers ready points (a loaded file,
// a snapshot, a difference), evaluates a data file, or sweeps the selected
// method; every run ends with GUI(points) and progress(0).
//
// The interface thread writes the request and inputPoints only while the
// thread is idle and reads resultPoints and pointCount only then; the
// worker reports through queued signals alone, so no lock is needed.
class CalculationThread : public QThread
{
    Q_OBJECT
public:
    SweepRequest request;
    SurfacePoints inputPoints;
    // Set to deliver inputPoints even when there are none (an empty
    // snapshot or file shows nothing rather than starting a sweep).
    bool deliveryRequested = false;
    SurfacePoints resultPoints;
    int pointCount = 0;

signals:
    void progress(double percent);
    void time(double milliseconds);
    void iterCount(double count);
    void GUI(QVector<surfaceModelItem> points);

protected:
    void run() override;

private:
    void runSweep();
    bool runFileMode();
};

// The process-wide calculation thread: created on first use, never
// destroyed (a run still going when the program ends is not waited for).
CalculationThread *calcThread();
