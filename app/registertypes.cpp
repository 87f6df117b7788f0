#include "registertypes.h"

#include "enclosureviewtypes.h"
#include "platformtypes.h"
#include "plottypes.h"
#include "surfacemodel.h"
#include "surfacemodelitem.h"
#include "surfacemodellist.h"

#include <QtQml>

void registerInterfaceTypes()
{
    registerPlotTypes();
    registerPointTypes();
    qmlRegisterType<SurfaceModel>("SfModel", 1, 0, "SurfaceModel");
    // QML type names must begin with a capital letter; the controller's
    // class name does not, so its (uncreatable) QML name is capitalised.
    qmlRegisterUncreatableType<surfaceModelList>("SfModel", 1, 0, "SurfaceModelList",
                                                 QStringLiteral("Coudlnt be created"));
    registerEnclosureViewTypes();
    registerPlatformTypes();
}
