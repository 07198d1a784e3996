#pragma once

#include "controls/ribbon/DropIndicator.h"
#include "model/Fwd.h"

/// A place in a panel, given by an item of one of its rows and the side of that item.
struct PanelDropSite
{
    CNyRibbonItem* item = nullptr;
    PreviewDropZone zone = kDropLeft;
};

/// False when the item would land where it is, is dropped on itself, or when either item is gone.
bool WouldMove(const CNyRibbonItem* item, const PanelDropSite& site);

/// Both make the new row that the site may ask for, and answer the item in its place; null when the rules refuse.
CNyRibbonItem* MoveRibbonItem(CNyRibbonItem& item, const PanelDropSite& site);
CNyRibbonItem* InsertRibbonCommand(CNyMenuMacro& command, const PanelDropSite& site);
