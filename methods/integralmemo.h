// Memory of one coupling integral for the length of a sweep.
//
// The coupling integrals depend on the geometry, the mode and the grid only,
// never on the frequency or the observation point, so a sweep needs each of
// them once.  The memory keeps the last value with the exact inputs it was
// computed from (compared bit for bit, so that -0, NaN and every last digit
// count) and the number of iterations its computation added, which it adds
// again on every reuse: the counter reports what a direct computation would.
#pragma once

#include "constants.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace shielding
{

template <std::size_t InputCount> class IntegralMemo
{
public:
    using Inputs = std::array<double, InputCount>;

    // The value of integrate(counter) for these inputs, computed at most once
    // per distinct inputs in a row.
    template <typename Integrate>
    double value(IterationCount &iterations, const Inputs &inputs, Integrate integrate)
    {
        if (!m_filled || std::memcmp(inputs.data(), m_inputs.data(), sizeof(Inputs)) != 0) {
            IterationCount cost = 0;
            m_value = integrate(cost);
            m_cost = cost;
            m_inputs = inputs;
            m_filled = true;
        }
        iterations += m_cost;
        return m_value;
    }

private:
    bool m_filled = false;
    Inputs m_inputs{};
    double m_value = 0.0;
    IterationCount m_cost = 0;
};

} // namespace shielding
