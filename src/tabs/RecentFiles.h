#pragma once

#include <QHash>
#include <QStringList>

// The files that were opened or saved in a Transfer panel, kept in the profile's settings as MRUFile1, MRUFile2 and
// so on. Entries are never removed or renumbered, and the list has no length limit.

/// The full paths, up to the first number that is missing, each file once (see RecentFileKey).
QStringList LoadRecentFiles();

/// Stores the path under the first number that is free, unless the list has it already.
void AddRecentFile(const QString& path);

/// What two entries that name the same file share: letter case and the spelling of separators don't count.
QString RecentFileKey(const QString& path);

/// One panel's recent files. Each grows by itself, and every file that is added to it is stored for both.
class CRecentFileList
{
public:
    /// Starts with the stored list.
    CRecentFileList();

    const QStringList& Paths() const { return m_paths; }
    /// The position of the file, or -1.
    int Find(const QString& path) const;
    /// Appends the file here and to the stored list, unless it is there already.
    void Add(const QString& path);

private:
    QStringList m_paths;
    QHash<QString, int> m_positions;
};
