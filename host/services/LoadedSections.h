#pragma once

#include "services/HostResult.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class CNyCustSection;
class CNyMenuMacro;

/// The host's live customization files: the main file, then its partial files in load order. Each stays valid until
/// its menu group is unloaded.
class CNyLoadedSectionList final : public QObject
{
    Q_OBJECT

public:
    CNyLoadedSectionList();
    ~CNyLoadedSectionList() override;

    int GetCount() const { return static_cast<int>(m_sections.size()); }
    /// Null for an index outside the list.
    CNyCustSection* GetAt(int index) const;
    std::vector<CNyCustSection*> GetAll() const;

    /// Null when no file has that group name, in any letter case.
    CNyCustSection* FindByMenuGroupName(const QString& name) const;
    /// The first command of any file with that element id.
    CNyMenuMacro* FindMacroById(const QString& id) const;

    /// Whoever has edited and saved live files calls this, so that the host's interface follows.
    void OnSectionsSaved() { Q_EMIT Changed(); }

Q_SIGNALS:
    /// Files were loaded, unloaded or saved.
    void Changed();

private:
    friend class CNyMenuGroupManager;

    std::vector<std::unique_ptr<CNyCustSection>> m_sections;
};

/// Loads and unloads the live files. Why a file was left out is printed on the command line.
class CNyMenuGroupManager
{
public:
    CNyLoadedSectionList& GetLoadedSections() { return m_loaded; }

    /// Lets the loads until ForgetSaved() copy a file that has just been saved from memory, which is many times faster
    /// than reading it. Only while the file on disk is as `saved` wrote it; `saved` must live until then.
    void OfferSaved(const CNyCustSection& saved) { m_offers.push_back(&saved); }
    void ForgetSaved() { m_offers.clear(); }

    /// Replaces all files by this one and its partial files. When it can't be read, nothing changes.
    bool LoadMainFile(const QString& path);
    /// Adds one file, unless its group is loaded already.
    bool LoadPartialFile(const QString& path);
    /// The partial files go with the main file. False when no file has that group name.
    bool Unload(const QString& groupName);

private:
    /// What one load has found so far, so that each file costs one look-up and not a search through the others:
    /// with thousands of partial files that would take the square of their number.
    struct LoadScope
    {
        /// The group names of the loaded files, in one letter case.
        QSet<QString> groups;
        /// Where interrupted saves have been looked for.
        QSet<QString> checkedFolders;
    };

    QSet<QString> LoadedGroups() const;
    /// Unless its group is among those loaded, which it then joins.
    bool Append(const QString& path, LoadScope& scope);
    std::unique_ptr<CNyCustSection> ReadFile(const QString& path, QSet<QString>& checkedFolders) const;

    CNyLoadedSectionList m_loaded;
    std::vector<const CNyCustSection*> m_offers;
};

/// Short for the list of CNySystem::GetMenuGroupManager().
CNyLoadedSectionList& GetLoadedSections();

bool qvedLoadMenuGroup(const QString& path, bool asMainFile);
bool qvedUnloadMenuGroup(const QString& groupName);

/// Finds a file by its full path, else in the main file's folder, else among the user's support files. The path
/// found is spelled as CNyCustSection::GetFilePath would spell it.
HostResult qvedFindFile(const QString& name, QString& fullPath);
