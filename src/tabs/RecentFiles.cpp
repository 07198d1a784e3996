#include "tabs/RecentFiles.h"

#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "services/Profile.h"
#include "services/System.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

QString RecentFilesKey()
{
    return GetProfileKey("Dialogs/CustomizeDialog/MRUFiles");
}

QString ValueName(qsizetype number)
{
    return "MRUFile" + QString::number(number);
}

/// The stored entries as they are, from 1 up to the first number that is missing. The settings are read once, for a
/// look-up of each value would list the whole key again.
QStringList ReadEntries()
{
    QHash<QString, QString> byName;
    for (auto& [name, value] : CNySystem::instance().GetSettingsStore().GetValues(RecentFilesKey())) {
        // As a look-up of one name, the first spelling wins.
        if (const QString folded = name.toCaseFolded(); !byName.contains(folded))
            byName.insert(folded, std::move(value));
    }
    QStringList entries;
    for (auto found = byName.constFind(ValueName(1).toCaseFolded()); found != byName.cend();
         found = byName.constFind(ValueName(entries.size() + 1).toCaseFolded()))
        entries << *found;
    return entries;
}

} // namespace

QStringList LoadRecentFiles()
{
    QStringList paths;
    QSet<QString> listed;
    for (const QString& entry : ReadEntries()) {
        // An older version stored a file again each time it was saved under its name.
        if (const QString key = RecentFileKey(entry); !listed.contains(key)) {
            listed.insert(key);
            paths << entry;
        }
    }
    return paths;
}

void AddRecentFile(const QString& path)
{
    const QStringList entries = ReadEntries();
    const QString key = RecentFileKey(path);
    if (std::ranges::none_of(entries, [&](const QString& entry) { return RecentFileKey(entry) == key; }))
        CNySystem::instance().GetSettingsStore().SetValue(RecentFilesKey(), ValueName(entries.size() + 1), path);
}

QString RecentFileKey(const QString& path)
{
    QString key = WithForwardSlashes(path).toCaseFolded();
    // Most paths are clean already, and making sure of that costs more than the rest.
    if (key.contains(QLatin1String("//")) || key.contains(QLatin1String("/.")) || key.endsWith(u'/'))
        key = QDir::cleanPath(key);
    return key;
}

CRecentFileList::CRecentFileList() : m_paths(LoadRecentFiles())
{
    for (int i = 0; i < m_paths.size(); ++i)
        m_positions.insert(RecentFileKey(m_paths[i]), i);
}

int CRecentFileList::Find(const QString& path) const
{
    return path.isEmpty() ? -1 : m_positions.value(RecentFileKey(path), -1);
}

void CRecentFileList::Add(const QString& path)
{
    if (Find(path) >= 0)
        return;
    m_positions.insert(RecentFileKey(path), static_cast<int>(m_paths.size()));
    m_paths << path;
    AddRecentFile(path);
}
