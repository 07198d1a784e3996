#pragma once

#include "model/Fwd.h"

#include <functional>

// What the containers of ribbon items have in common.

/// The items of a row or split button, or the rows of a sub-panel. Null for an item that holds none.
const CNyList<CNyRibbonItem>* GetRibbonItemChildren(const CNyRibbonItem& item);

using RibbonItemVisitor = std::function<void(const CNyRibbonItem&)>;

/// Visits `item` and then everything below it.
void ForEachRibbonItem(const CNyRibbonItem& item, const RibbonItemVisitor& visit);

/// Gives a copied button, command button or split button new text ids for its own texts, where they are not empty.
void RenewRibbonItemTextIds(CNyCustSection* file, CNyRibbonItem* item);
