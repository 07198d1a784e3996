#pragma once

#include "model/Codes.h"
#include "model/List.h"

/// A command: the macro that interface elements run, which name it by its element id. It remembers the name,
/// macro, description and images it started with, so that it can be reset.
class CNyMenuMacro final : public CNyWithImages<CNyDescribedElement>
{
public:
    QString GetMacro() const { return m_strMacro; }
    void SetMacro(const QString& text) { Assign(m_strMacro, text); }
    QString GetDisplayName() const { return m_strDisplayName; }
    void SetDisplayName(const QString& name) { Assign(m_strDisplayName, name); }
    const QString& GetDisplayNameXlsId() const { return m_strDisplayNameXlsId; }
    void SetDisplayNameXlsId(const QString& id) { Assign(m_strDisplayNameXlsId, id); }
    /// A CommandCategory.
    int GetCategory() const { return m_nCategory; }
    void SetCategory(int value) { Assign(m_nCategory, value); }

    QStringList GetTags() const { return m_tags; }
    int GetTagCount() const { return static_cast<int>(m_tags.size()); }
    QString GetTag(int index) const { return m_tags.value(index); }
    void SetTags(const QStringList& tags) { Assign(m_tags, tags); }
    void AddTag(const QString& tag) { SetTags(m_tags + QStringList{tag}); }
    void ClearTags() { SetTags({}); }

    void SetInitialName(const QString& name) { Assign(m_strInitialName, name); }
    void SetInitialMacro(const QString& macro) { Assign(m_strInitialMacro, macro); }
    /// Makes the present values the initial ones.
    void MakeDefault();
    bool IsDefault() const;
    void ResetDefaults();

    /// Compares what the two commands do and show, but not their ids, text ids or initial values.
    bool IsSameAs(const CNyMenuMacro* other) const;

private:
    friend class CNySchema;
    QString m_strMacro;
    QString m_strDisplayName;
    QString m_strDisplayNameXlsId;
    int m_nCategory = kCommandCategoryNone;
    QStringList m_tags;
    QString m_strInitialName;
    QString m_strInitialMacro;
    QString m_strInitialDescription;
    QString m_strInitialSmallImage;
    QString m_strInitialLargeImage;
};

/// A named group of commands.
class CNyMacroGroup final : public CNyContainer<CNyNamedElement, CNyMenuMacro>
{
public:
    int GetMacroCount() const { return Items().GetCount(); }
    CNyMenuMacro* GetMacroAt(int index) const { return Items().GetAt(index); }
    CNyMenuMacro* FindMacroById(const QString& id) const { return Items().FindById(id); }
    CNyMenuMacro* CreateMacro(const QString& id) { return Items().Insert(kAppend, id); }
    /// Removes the first command with that id.
    bool RemoveMacro(const QString& id) { return RemoveMacro(FindMacroById(id)); }
    /// Removes that very command, whichever others share its id.
    bool RemoveMacro(const CNyMenuMacro* command) { return Items().Remove(command); }

private:
    void OnItemsChanged() override;
};

/// The command groups of a file.
class CNyMacroGroupRoot final : public CNyCollection<CNyMacroGroup>
{
public:
    CNyMacroGroup* Add(const QString& name);
    /// The first command of any group with that id. The group index becomes -1 when there is none.
    CNyMenuMacro* FindMacroById(const QString& id, int* groupIndex = nullptr) const;

private:
    void OnItemsChanged() override;
};
