#pragma once

#include "loopcontrol.h"
#include "poadcoupling.h"
#include "shicoupling.h"

namespace shielding
{

// Per-sweep scratch space of the methods: pieces of a method that depend
// only on the geometry (not on the frequency or the observation point) are
// kept here so that a sweep computes them once.  A fresh workspace belongs
// to each sweep.
struct MethodWorkspace {
    ShiCouplingMemo shiCoupling;
    PoadCouplingMemo poadCoupling;
    // Stop request and progress for the long loops of one evaluation.
    LoopControl control;
};

} // namespace shielding
