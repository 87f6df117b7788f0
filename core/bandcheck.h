#pragma once

#include "parametertable.h"
#include "sweeprequest.h"

#include <QVector>
#include <workspace.h>

// What one value of a parameter gives over a band.
struct BandLook {
    bool meets = false;
    double lowestSE = qQNaN();    // dB
    double atFrequency = qQNaN(); // Hz
};

// Whether values of one parameter keep the SE at the observation point pVal
// at or above a requirement at every frequency of a band, not only at the
// band's grid: where every grid frequency meets it, each local minimum of the
// grid (both ends included) is refined by a golden-section search between
// its neighbours down to refinementTolerance, so that a resonance between
// two grid frequencies is found.  Not-a-number SE fails.
class BandCheck
{
public:
    // The golden-section search ends when its bracket is this narrow (Hz).
    static constexpr double refinementTolerance = 1.0;

    BandCheck(const SweepRequest &request, const ParameterRow &row, const QVector<double> &grid,
              double required);

    // Whether the value meets the requirement over the band.  The
    // frequencies that failed before are tried first, so that a failing
    // value usually costs one evaluation; `whole` goes on after a failure
    // to find the lowest SE of the band.
    BandLook look(double value, bool whole = false);

    // Whether the value fails at a frequency that failed before or at one
    // of about 64 grid frequencies spread over the band, both ends
    // included: true is certain, false only likely.
    bool failsOnSome(double value);

    long evaluations() const { return m_evaluations; }

private:
    double seAt(const SweepRequest &one, double f);
    // The lowest SE between lower and upper (Hz) near a grid minimum.
    void refine(const SweepRequest &one, double lower, double upper, BandLook &result);
    // Notes an SE and whether it fails; false when it fails.
    bool take(double f, double se, BandLook &result);
    void rememberFailure(double f);

    const SweepRequest &m_request;
    const ParameterRow &m_row;
    const QVector<double> &m_grid;
    double m_required;
    QVector<double> m_failedBefore; // most recent first, a few
    QVector<double> m_se;           // at the grid, for the value looked at
    long m_evaluations = 0;
    shielding::IterationCount m_iterations = 0;
    shielding::MethodWorkspace m_workspace;
};
