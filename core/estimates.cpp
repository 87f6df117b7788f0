#include "estimates.h"

#include <methodcatalogue.h>

#include <algorithm>
#include <cmath>

namespace
{

const shielding::MethodInfo &costOf(int m)
{
    if (const shielding::MethodInfo *method = shielding::findMethod(m))
        return *method;
    const auto &catalogue = shielding::methodCatalogue();
    return *std::max_element(catalogue.begin(), catalogue.end(),
                             [](const shielding::MethodInfo &a, const shielding::MethodInfo &b) {
                                 return a.pointCost < b.pointCost;
                             });
}

} // namespace

double estimatedSeconds(double p, double n, int m)
{
    const shielding::MethodInfo &c = costOf(m);
    return ((c.pointCost * p) * n) / c.timeDivisor;
}

double estimatedComplexity(double p, double n, int m)
{
    const shielding::MethodInfo &c = costOf(m);
    return ((c.pointCost * p) * n) / (c.timeDivisor * 10);
}

double estimatedMegabytes(double p, double n)
{
    const double cells = ((100 / p) * n) * 3;
    return std::floor((((cells * 8) / 1024) / 1024) + (cells / 1024) + 50 + 0.5);
}

bool isHeavy(double complexity)
{
    return complexity > 0.7;
}
