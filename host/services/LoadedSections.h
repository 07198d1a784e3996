#pragma once

#include "services/HostResult.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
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

/// What a file on disk is at one moment. While it is the same, nobody has written the file, for a save puts a new file
/// in its place.
struct FileStamp
{
    /// Nothing when there is no such file.
    static std::optional<FileStamp> Of(const QString& path);
    bool operator==(const FileStamp&) const = default;

    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
};

/// Loads and unloads the live files. Why a file was left out is printed on the command line.
class CNyMenuGroupManager
{
public:
    CNyLoadedSectionList& GetLoadedSections() { return m_loaded; }

    /// Lets the loads until ForgetSaved() copy a file that has just been saved from memory, which is many times faster
    /// than reading it. Only while the file on disk still has the stamp that it had after the save; `saved` must live
    /// until then.
    void OfferSaved(const CNyCustSection& saved, const FileStamp& stamp);
    void ForgetSaved() { m_offers.clear(); }

    /// Replaces all files by this one and its partial files. When it can't be read, nothing changes.
    bool LoadMainFile(const QString& path);
    /// Adds one file, unless its group is loaded already.
    bool LoadPartialFile(const QString& path);
    /// The partial files go with the main file. False when no file has that group name.
    bool Unload(const QString& groupName);

private:
    struct Offer
    {
        const CNyCustSection* section;
        FileStamp stamp;
    };

    /// The group names of the loaded files, in one letter case.
    QSet<QString> LoadedGroups() const;
    /// Unless its group is among those loaded, which it then joins. One look-up for each file, where a search of the
    /// list would make loading many partial files take the square of their number.
    bool Append(const QString& path, QSet<QString>& loadedGroups);
    std::unique_ptr<CNyCustSection> ReadFile(const QString& path) const;

    CNyLoadedSectionList m_loaded;
    std::vector<Offer> m_offers;
};

/// Short for the list of CNySystem::GetMenuGroupManager().
CNyLoadedSectionList& GetLoadedSections();

bool qvedLoadMenuGroup(const QString& path, bool asMainFile);
bool qvedUnloadMenuGroup(const QString& groupName);

/// Finds a file by its full path, else in the main file's folder, else among the user's support files. The path
/// found is spelled as CNyCustSection::GetFilePath would spell it.
HostResult qvedFindFile(const QString& name, QString& fullPath);
