#include "platformtypes.h"

#include "taskbarprogress.h"

#include <QtQml>

void registerPlatformTypes()
{
    qmlRegisterType<TaskbarProgress>("TaskbarProgress", 1, 0, "TaskbarProgress");
}
