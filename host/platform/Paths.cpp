#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

QString FullPath(const QFileInfo& file)
{
    return QDir::cleanPath(file.absoluteFilePath());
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
        return a.canonicalFilePath() == b.canonicalFilePath();
    return FullPath(a).compare(FullPath(b), Qt::CaseInsensitive) == 0;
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
