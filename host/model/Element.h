#pragma once

#include "model/Object.h"

#include <QString>
#include <QStringList>

/// An object with an element id. Ids are attributes, not keys: they may be empty or occur twice.
class CNyElement : public CNyObject
{
public:
    QString GetElementId() const { return m_strElementId; }
    void SetElementId(const QString& id);

protected:
    /// Tells the list that holds this element that its look-up tables are out of date.
    void OnKeysChanged();
    /// The same for the table of names alone.
    void OnNameChanged();
    void OnFieldsReplaced() override { OnKeysChanged(); }

private:
    friend class CNyChildList;
    friend class CNySchema;

    /// The list that holds this element: its parent's, unless it is one of the parent's parts. Found rather than
    /// kept, because elements are nearly all of a file's objects.
    CNyChildList* GetList() const;

    QString m_strElementId;
};

/// An element with a name. An "XLS" id identifies a text for translators; the text itself stays with the element.
/// These ids are handed out by reference, because drawing a new one reads all the others in the file.
class CNyNamedElement : public CNyElement
{
public:
    QString GetName() const { return m_strName; }
    void SetName(const QString& name);
    const QString& GetNameXlsId() const { return m_strNameXlsId; }
    void SetNameXlsId(const QString& id) { Assign(m_strNameXlsId, id); }

    /// The group name of the file that holds this element.
    QString GetMenuGroupName() const;

private:
    friend class CNySchema;
    QString m_strName;
    QString m_strNameXlsId;
};

/// An element with a name and a description.
class CNyDescribedElement : public CNyNamedElement
{
public:
    QString GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& text) { Assign(m_strDescription, text); }
    const QString& GetDescriptionXlsId() const { return m_strDescriptionXlsId; }
    void SetDescriptionXlsId(const QString& id) { Assign(m_strDescriptionXlsId, id); }

private:
    friend class CNySchema;
    QString m_strDescription;
    QString m_strDescriptionXlsId;
};

/// An element that macros and flyouts can call by one of its aliases.
class CNyAliasedElement : public CNyDescribedElement
{
public:
    QStringList GetAliases() const { return m_aliases; }
    int GetAliasCount() const { return static_cast<int>(m_aliases.size()); }
    QString GetAlias(int index) const { return m_aliases.value(index); }
    void SetAliases(const QStringList& aliases);
    void AddAlias(const QString& alias);
    void ClearAliases() { SetAliases({}); }

private:
    friend class CNySchema;
    QStringList m_aliases;
};

/// Adds a small and a large image, each the name of a built-in image or the path of a file.
template <class Base>
class CNyWithImages : public Base
{
public:
    QString GetSmallImage() const { return m_strSmallImage; }
    void SetSmallImage(const QString& image) { this->Assign(m_strSmallImage, image); }
    QString GetLargeImage() const { return m_strLargeImage; }
    void SetLargeImage(const QString& image) { this->Assign(m_strLargeImage, image); }

private:
    friend class CNySchema;
    QString m_strSmallImage;
    QString m_strLargeImage;
};

/// Adds the element id of the command that the element runs; empty for none.
template <class Base>
class CNyWithCommand : public Base
{
public:
    QString GetMacroId() const { return m_strMacroId; }
    void SetMacroId(const QString& id) { this->Assign(m_strMacroId, id); }

private:
    friend class CNySchema;
    QString m_strMacroId;
};
