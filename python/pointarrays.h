#pragma once

#include <sweeprequest.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

// The request's method at every pair of the frequency and position arrays
// broadcast against each other by numpy's rules; the field's SE (dB) in an
// array of their broadcast shape, not-a-number where the method has none.
// Frequencies and positions the rules would refuse as fMinVal or pVal are
// refused.  The computation runs without the interpreter lock.
pybind11::array_t<double> shieldingArray(const SweepRequest &request,
                                         const pybind11::object &frequency,
                                         const pybind11::object &position, bool magnetic);

// The field's name, "electric" or "magnetic" (any letter case): true for the
// magnetic one.
bool isMagneticField(const std::string &field);
