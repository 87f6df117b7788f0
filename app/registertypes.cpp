#include "registertypes.h"

#include "enclosureviewtypes.h"
#include "navigation.h"
#include "platformtypes.h"
#include "plottypes.h"
#include "surfacemodel.h"
#include "surfacepoint.h"
#include "sweepcontroller.h"

#include <QtQml>

void registerInterfaceTypes()
{
    registerPlotTypes();
    registerPointTypes();
    qmlRegisterType<SurfaceModel>("SfModel", 1, 0, "SurfaceModel");
    qmlRegisterType<Navigation>("SfModel", 1, 0, "Navigation");
    // The interface knows the controller by its older name.
    qmlRegisterUncreatableType<SweepController>("SfModel", 1, 0, "SurfaceModelList",
                                                QStringLiteral("Coudlnt be created"));
    qmlRegisterUncreatableType<ShownResults>("SfModel", 1, 0, "ShownResults",
                                             QStringLiteral("Held by the controller"));
    qmlRegisterUncreatableType<ParameterSet>("SfModel", 1, 0, "ParameterSet",
                                             QStringLiteral("Held by the controller"));
    qmlRegisterUncreatableType<Parameter>("SfModel", 1, 0, "Parameter",
                                          QStringLiteral("Held by the parameter set"));
    qmlRegisterUncreatableType<RunProgress>("SfModel", 1, 0, "RunProgress",
                                            QStringLiteral("Held by the controller"));
    qmlRegisterUncreatableType<ReferenceCurves>("SfModel", 1, 0, "ReferenceCurves",
                                                QStringLiteral("Held by the controller"));
    qmlRegisterUncreatableType<SecondAxis>("SfModel", 1, 0, "SecondAxis",
                                           QStringLiteral("Held by the controller"));
    qmlRegisterUncreatableType<RangeField>("SfModel", 1, 0, "RangeField",
                                           QStringLiteral("Held by the second axis"));
    qmlRegisterUncreatableType<DesignPanel>("SfModel", 1, 0, "DesignPanel",
                                            QStringLiteral("Held by the controller"));
    registerEnclosureViewTypes();
    registerPlatformTypes();
}
