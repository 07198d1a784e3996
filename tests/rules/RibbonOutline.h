/*
 * Turns a panel's tree of items into one string and fetches single items by position, so that a
 * check can compare a whole layout at once.
 */
#pragma once

#include "model/Ribbon.h"

#include <QStringList>

/// Ribbon items in a line: a row in [], a sub-panel in {}, a split button's items in (), "-" and "|" for a break.
inline QString Outline(const CNyList<CNyRibbonItem>& items)
{
    QStringList parts;
    for (const CNyRibbonItem* item : items) {
        if (const auto* row = dynamic_cast<const CNyRibbonRow*>(item))
            parts << '[' + Outline(row->Items()) + ']';
        else if (const auto* subPanel = dynamic_cast<const CNyRibbonRowPanel*>(item))
            parts << '{' + Outline(subPanel->Items()) + '}';
        else if (const auto* splitButton = dynamic_cast<const CNyRibbonSplitButton*>(item))
            parts << item->GetText() + '(' + Outline(splitButton->Items()) + ')';
        else if (item->GetType() == kRibbonItemSeparator)
            parts << "-";
        else
            parts << (item->GetType() == kRibbonItemPanelBreak ? "|" : item->GetText());
    }
    return parts.join(' ');
}

// The row index counts panel breaks too: in "[Line] | [Move]" the row with Move has index 2. An
// entry that is not a row makes the reference cast throw std::bad_cast, while an item of another
// type gives null.
template <typename Item = CNyRibbonItem>
Item* ItemAt(const CNyRibbonPanelSource* panel, int row, int index)
{
    return dynamic_cast<Item*>(dynamic_cast<CNyRibbonRow&>(*panel->GetRowAt(row)).GetItemAt(index));
}
