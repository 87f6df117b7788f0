#include "runprogress.h"

RunProgress::RunProgress(const CalculationRunner &runner, QObject *parent)
    : QObject(parent), m_runner(runner)
{
    connect(&runner, &CalculationRunner::busyChanged, this, &RunProgress::busyChanged);
    connect(&runner, &CalculationRunner::progressChanged, this, &RunProgress::progressChanged);
    connect(&runner, &CalculationRunner::millisecondsChanged, this,
            &RunProgress::millisecondsChanged);
    connect(&runner, &CalculationRunner::iterationsChanged, this, &RunProgress::iterationsChanged);
}
