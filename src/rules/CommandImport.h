#pragma once

#include "model/Fwd.h"

#include <QString>

// An element can only run a command of its own file, so whatever goes to another file takes its commands along.

/// The group that takes every command that is created, duplicated or imported.
inline constexpr QStringView kUserMacroGroup = u"User";

/// Created when missing.
CNyMacroGroup* GetUserMacroGroup(CNyCustSection* file);

/// Null when there is no such command, or no file.
CNyMenuMacro* FindMacroById(const CNyCustSection* file, const QString& macroId);

/// Whether the command's id finds this very command in its file. Whatever names a command by its id can only take
/// such a command: an empty id or one that several commands share would name none or another.
bool IsFoundById(const CNyMenuMacro& command);

/// The command itself when `file` holds it, else an equal command of `file` or a new copy there.
/// Null for a null command.
CNyMenuMacro* ImportCommand(CNyCustSection* file, CNyMenuMacro* command);

/// The id that stands in `target` for a command id of `source`: "" when `source` has no such command.
/// Within one file the id stays as it is.
QString ImportCommandId(CNyCustSection* target, const CNyCustSection* source, const QString& macroId);

/// The id by which `target` names the command, which is imported there when it is another file's: "" when the command's
/// own id would not find it again, and nothing is imported then.
QString ImportCommandIdOf(CNyCustSection* target, const CNyMenuMacro& command);

/// Points an element that was copied from `source` at the command of its own file.
template <typename Element>
void ImportCommandOf(Element* copy, const CNyCustSection* source)
{
    copy->SetMacroId(ImportCommandId(copy->GetCustSection(), source, copy->GetMacroId()));
}

/// Imports the commands of an item that was copied from `source` into `target`, and of all items below it.
void ImportRibbonItemCommands(CNyCustSection* target, const CNyCustSection* source, CNyRibbonItem* item);
