#pragma once

#include <QHash>
#include <QString>

class QFileInfo;

// Stored paths may come from a system that separates with '\', so both separators are read and '/' is written.

/// The path with every '\' turned into '/'.
QString WithForwardSlashes(QString path);

/// What follows the last separator; the whole path when it has none.
QString FileNameOf(const QString& path);

/// What precedes the last separator; empty when the path has none.
QString FolderOf(const QString& path);

/// Whether two paths name the same file, however they are spelled. Empty paths name no file.
bool qvutPathIsSame(const QString& first, const QString& second);

/// Finds a path among many as qvutPathIsSame compares them, looking at the file system once for each path, where
/// comparing pair by pair would look once for every pair.
class CPathIndex
{
public:
    /// An empty path names no file. When two paths name the same file, the smaller number is found.
    void Add(const QString& path, int number);
    /// The number of a path that names the same file, or -1. An absolute path spelled as one that was added as an
    /// existing file is taken for the file that it named then, without asking the file system again.
    int Find(const QString& path) const;

private:
    /// What the file system calls an existing file: the canonical path of its folder, resolved once for all files
    /// in it, with the file's name, unless that is a link.
    QString Resolve(const QFileInfo& file);

    /// Paths that exist, by their canonical spelling.
    QHash<QString, int> m_existing;
    /// By the full path in one letter case: the paths that don't exist, and all of them.
    QHash<QString, int> m_missing;
    QHash<QString, int> m_all;
    /// The canonical spelling of each absolute path, as it was added, that named an existing file.
    QHash<QString, QString> m_resolved;
    /// The canonical spelling of each folder of an added file, by its path as the file's path spells it.
    QHash<QString, QString> m_folders;
};

/// How many paths the file system has resolved for qvutPathIsSame and CPathIndex. Work that grows with the square
/// of the number of files shows here long before it shows in a test's time.
qint64 qvutResolvedPathCount();

bool qvutPathIsAbsolute(const QString& path);

/// The application folder: the executable, the module, the resource libraries and the installed files.
QString qvutGetZelkAppDir();

/// Looks for the file `name` in `folder`; when it is there, `found` takes its full path.
bool qvutFindOnPath(QString& found, const QString& folder, const QString& name);
