#include "fakesolver.h"

#include <openemsxml.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace
{

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray scriptBody(FakeSolverEnd end, const QByteArray &output, const QByteArray &stopped)
{
    switch (end) {
    case FakeSolverEnd::Finishes:
        return "printf '%%\\n1 500 1e6 0\\n' > openEMS_run_stats.txt\n"
               "cp '" +
               output +
               "'/* .\n"
               "steps=$(sed -n 's/.*NumberOfTimesteps=\"\\([0-9]*\\)\".*/\\1/p' " +
               fullwave::simulationFileName.toLatin1() +
               ")\n"
               "echo \"Running FDTD engine... Time for $steps iterations with 1000 cells : 0.1 "
               "sec\"\n";
    case FakeSolverEnd::RunsUntilAborted:
        return "step=0\n"
               "while [ ! -e ABORT ]; do\n"
               "  step=$((step+10)); printf '%%\\n1 %s 2000 0\\n' $step > openEMS_run_stats.txt\n"
               "  sleep 0.2\n"
               "done\n"
               "echo stopped >> '" +
               stopped + "'\n";
    case FakeSolverEnd::Fails:
        break;
    }
    return "echo 'Error File-Loading failed'\nexit 3\n";
}

} // namespace

QByteArray finishedLogText(const QString &jobFolder)
{
    QFile input(jobFolder + "/" + fullwave::simulationFileName);
    if (!input.open(QIODevice::ReadOnly))
        return QByteArray();
    const QRegularExpression steps(QStringLiteral("NumberOfTimesteps=\"(\\d+)\""));
    return "Running FDTD engine... Time for " +
           steps.match(QString::fromLatin1(input.readAll())).captured(1).toLatin1() +
           " iterations with 1000 cells : 0.1 sec";
}

bool writeSolverOutput(const QString &folder, int probes)
{
    QByteArray excitation = "% excitation\n";
    QByteArray probe = "% t/s\tEx\tEy\tEz\n";
    // H of the same wave, 20 dB lower against the incident H than E is.
    QByteArray magneticProbe = "% t/s\tHx\tHy\tHz\n";
    for (int i = 0; i < 4000; ++i) {
        const double t = i * 5e-11;
        const double value = std::exp(-std::pow((t - 1e-9) / 2e-10, 2));
        excitation +=
            QByteArray::number(t, 'g', 12) + ' ' + QByteArray::number(value, 'g', 12) + '\n';
        probe += QByteArray::number(t, 'g', 12) + " 0 " + QByteArray::number(0.1 * value, 'g', 12) +
                 " 0\n";
        magneticProbe += QByteArray::number(t, 'g', 12) + ' ' +
                         QByteArray::number(0.01 * value / 376.730313, 'g', 12) + " 0 0\n";
    }
    if (!writeFile(folder + "/" + fullwave::excitationFileName, excitation))
        return false;
    for (int i = 0; i < probes; ++i) {
        if (!writeFile(folder + "/" + fullwave::probeFileName(i), probe) ||
            !writeFile(folder + "/" + fullwave::magneticProbeFileName(i), magneticProbe))
            return false;
    }
    return true;
}

QString runsFile(const QString &folder)
{
    return folder + "/runs";
}

QString pidFile(const QString &folder)
{
    return folder + "/pid";
}

QString stoppedFile(const QString &folder)
{
    return folder + "/stopped";
}

int solverStarts(const QString &folder)
{
    QFile file(runsFile(folder));
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

bool writeFakeSolver(const QString &folder, FakeSolverEnd end, int probes)
{
    const QString output = folder + "/output";
    if (!QDir().mkpath(output) || !writeSolverOutput(output, probes))
        return false;
    const QByteArray script =
        "#!/bin/sh\necho started >> '" + runsFile(folder).toLocal8Bit() + "'\necho $$ > '" +
        pidFile(folder).toLocal8Bit() + "'\n" +
        scriptBody(end, output.toLocal8Bit(), stoppedFile(folder).toLocal8Bit());
    QFile file(folder + "/openEMS");
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}
