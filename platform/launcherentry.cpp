#include "launcherentry.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace launcherentry
{

const QString interfaceName = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString objectPath = QStringLiteral("/com/canonical/unity/launcherentry/calyxon");
const QString applicationUri = QStringLiteral("application://calyxon.desktop");

bool publishProgress(const QDBusConnection &bus, double progress, bool visible)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage update =
        QDBusMessage::createSignal(objectPath, interfaceName, QStringLiteral("Update"));
    const QVariantMap properties{{QStringLiteral("progress"), progress},
                                 {QStringLiteral("progress-visible"), visible}};
    update << applicationUri << properties;
    return bus.send(update);
}

} // namespace launcherentry
