#include "enclosureviewtypes.h"

#include "axesmesh.h"
#include "enclosuremesh.h"
#include "scenestill.h"
#include "turnzoomcontrol.h"

#include <QtQml>

void registerEnclosureViewTypes()
{
    const char *uri = "EnclosureView";
    qmlRegisterType<EnclosureMesh>(uri, 1, 0, "EnclosureMesh");
    qmlRegisterType<AxesMesh>(uri, 1, 0, "AxesMesh");
    qmlRegisterType<TurnZoomControl>(uri, 1, 0, "TurnZoomControl");
    qmlRegisterType<SceneStill>(uri, 1, 0, "SceneStill");
    SceneStill::stopHiddenScenes();
}
