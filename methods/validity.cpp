#include "validity.h"

#include "constants.h"

#include <algorithm>
#include <cmath>

namespace shielding
{

namespace
{

// Modes of the rectangular box beyond these orders are not searched; a
// sum that keeps more of them is taken as complete.
const int highestOrderSearched = 200;
// The left-out modes must have decayed to a tenth (20 dB) at the
// observation point.
const double decayFactor = 10.0;
// Thickness allowed: a quarter of the aperture's smaller side.
const double thinWallRatio = 0.25;
// Tolerance on sin/cos of the aperture position below which a mode counts as
// not excited: an aperture centred in the wall excites no TE20.
const double noCoupling = 1e-9;

// Roots of J1' (TE1m) and J1 (TM1m), the modes of the round guide whose
// transverse field does not vanish on its axis, in rising order.
struct RoundMode {
    double root;
    int index;
    bool magnetic; // TM
};
const RoundMode roundModes[] = {
    {1.8411837813406593, 1, false},
    {3.8317059702075123, 1, true},
    {5.3314427735250326, 2, false},
};

double rectangularCutoff(double m, double n, double a, double b)
{
    return speedOfLight / 2.0 * std::sqrt((m / a) * (m / a) + (n / b) * (n / b));
}

struct Mode {
    int m = 0;
    int n = 0;
    double cutoff = INFINITY;
};

// The aperture's centre on the wall; arrays are centred as a whole.
void apertureCentre(const ModelAssumptions &model, const MethodParameters &p, double &x, double &y)
{
    x = p.aVal / 2;
    y = p.bVal / 2;
    if (model.aperture == ModelAssumptions::PlacedRectangle) {
        x = p.xVal;
        y = p.yVal;
    } else if (model.aperture == ModelAssumptions::HorizontallyPlacedRectangle) {
        x = p.xVal;
    }
}

// The lowest mode the model leaves out that matters: Ey of TEmn goes as
// sin(m pi x / a) cos(n pi y / b), so the aperture at (x, y) must excite it
// and the observation point on the box's axis (a/2, b/2) must see it (m odd,
// n even).  A mode that is kept, or for a chosen-mode model one whose
// cut-off is not above the chosen mode's, does not count.
Mode firstModeLeftOut(const ModelAssumptions &model, const MethodParameters &p)
{
    Mode first;
    if (model.modes == ModelAssumptions::CircularFundamentalMode) {
        const RoundMode &next = roundModes[1];
        first.m = next.index;
        first.n = next.magnetic ? 1 : 0;
        first.cutoff = speedOfLight * next.root / (2 * pi * p.rVal);
        return first;
    }
    double keptM = 1, keptN = 0;
    if (model.modes != ModelAssumptions::FundamentalMode) {
        keptM = p.mVal;
        keptN = p.nVal;
    }
    if (!(keptM <= highestOrderSearched && keptN <= highestOrderSearched))
        return first;
    const double keptCutoff = rectangularCutoff(keptM, keptN, p.aVal, p.bVal);
    double x = 0, y = 0;
    apertureCentre(model, p, x, y);
    // An aperture placed on a node of a mode leaves it out; a few orders
    // beyond the kept ones always hold the first mode that does count.
    const int lastM = int(keptM) + 6;
    const int lastN = int(keptN) + 6;
    for (int m = 1; m <= lastM; m += 2) {
        if (std::fabs(std::sin(m * pi * x / p.aVal)) < noCoupling)
            continue;
        for (int n = 0; n <= lastN; n += 2) {
            if (std::fabs(std::cos(n * pi * y / p.bVal)) < noCoupling)
                continue;
            const double cutoff = rectangularCutoff(m, n, p.aVal, p.bVal);
            bool kept = false;
            switch (model.modes) {
            case ModelAssumptions::FundamentalMode:
                kept = m == 1 && n == 0;
                break;
            case ModelAssumptions::ChosenMode:
                kept = cutoff <= keptCutoff;
                break;
            case ModelAssumptions::ModeSum:
                kept = m <= keptM && n <= keptN;
                break;
            case ModelAssumptions::CircularFundamentalMode:
                break;
            }
            if (!kept && cutoff < first.cutoff)
                first = {m, n, cutoff};
        }
    }
    return first;
}

// The longest and the shortest side of one aperture.
void apertureSides(const ModelAssumptions &model, const MethodParameters &p, double &longest,
                   double &shortest)
{
    switch (model.aperture) {
    case ModelAssumptions::HoleArray:
        longest = shortest = p.wVal;
        break;
    case ModelAssumptions::RoundHole:
        longest = shortest = 2 * p.apVal;
        break;
    default:
        longest = std::max(p.wVal, p.lVal);
        shortest = std::min(p.wVal, p.lVal);
        break;
    }
}

// Adds the warning when the sweep reaches above `limit` Hz.
void warnAbove(std::vector<ValidityWarning> &warnings, Assumption assumption, double limit,
               const MethodParameters &p, int m = 0, int n = 0)
{
    if (!(limit <= p.fMaxVal))
        return;
    warnings.push_back({assumption, std::max(limit, p.fMinVal), p.fMaxVal, limit, m, n});
}

} // namespace

std::vector<ValidityWarning> validityWarnings(const ModelAssumptions &model,
                                              const MethodParameters &p)
{
    std::vector<ValidityWarning> warnings;
    const Mode leftOut = firstModeLeftOut(model, p);
    warnAbove(warnings, Assumption::ModesKept, leftOut.cutoff, p, leftOut.m, leftOut.n);

    double longest = 0, shortest = 0;
    apertureSides(model, p, longest, shortest);
    warnAbove(warnings, Assumption::ApertureShorterThanWavelength, speedOfLight / longest, p);

    const double thickest = thinWallRatio * shortest;
    if (model.thinWall && p.tVal > thickest)
        warnings.push_back({Assumption::ThinWall, p.fMinVal, p.fMaxVal, thickest});

    // Below its cut-off fc a mode decays as exp(-gamma z), gamma at most
    // 2 pi fc / c; it has fallen by decayFactor at ln(decayFactor) / gamma.
    if (std::isfinite(leftOut.cutoff)) {
        const double nearest = std::log(decayFactor) * speedOfLight / (2 * pi * leftOut.cutoff);
        if (p.pVal < nearest)
            warnings.push_back({Assumption::ObservationAwayFromAperture, p.fMinVal, p.fMaxVal,
                                nearest, leftOut.m, leftOut.n});
    }

    if (model.smallPitch) {
        const double pitch = std::max(p.dhVal, p.dvVal);
        warnAbove(warnings, Assumption::PitchBelowHalfWavelength, speedOfLight / (2 * pitch), p);
    }
    return warnings;
}

} // namespace shielding
