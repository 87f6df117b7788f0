#include "methodcatalogue.h"

namespace shielding
{

const std::array<MethodInfo, methodCount> &methodCatalogue()
{
    using M = ModelAssumptions;
    static const std::array<MethodInfo, methodCount> catalogue = {{
        {Robinson,
         "robinson",
         "Robinson et al.",
         SingleAperture,
         8.5e-7,
         "The calcSomeRob took",
         {M::FundamentalMode, M::CentredRectangle, true, false}},
        {Shi,
         "shi",
         "Shi et al.",
         SingleAperture,
         1.0e-6,
         "The calcsomeYongshi took ",
         {M::ChosenMode, M::PlacedRectangle, true, false}},
        {Poad,
         "poad",
         "Po'ad et al.",
         SingleAperture,
         1.1e-6,
         "The calcsomePoad took ",
         {M::ChosenMode, M::HorizontallyPlacedRectangle, true, false}},
        {Vessik,
         "vessik",
         "Vessik",
         SingleAperture,
         1.1e-6,
         "The calcsome VESSIK took ",
         {M::FundamentalMode, M::PlacedRectangle, true, false}},
        {NieWaveguide,
         "nie-waveguide",
         "Nie et al. (waveguide diagrams)",
         SingleAperture,
         9.7e-7,
         "The calcsomeNie took ",
         {M::FundamentalMode, M::PlacedRectangle, true, false}},
        {Ren,
         "ren",
         "Ren et al.",
         ApertureArray,
         2.1e-6,
         "The calcsomeRen took ",
         {M::ModeSum, M::RectangleArray, true, false}},
        {Dehkhoda,
         "dehkhoda",
         "Dehkhoda et al.",
         ApertureArray,
         2.0e-6,
         "The calcsomeDehkoda took ",
         {M::ModeSum, M::HoleArray, true, true}},
        {NieArray,
         "nie-array",
         "Nie et al.",
         ApertureArray,
         2.0e-6,
         nullptr,
         {M::ModeSum, M::HoleArray, false, true}},
        {Wamg,
         "wamg",
         "Wamg et al.",
         Cylinder,
         7.9e-7,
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
