#pragma once

#include "model/Codes.h"
#include "model/Fwd.h"
#include "model/Ref.h"
#include "platform/Workers.h"
#include "tree/FileCombo.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// The item data of the category combo. An entry of 0 or more stands for the working copy with that index.
inline constexpr int kAllCommandsEntry = -1;
inline constexpr int kCustomCommandsEntry = -2;
inline constexpr int kControlElementsEntry = -3;
inline constexpr int kMenuCategoryEntry = -4;

/// Which commands a list shows. By default all of them.
struct CommandFilter
{
    int categoryData = kAllCommandsEntry;
    /// The CommandCategory that kMenuCategoryEntry asks for.
    int menuCategory = kCommandCategoryNone;
    int fileData = kAllFilesEntry;
    /// Part of the name, in any letter case.
    QString search = {};
};

/// In the order of the files, their groups and the commands in them.
std::vector<CNyMenuMacro*> FindCommands(const CCustSectionList& sections, const CommandFilter& filter);

/// The commands of the files sorted by name, with their folded names side by side in one block, so that a search
/// reads that block instead of every command and needs no sort. Read anew once a file has changed.
class CCommandIndex
{
public:
    CCommandIndex();
    /// Waits for a read on another thread.
    ~CCommandIndex();

    /// FindCommands() in the order of a list sorted by name: letter case ignored, equal names in the order of the
    /// files.
    std::vector<CNyMenuMacro*> FindSorted(const CCustSectionList& sections, const CommandFilter& filter,
                                          bool ascending);
    /// Has the files read anew on a thread of the model's pool, if they have changed since the last read, so that the
    /// next FindSorted() finds them read. Until that, nothing may change the files' commands.
    void ReadBeside(const CCustSectionList& sections);
    /// Waits for that read to end.
    void FinishRead();

private:
    /// 24 bytes: a large file has hundreds of thousands.
    struct Entry
    {
        CNyMenuMacro* command = nullptr;
        /// Where the folded name lies in m_folded; the names of all files in memory are far fewer than two billion
        /// units.
        quint32 start = 0;
        quint32 length : 31 = 0;
        quint32 isCustom : 1 = 0;
        int file = 0;
        int category = 0;
    };

    struct FileState
    {
        CNyRef<CNyCustSection> file;
        quint64 changes = 0;
    };

    bool IsCurrent(const CCustSectionList& sections) const;
    void Read(const CCustSectionList& sections);
    /// Notes the files with their counts of changes; on the thread that shows them, for it takes references to them.
    std::vector<const CNyCustSection*> NoteFiles(const CCustSectionList& sections);
    /// Touches nothing but the files' commands and the index, so it may run on any thread.
    void ReadCommands(const std::vector<const CNyCustSection*>& files);
    std::u16string_view FoldedName(const Entry& entry) const { return {m_folded.data() + entry.start, entry.length}; }

    std::vector<FileState> m_files;
    std::vector<Entry> m_entries;
    std::u16string m_folded;
    /// While ReadBeside()'s read is under way, or waits for the thread that first asks for the index.
    std::unique_ptr<CBesideTask<void>> m_pRead;
};

/// Whether the command is one of the user's own, which alone may be deleted.
bool IsCustomCommand(const CNyMenuMacro& command);
