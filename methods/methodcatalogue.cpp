#include "methodcatalogue.h"

namespace shielding
{

const std::array<MethodInfo, methodCount> &methodCatalogue()
{
    // Shi integrates over the aperture in two dimensions and dwarfs the
    // others in the estimates.
    using M = ModelAssumptions;
    static const std::array<MethodInfo, methodCount> catalogue = {{
        {Robinson,
         "robinson",
         "Robinson et al.",
         SingleAperture,
         1,
         1000000,
         "The calcSomeRob took",
         {M::FundamentalMode, M::CentredRectangle, true, false}},
        {Shi,
         "shi",
         "Shi et al.",
         SingleAperture,
         1000,
         2000000,
         "The calcsomeYongshi took ",
         {M::ChosenMode, M::PlacedRectangle, true, false}},
        {Poad,
         "poad",
         "Po'ad et al.",
         SingleAperture,
         2,
         1000000,
         "The calcsomePoad took ",
         {M::ChosenMode, M::HorizontallyPlacedRectangle, true, false}},
        {Vessik,
         "vessik",
         "Vessik",
         SingleAperture,
         3,
         1000000,
         "The calcsome VESSIK took ",
         {M::FundamentalMode, M::PlacedRectangle, true, false}},
        {NieWaveguide,
         "nie-waveguide",
         "Nie et al. (waveguide diagrams)",
         SingleAperture,
         3,
         1000000,
         "The calcsomeNie took ",
         {M::FundamentalMode, M::PlacedRectangle, true, false}},
        {Ren,
         "ren",
         "Ren et al.",
         ApertureArray,
         1,
         1000000,
         "The calcsomeRen took ",
         {M::ModeSum, M::RectangleArray, true, false}},
        {Dehkhoda,
         "dehkhoda",
         "Dehkhoda et al.",
         ApertureArray,
         3,
         1000000,
         "The calcsomeDehkoda took ",
         {M::ModeSum, M::HoleArray, true, true}},
        {NieArray,
         "nie-array",
         "Nie et al.",
         ApertureArray,
         10,
         1000000,
         nullptr,
         {M::ModeSum, M::HoleArray, false, true}},
        {Wamg,
         "wamg",
         "Wamg et al.",
         Cylinder,
         14,
         1000000,
         nullptr,
         {M::CircularFundamentalMode, M::RoundHole, true, false}},
    }};
    return catalogue;
}

const MethodInfo *findMethod(int index)
{
    if (index < 0 || index >= methodCount)
        return nullptr;
    return &methodCatalogue()[index];
}

} // namespace shielding
