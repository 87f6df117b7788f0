// Makes a full-wave job folder look finished without the solver: the
// stand-in solver's output (the probes see a tenth of the excitation, SE
// 20 dB) and the log a run to the end of its record leaves.
//   finish-fullwave-job FOLDER PROBES
#include "fakesolver.h"

#include <fullwavejob.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: finish-fullwave-job FOLDER PROBES\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFile log(folder + QLatin1Char('/') + fullwave::solverLogFileName);
    if (!writeSolverOutput(folder, QByteArray(argv[2]).toInt()) ||
        !log.open(QIODevice::WriteOnly) || log.write(finishedLogText(folder)) < 0) {
        std::fprintf(stderr, "cannot finish the job in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
