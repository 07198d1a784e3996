#pragma once

#include "model/Fwd.h"
#include "platform/Paths.h"

#include <QString>

#include <memory>
#include <vector>

/// The dialog's working copies of the loaded customization files: the main file first, then its partial files.
/// The list owns them. None of its operations shows a message, and one that fails changes nothing.
class CCustSectionList
{
public:
    CCustSectionList();
    ~CCustSectionList();

    int GetCount() const { return static_cast<int>(m_sections.size()); }
    /// Null for an index outside the list.
    CNyCustSection* GetAt(int index) const;
    CNyCustSection* GetMainSection() const { return GetAt(0); }
    /// The working copies as they are now, for a loop.
    std::vector<CNyCustSection*> All() const;

    CNyCustSection* FindByMenuGroupName(const QString& name) const;
    CNyCustSection* FindByPath(const QString& path) const;
    /// The paths of the files, by their positions, for finding many of them.
    CPathIndex IndexPaths() const;
    /// The position of that very file, or -1.
    int IndexOf(const CNyCustSection* section) const;
    bool IsAnyModified() const;

    CNyCustSection* Append(std::unique_ptr<CNyCustSection> section);
    void RemoveAt(int index);
    void Clear();

    // These also keep the main file's list of partial files in step.
    CNyCustSection* AddPartial(std::unique_ptr<CNyCustSection> partial);
    bool RemovePartial(int index);
    bool SavePartialAs(int index, const QString& newPath);

    /// Puts the content of `backupPath` in the place of the file at `filePath`, as an unsaved change. The partial file
    /// at `index` moves to the end of the list, and the main file's reference to it stays as it was; the main file
    /// brings its partial files anew from disk. A reset is the same with the installed copy for a backup.
    bool RestoreFromBackup(const QString& backupPath, const QString& filePath, bool partial, int index);

    /// The toolbar that a flyout of any file shows. The text before the last dot of its reference is a group: the
    /// flyout's own file's, else that of a working copy. Failing that, the whole text is an alias in its own file.
    CNyToolbar* FindFlyoutToolbar(const CNyToolbarFlyout* flyout) const;
    /// Whether the file that the flyout means is at hand and lacks the toolbar. A flyout into a group that is not
    /// loaded shows nothing either, but is sound.
    bool IsFlyoutDangling(const CNyToolbarFlyout* flyout) const;

    /// Whether the host runs this double-click action: of the actions for one type of object, it runs the last of all
    /// files. One that has no type, or lies in no file of the list, runs unless a file's action has its type.
    bool IsDoubleClickActionInForce(const CNyDoubleClickAction& action) const;

    /// Whether the main file's current workspace asks for the stored toolbar layout to be reset.
    bool QueryCurrentWorkspace() const;

private:
    bool ReplacePartial(int index, std::unique_ptr<CNyCustSection> partial);
    void ReplaceAll(std::unique_ptr<CNyCustSection> main);
    CNyCustSection* FindFlyoutGroup(const CNyToolbarFlyout& flyout) const;

    std::vector<std::unique_ptr<CNyCustSection>> m_sections;
    /// Grows with every change of the list itself; edits of the files are counted by the model.
    quint64 m_nVersion = 0;
    /// Made on demand, and again after any change of the list or of any file.
    struct DoubleClickWinners;
    mutable std::unique_ptr<DoubleClickWinners> m_pDoubleClickWinners;
};
