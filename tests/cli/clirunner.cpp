#include "clirunner.h"

#include <QProcess>

CommandRun runCommand(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CALYXON_CLI), arguments);
    CommandRun run;
    // No time limit of our own: ctest's timeout guards against a hang.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    return run;
}
