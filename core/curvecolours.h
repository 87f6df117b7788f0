#pragma once

#include <QColor>
#include <QVector>

// Which curve of the chart a colour is for: its kind's claim on a colour
// and its number among the curves of that kind.
struct ColourClaim {
    int ownColour = 0; // the index in the set of colours the kind prefers
    int priority = 0;  // lower claims first
    int number = 0;    // the n-th curve of its kind, from 0
};

// The i-th colour of the set curves are drawn in: nine that read apart on
// white, then ones made up by hue.
QColor setColour(int index);

// One colour per claim, in the claims' order, no two alike: claims are met
// by priority, then number; each takes the colour its kind prefers moved on
// by its number, or, when an earlier claim holds that one, the next free
// colour of the set.
QVector<QColor> distinctColours(const QVector<ColourClaim> &claims);
