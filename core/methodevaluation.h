#pragma once

#include "sweeprequest.h"

#include <constants.h>
#include <loopcontrol.h>
#include <pointshielding.h>
#include <workspace.h>

// The request's method at any frequency and observation point, evaluated
// as its sweep evaluates its grid: one workspace for all points (the
// pieces that depend on the geometry alone computed once), and the plain
// evaluation first, which adds to the iteration count only.  The same
// point gives the same bits in a sweep and here.
class MethodEvaluation
{
public:
    // `control` lets the long loops of one evaluation see a stop request
    // and tell how far they are.
    explicit MethodEvaluation(const SweepRequest &request,
                              const shielding::LoopControl &control = {});

    // Electric and magnetic SE (dB) at frequency f (Hz) and distance x (m)
    // from the aperture wall; not-a-number where the method has none.
    shielding::PointShielding at(double f, double x);

    // The count the method defines, of the plain evaluation and all points.
    shielding::IterationCount iterations() const { return m_iterations; }

private:
    shielding::MethodParameters m_params;
    shielding::MethodWorkspace m_workspace;
    shielding::IterationCount m_iterations = 0;
};
