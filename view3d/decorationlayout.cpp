#include "decorationlayout.h"

namespace enclosureview
{

DecorationLayout layoutDecorations(const EnclosureDimensions &d)
{
    const bool cylinder = d.sometype == Cylinder;
    // Letters beside the box stand off 10 % of the half width, those below it
    // 30 % of the half height.
    const double belowBox = (-d.bb / 2) * 1.3;
    const double besideBox = d.aa / 2 + (d.aa / 2) * 0.1;

    DecorationLayout layout;
    layout.axesPosition = {-d.aa / 2, -d.bb / 2, (cylinder ? d.cylHeight : d.dd) * 0.8};
    layout.firstLetter = cylinder ? "r" : "a";
    layout.firstLetterPosition = {0, belowBox, d.dd / 2};
    layout.secondLetterShown = !cylinder;
    layout.secondLetterPosition = {-besideBox, 0, d.dd / 2};
    layout.thirdLetter = cylinder ? "h" : "d";
    layout.thirdLetterPosition = {besideBox, belowBox, 0};
    return layout;
}

} // namespace enclosureview
