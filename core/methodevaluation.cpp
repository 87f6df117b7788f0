#include "methodevaluation.h"

#include <dispatch.h>

namespace
{

// Dispatch type 2k is method k in its plain form, 2k + 1 at a given point.
int plainType(int method)
{
    return 2 * method;
}

int pointType(int method)
{
    return 2 * method + 1;
}

} // namespace

MethodEvaluation::MethodEvaluation(const SweepRequest &request,
                                   const shielding::LoopControl &control)
    : m_params(request.params)
{
    m_workspace.control = control;
    shielding::evaluateMethod(plainType(m_params.funcVal), 0.0, 0.0, m_params, m_iterations,
                              m_workspace);
}

shielding::PointShielding MethodEvaluation::at(double f, double x)
{
    return shielding::evaluateShielding(pointType(m_params.funcVal), f, x, m_params, m_iterations,
                                        m_workspace);
}
