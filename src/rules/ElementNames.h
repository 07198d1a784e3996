#pragma once

#include "model/Codes.h"
#include "model/Fwd.h"
#include "rules/ActionTypes.h"

#include <QString>

#include <optional>

// Default names, copy names and aliases. Names and aliases are compared ignoring case. Without a file the generators
// give "" and the tests false.

inline constexpr int kMaxElementNameLength = 256;

/// Refuses an empty or overlong name and, with `testCharacters`, one that could not be typed as a command argument.
ActionResult CheckElementName(const QString& name, bool testCharacters);

/// The name of the element that is copied, or nothing for a new element. New elements are numbered from 1
/// ("Toolbar1"); copies are "Copy of X", then "Copy of X1".
using SourceName = std::optional<QString>;

QString GenerateWorkspaceName(const CNyCustSection* file, const SourceName& sourceName = {});
QString GenerateQuickAccessToolbarName(const CNyCustSection* file, const SourceName& sourceName = {});
QString GenerateToolbarName(const CNyCustSection* file, const SourceName& sourceName = {});
QString GenerateTabName(const CNyCustSection* file, const SourceName& sourceName = {});
QString GeneratePanelName(const CNyCustSection* file, const SourceName& sourceName = {});
QString GenerateImageMenuName(const CNyCustSection* file, const SourceName& sourceName = {});
QString GeneratePopMenuName(const CNyCustSection* file, MenuKind kind, const SourceName& sourceName = {});
QString GenerateDoubleClickName(const CNyCustSection* file);
/// Counts only the file's own commands, and creates their group when it is missing.
QString GenerateCommandName(CNyCustSection* file);

/// "" for a sub-menu, which has no alias, and for a pull-down menu when POP1 to POP499 are all taken.
QString GeneratePopMenuAlias(const CNyCustSection* file, MenuKind kind);

/// The name with '_' for every blank. Flyouts find a toolbar by alias, so one that is in use gets a number.
QString GenerateToolbarAlias(const CNyCustSection* file, const QString& name);

bool IsWorkspaceNameUsed(const CNyCustSection* file, const QString& name);
bool IsQuickAccessToolbarNameUsed(const CNyCustSection* file, const QString& name);
bool IsPopMenuNameUsed(const CNyCustSection* file, const QString& name);
bool IsPanelNameUsed(const CNyCustSection* file, const QString& name);
bool IsTabNameUsed(const CNyCustSection* file, const QString& name);
/// These two also count aliases.
bool IsToolbarNameUsed(const CNyCustSection* file, const QString& name);
bool IsImageMenuNameUsed(const CNyCustSection* file, const QString& name);

/// Whether an element that is not excluded has the alias. Sub-menus never count.
bool ToolbarAliasUsed(const CNyCustSection* file, const ElementList<CNyToolbar>& excluded, const QString& alias);
bool PopMenuAliasUsed(const CNyCustSection* file, const ElementList<CNyPopMenu>& excluded, const QString& alias);

/// Whether a copy of the element in `file` could not keep its aliases.
bool ToolbarAliasesClash(const CNyCustSection* file, const CNyToolbar* toolbar);
bool PopMenuAliasesClash(const CNyCustSection* file, const CNyPopMenu* menu);

/// The name for a copy of `source` in `file`: a copy from another file keeps its name unless that is in use.
template <typename Element, typename IsUsed, typename Generate>
QString NameForCopy(const CNyCustSection* file, const Element* source, IsUsed isUsed, Generate generate)
{
    const bool keep = source->GetCustSection() != file && !isUsed(file, source->GetName());
    return keep ? source->GetName() : generate(file, source->GetName());
}
