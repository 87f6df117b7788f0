#include "surfacemodelitem.h"

void registerPointTypes()
{
    qRegisterMetaType<QVector<surfaceModelItem>>("QVector<surfaceModelItem>");
}
