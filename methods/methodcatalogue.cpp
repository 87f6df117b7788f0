#include "methodcatalogue.h"

namespace shielding
{

const std::array<MethodInfo, methodCount> &methodCatalogue()
{
    // Shi integrates over the aperture in two dimensions and dwarfs the
    // others in the estimates.
    static const std::array<MethodInfo, methodCount> catalogue = {{
        {Robinson, "robinson", "Robinson et al.", SingleAperture, 1, 1000000,
         "The calcSomeRob took"},
        {Shi, "shi", "Shi et al.", SingleAperture, 1000, 2000000, "The calcsomeYongshi took "},
        {Poad, "poad", "Po'ad et al.", SingleAperture, 2, 1000000, "The calcsomePoad took "},
        {Vessik, "vessik", "Vessik", SingleAperture, 3, 1000000, "The calcsome VESSIK took "},
        {NieWaveguide, "nie-waveguide", "Nie et al. (waveguide diagrams)", SingleAperture, 3,
         1000000, "The calcsomeNie took "},
        {Ren, "ren", "Ren et al.", ApertureArray, 1, 1000000, "The calcsomeRen took "},
        {Dehkhoda, "dehkhoda", "Dehkhoda et al.", ApertureArray, 3, 1000000,
         "The calcsomeDehkoda took "},
        {NieArray, "nie-array", "Nie et al.", ApertureArray, 10, 1000000, nullptr},
        {Wamg, "wamg", "Wamg et al.", Cylinder, 14, 1000000, nullptr},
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
