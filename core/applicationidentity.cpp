#include "applicationidentity.h"

#include "productversion.h"

#include <QCoreApplication>

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("calyxon"));
    QCoreApplication::setApplicationVersion(QLatin1String(productVersion));
}
