#include "recentfiles.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace
{

QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("recent-files.ini"));
}

// The list holds each file once, by its absolute path.
QString listed(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

RecentFiles::RecentFiles(const QString &group, int capacity) : m_group(group), m_capacity(capacity)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    m_files = settings.value(m_group).toStringList().mid(0, m_capacity);
}

void RecentFiles::add(const QString &path)
{
    const QString file = listed(path);
    m_files.removeAll(file);
    m_files.prepend(file);
    m_files = m_files.mid(0, m_capacity);
    store();
}

void RecentFiles::remove(const QString &path)
{
    if (m_files.removeAll(listed(path)) > 0)
        store();
}

void RecentFiles::store() const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(m_group, m_files);
}
