#include "clirunner.h"

#include <QElapsedTimer>
#include <QProcess>

#include <memory>
#include <vector>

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

bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

namespace
{

std::unique_ptr<QProcess> startBounded(const QStringList &arguments, const RunBounds &bounds,
                                       const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    if (bounds.addressSpaceBytes > 0)
        process->start(QStringLiteral("prlimit"),
                       QStringList{QStringLiteral("--as=%1").arg(bounds.addressSpaceBytes),
                                   QStringLiteral("--"), QStringLiteral(CALYXON_CLI)} +
                           arguments);
    else
        process->start(QStringLiteral(CALYXON_CLI), arguments);
    return process;
}

CommandRun outcomeOf(QProcess &process, bool overdue)
{
    CommandRun run;
    if (overdue) {
        process.kill();
        process.waitForFinished();
        run.standardError = "no end within the time bound";
    } else if (process.exitStatus() != QProcess::NormalExit) {
        run.standardError = "crashed: " + process.readAllStandardError();
    } else {
        run.exitCode = process.exitCode();
        run.standardOutput = process.readAllStandardOutput();
        run.standardError = process.readAllStandardError();
    }
    return run;
}

} // namespace

QVector<CommandRun> runCommandsBounded(const QVector<QStringList> &argumentLists,
                                       const RunBounds &bounds,
                                       const QProcessEnvironment &environment)
{
    const int atOnce = 4;
    const qint64 milliseconds = qint64(bounds.seconds) * 1000;
    QVector<CommandRun> runs(argumentLists.size());
    struct Running {
        int index;
        std::unique_ptr<QProcess> process;
        QElapsedTimer clock;
    };
    std::vector<Running> running;
    int next = 0;
    while (next < argumentLists.size() || !running.empty()) {
        while (next < argumentLists.size() && int(running.size()) < atOnce) {
            running.push_back(
                {next, startBounded(argumentLists[next], bounds, environment), QElapsedTimer()});
            running.back().clock.start();
            ++next;
        }
        running.front().process->waitForFinished(20);
        for (auto it = running.begin(); it != running.end();) {
            const bool overdue = it->clock.elapsed() > milliseconds;
            if (it->process->state() == QProcess::NotRunning || overdue) {
                runs[it->index] = outcomeOf(*it->process, overdue);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    return runs;
}
