// The controller's benchmarks run with an application object, as the
// window's controller does, and without its log lines (the worker's sweep
// durations, the load's steps), which would mix with the table.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

static void dropDebugLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(dropDebugLines);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
