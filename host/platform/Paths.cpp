#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>

namespace {

qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

QString FullPath(const QFileInfo& file)
{
    return QDir::cleanPath(file.absoluteFilePath());
}

std::atomic<qint64> g_resolvedPaths = 0;

/// What the file system calls the file, links and all.
QString CanonicalPath(const QFileInfo& file)
{
    ++g_resolvedPaths;
    return file.canonicalFilePath();
}

QString FoldedFullPath(const QFileInfo& file)
{
    return FullPath(file).toCaseFolded();
}

void KeepSmaller(QHash<QString, int>& numbers, const QString& key, int number)
{
    if (const auto found = numbers.constFind(key); found == numbers.cend() || *found > number)
        numbers.insert(key, number);
}

int Smaller(int first, int second)
{
    return first < 0 ? second : second < 0 ? first : std::min(first, second);
}

} // namespace

QString WithForwardSlashes(QString path)
{
    return path.replace(u'\\', u'/');
}

QString FileNameOf(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString FolderOf(const QString& path)
{
    const qsizetype separator = LastSeparator(path);
    return separator == 0 ? QStringLiteral("/") : path.left(std::max<qsizetype>(separator, 0));
}

bool qvutPathIsSame(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QFileInfo a(WithForwardSlashes(first));
    const QFileInfo b(WithForwardSlashes(second));
    // Two files that both exist may differ in nothing but letter case, so only the file system can tell.
    if (a.exists() && b.exists())
        return CanonicalPath(a) == CanonicalPath(b);
    return FullPath(a).compare(FullPath(b), Qt::CaseInsensitive) == 0;
}

void CPathIndex::Add(const QString& path, int number)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(WithForwardSlashes(path));
    const QString folded = FoldedFullPath(file);
    KeepSmaller(m_all, folded, number);
    if (!file.exists()) {
        KeepSmaller(m_missing, folded, number);
        return;
    }
    const QString canonical = Resolve(file);
    KeepSmaller(m_existing, canonical, number);
    // The files are mostly found under the paths they were added with, and resolving a path asks the file system
    // once for each of its folders.
    if (file.isAbsolute())
        m_resolved.insert(file.filePath(), canonical);
}

/// The file system resolves a path one folder at a time, each by a look-up of all that precedes it; the files of an
/// index mostly share a few folders.
QString CPathIndex::Resolve(const QFileInfo& file)
{
    const QString name = file.fileName();
    if (!file.isAbsolute() || name.isEmpty() || name == u"." || name == u".." || file.isSymLink())
        return CanonicalPath(file);
    auto folder = m_folders.constFind(file.path());
    if (folder == m_folders.cend())
        folder = m_folders.insert(file.path(), CanonicalPath(QFileInfo(file.path())));
    if (folder->isEmpty())
        return CanonicalPath(file);
    ++g_resolvedPaths;
    return QDir::cleanPath(*folder + u'/' + name);
}

int CPathIndex::Find(const QString& path) const
{
    if (path.isEmpty())
        return -1;
    const QFileInfo file(WithForwardSlashes(path));
    const QString folded = FoldedFullPath(file);
    // The same cases as qvutPathIsSame: two files that exist compare by what they are, the rest by their spelling.
    const auto resolved = file.isAbsolute() ? m_resolved.constFind(file.filePath()) : m_resolved.cend();
    if (resolved == m_resolved.cend() && !file.exists())
        return m_all.value(folded, -1);
    const QString canonical = resolved != m_resolved.cend() ? *resolved : CanonicalPath(file);
    return Smaller(m_existing.value(canonical, -1), m_missing.value(folded, -1));
}

qint64 qvutResolvedPathCount()
{
    return g_resolvedPaths;
}

bool qvutPathIsAbsolute(const QString& path)
{
    return WithForwardSlashes(path).startsWith(u'/');
}

QString qvutGetZelkAppDir()
{
    return QCoreApplication::applicationDirPath();
}

bool qvutFindOnPath(QString& found, const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return false;
    const QFileInfo file(QDir(WithForwardSlashes(folder)), WithForwardSlashes(name));
    if (!file.isFile())
        return false;
    found = FullPath(file);
    return true;
}
