#include "bandcheck.h"

#include "parametersweep.h"
#include "parametervariation.h"

#include <algorithm>
#include <cmath>

namespace
{

// The failing frequencies kept to try first.
const int failuresKept = 8;
// 1 / golden ratio.
const double goldenShare = 0.5 * (std::sqrt(5.0) - 1.0);

} // namespace

BandCheck::BandCheck(const SweepRequest &request, const ParameterRow &row,
                     const QVector<double> &grid, double required)
    : m_request(request), m_row(row), m_grid(grid), m_required(required)
{
}

double BandCheck::seAt(const SweepRequest &one, double f)
{
    ++m_evaluations;
    return ::seAt(one, f, one.params.pVal, m_iterations, m_workspace);
}

void BandCheck::rememberFailure(double f)
{
    m_failedBefore.removeAll(f);
    m_failedBefore.prepend(f);
    if (m_failedBefore.size() > failuresKept)
        m_failedBefore.removeLast();
}

bool BandCheck::take(double f, double se, BandLook &result)
{
    if (std::isnan(result.lowestSE) || !(se >= result.lowestSE)) {
        result.lowestSE = se;
        result.atFrequency = f;
    }
    if (se >= m_required)
        return true;
    result.meets = false;
    rememberFailure(f);
    return false;
}

void BandCheck::refine(const SweepRequest &one, double lower, double upper, BandLook &result)
{
    double inner = upper - goldenShare * (upper - lower);
    double outer = lower + goldenShare * (upper - lower);
    double innerSE = seAt(one, inner);
    double outerSE = seAt(one, outer);
    for (int step = 0; step < 200 && upper - lower > refinementTolerance; ++step) {
        if (!(innerSE >= m_required) || !(outerSE >= m_required))
            break;
        if (innerSE <= outerSE) {
            upper = outer;
            outer = inner;
            outerSE = innerSE;
            inner = upper - goldenShare * (upper - lower);
            innerSE = seAt(one, inner);
        } else {
            lower = inner;
            inner = outer;
            innerSE = outerSE;
            outer = lower + goldenShare * (upper - lower);
            outerSE = seAt(one, outer);
        }
    }
    take(inner, innerSE, result);
    take(outer, outerSE, result);
}

BandLook BandCheck::look(double value, bool whole)
{
    const SweepRequest one = withValue(m_request, m_row, value);
    BandLook result;
    result.meets = true;
    // Failures seen before first: they are usually where this value fails.
    for (double f : QVector<double>(m_failedBefore))
        if (!take(f, seAt(one, f), result) && !whole)
            return result;
    const int count = m_grid.size();
    m_se.resize(count);
    for (int i = 0; i < count; ++i) {
        m_se[i] = seAt(one, m_grid[i]);
        if (!take(m_grid[i], m_se[i], result) && !whole)
            return result;
    }
    // Between the grid frequencies: every local minimum of the grid, where a
    // resonance narrower than the grid's step may dip below the requirement.
    for (int i = 0; i < count && (result.meets || whole); ++i) {
        const bool belowLeft = i == 0 || m_se[i] < m_se[i - 1];
        const bool belowRight = i == count - 1 || m_se[i] <= m_se[i + 1];
        if (count > 1 && belowLeft && belowRight && !std::isnan(m_se[i]))
            refine(one, m_grid[std::max(i - 1, 0)], m_grid[std::min(i + 1, count - 1)], result);
    }
    return result;
}

bool BandCheck::failsOnSome(double value)
{
    const SweepRequest one = withValue(m_request, m_row, value);
    const int count = m_grid.size();
    const int stride = std::max(1, count / 64);
    QVector<double> frequencies = m_failedBefore;
    for (int index = 0; index < count - 1; index += stride)
        frequencies.append(m_grid[index]);
    frequencies.append(m_grid.last());
    for (double f : qAsConst(frequencies)) {
        if (!(seAt(one, f) >= m_required)) {
            rememberFailure(f);
            return true;
        }
    }
    return false;
}
