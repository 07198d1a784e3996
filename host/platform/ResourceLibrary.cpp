#include "platform/ResourceLibrary.h"

#include <QDir>
#include <QFile>
#include <QResource>

namespace {

/// Each library is mounted at a place of its own, so that closing one can't take files from another.
QString NewMountPoint(const QString& name)
{
    static int count = 0;
    return u'/' + name + u'.' + QString::number(++count);
}

QString Unescape(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar character = text[i];
        if (character == u'\\' && i + 1 < text.size()) {
            character = text[++i];
            if (character == u'n')
                character = u'\n';
            else if (character == u't')
                character = u'\t';
        }
        result += character;
    }
    return result;
}

} // namespace

CResourceLibrary::CResourceLibrary(const QString& folder, const QString& name)
    : m_strFile(QDir(folder).filePath(name + ".rcc")),
      m_strRoot(NewMountPoint(name)),
      m_bLoaded(QResource::registerResource(m_strFile, m_strRoot))
{
    if (m_bLoaded)
        ReadStringTable();
}

CResourceLibrary::~CResourceLibrary()
{
    if (m_bLoaded)
        QResource::unregisterResource(m_strFile, m_strRoot);
}

QString CResourceLibrary::GetIconPath(int id) const
{
    const QString path = u':' + m_strRoot + "/icons/" + QString::number(id) + ".svg";
    return QFile::exists(path) ? path : QString();
}

void CResourceLibrary::ReadStringTable()
{
    QFile file(u':' + m_strRoot + "/strings.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString table = QString::fromUtf8(file.readAll());
    for (const QStringView line : QStringView(table).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (const int id = tab > 0 ? line.first(tab).toInt() : 0; id > 0)
            m_strings.insert(id, Unescape(line.sliced(tab + 1)));
    }
}
