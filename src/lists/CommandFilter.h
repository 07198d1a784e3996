#pragma once

#include "model/Codes.h"
#include "model/Fwd.h"
#include "tree/FileCombo.h"

#include <QString>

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

/// Whether the command is one of the user's own, which alone may be deleted.
bool IsCustomCommand(const CNyMenuMacro& command);
