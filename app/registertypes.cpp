#include "registertypes.h"

#include "surfacemodel.h"
#include "surfacemodelitem.h"
#include "surfacemodellist.h"

#include <QtQml>

void registerInterfaceTypes()
{
    qRegisterMetaType<QVector<surfaceModelItem>>("QVector<surfaceModelItem>");
    qmlRegisterType<SurfaceModel>("SfModel", 1, 0, "SurfaceModel");
    qmlRegisterUncreatableType<surfaceModelList>("SfModel", 1, 0, "surfaceModelList",
                                                 QStringLiteral("Coudlnt be created"));
}
