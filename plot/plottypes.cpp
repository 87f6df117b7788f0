#include "plottypes.h"

#include "customplotitem.h"
#include "hzformatter.h"

#include <QtQml>

void registerPlotTypes()
{
    qmlRegisterType<HZformatter>("HZformatter", 1, 0, "HZformatter");
    qmlRegisterType<CustomPlotItem>("CustomPlot", 1, 0, "CustomPlotItem");
}
