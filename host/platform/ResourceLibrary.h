#pragma once

#include <QHash>
#include <QString>

/// A file of translatable texts and icons that is loaded at run time: a compiled Qt resource with a string table,
/// "strings.txt", and icons named "icons/<id>.svg". A library whose file is missing is simply empty.
///
/// A line of the string table is an id, a tab and the text, in which \n, \t and \\ stand for a line break, a tab and
/// a backslash. Other lines are comments.
class CResourceLibrary
{
public:
    /// Opens "<name>.rcc" in `folder`.
    CResourceLibrary(const QString& folder, const QString& name);
    ~CResourceLibrary();
    Q_DISABLE_COPY_MOVE(CResourceLibrary)

    /// Where the library is mounted among the resources. No two libraries of one run share a root.
    const QString& GetRoot() const { return m_strRoot; }

    /// Empty when the table lacks the id.
    QString LoadString(int id) const { return m_strings.value(id); }

    /// A path that QIcon and QFile can read; empty when the library lacks the icon.
    QString GetIconPath(int id) const;

private:
    void ReadStringTable();

    QString m_strFile;
    QString m_strRoot;
    bool m_bLoaded;
    QHash<int, QString> m_strings;
};
