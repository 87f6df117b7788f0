#pragma once

#include <QDBusConnection>
#include <QString>

namespace launcherentry
{

// Desktop shells that show progress on a launcher (KDE Plasma, Ubuntu Dock,
// Dash to Dock) listen for this signal on the session bus.
extern const QString interfaceName;
extern const QString objectPath;
extern const QString applicationUri;

// Broadcasts the progress (0..1) and its visibility as an "Update" signal.
// Returns false, and does nothing else, when the bus is not connected.
bool publishProgress(const QDBusConnection &bus, double progress, bool visible);

} // namespace launcherentry
