#include "curvecolours.h"

#include <QSet>
#include <algorithm>
#include <numeric>

namespace
{

const QColor palette[] = {
    QColor(255, 0, 0),   QColor(0, 90, 200),   QColor(0, 150, 60),
    QColor(230, 130, 0), QColor(140, 40, 170), QColor(0, 160, 170),
    QColor(120, 80, 30), QColor(230, 60, 150), QColor(90, 90, 90),
};
const int paletteSize = int(sizeof palette / sizeof palette[0]);

} // namespace

QColor setColour(int index)
{
    if (index < paletteSize)
        return palette[std::max(index, 0)];
    // The golden angle keeps hues made up one after another far apart.
    const int beyond = index - paletteSize;
    return QColor::fromHsv((beyond * 137 + 20) % 360, 255, beyond % 2 ? 150 : 200);
}

QVector<QColor> distinctColours(const QVector<ColourClaim> &claims)
{
    QVector<int> order(claims.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const ColourClaim &x = claims[a];
        const ColourClaim &y = claims[b];
        return x.priority != y.priority ? x.priority < y.priority : x.number < y.number;
    });
    QVector<QColor> colours(claims.size());
    QSet<QRgb> taken;
    for (int i : order) {
        int index = claims[i].ownColour + claims[i].number;
        while (taken.contains(setColour(index).rgb()))
            ++index;
        colours[i] = setColour(index);
        taken.insert(colours[i].rgb());
    }
    return colours;
}
