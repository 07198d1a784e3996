#pragma once

#include "model/Fwd.h"

#include <QString>

// The texts under which elements appear in a tree. Positions count from 0.

/// The name of that file's command; empty when it has none with the id.
QString GetCommandNameById(const CNyCustSection* file, const QString& macroId);

/// The text without its balanced bracket groups, its first '&' and its first '$'.
QString StripMenuLabel(QString text);

/// The menu that a sub-menu entry opens; null when its file lacks it.
CNyPopMenu* FindSubMenu(const CNyPopMenuRef& entry);
QString GetMenuItemLabel(const CNyPopMenuItemBase& entry);
QString GetToolbarItemLabel(const CNyToolbarItemBase& item);
/// Only rows and sub-panels show the number.
QString GetRibbonItemLabel(const CNyRibbonItem& item, int number = -1);

QString FormatTabletMenuName(int position);
/// The rows are lettered, all of one menu with equally many letters.
QString FormatTabletRowName(int position, int rowCount);
QString GetTabletCellLabel(const CNyTabletMenuItem& cell, int position);
QString GetDigitizerGroupLabel(const CNyDigitizerButtonRoot& groups, int position);
QString GetDigitizerButtonLabel(const CNyDigitizerButtonItem& button, int position);

/// The name, with marks for the default and the current workspace.
QString GetWorkspaceDisplayText(const CNyWorkspace& workspace);

/// For a partial file that is not loaded.
QString GetUnresolvedFileLabel(const QString& storedPath);
/// The file name without its extension; empty when it has none.
QString GetUnresolvedFileTitle(const QString& storedPath);
