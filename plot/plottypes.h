#pragma once

// Makes HZformatter ("HZformatter" 1.0) and CustomPlotItem ("CustomPlot" 1.0)
// creatable from QML documents.
void registerPlotTypes();
