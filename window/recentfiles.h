#pragma once

#include <QString>
#include <QStringList>

// The files last opened or saved, newest first, at most `capacity`, kept
// between sessions in a small settings file of the user's configuration
// folder.
class RecentFiles
{
public:
    // `group` names the list in the settings file, e.g. "parameterFiles".
    explicit RecentFiles(const QString &group, int capacity = 5);

    QStringList files() const { return m_files; }
    // Puts the file first, once.
    void add(const QString &path);
    void remove(const QString &path);

private:
    void store() const;

    QString m_group;
    int m_capacity;
    QStringList m_files;
};
