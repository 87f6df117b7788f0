#include "plottypes.h"

#include "customplotitem.h"
#include "hzformatter.h"

#include <QtQml>

void registerPlotTypes()
{
    qmlRegisterType<HZformatter>("HZformatter", 1, 0, "HZformatter");
    qmlRegisterType<RoundTicksFormatter>("HZformatter", 1, 0, "RoundTicksFormatter");
    qmlRegisterType<CustomPlotItem>("CustomPlot", 1, 0, "CustomPlotItem");
    qmlRegisterUncreatableType<CurveListModel>(
        "CustomPlot", 1, 0, "CurveListModel",
        QStringLiteral("the chart's curves come from the window's owners"));
}
