/*
 * Walks the tree of items in rows, sub-panels and split buttons, and renews the text ids of a
 * single copied item.
 */
#include "rules/RibbonItems.h"

#include "model/Commands.h"
#include "model/RibbonItems.h"
#include "rules/ElementIds.h"

const CNyList<CNyRibbonItem>* GetRibbonItemChildren(const CNyRibbonItem& item)
{
    switch (item.GetType()) {
    case kRibbonItemSplitButton:
        return &static_cast<const CNyRibbonSplitButton&>(item).Items();
    case kRibbonItemRow:
        return &static_cast<const CNyRibbonRow&>(item).Items();
    case kRibbonItemRowPanel:
        return &static_cast<const CNyRibbonRowPanel&>(item).Items();
    default:
        return nullptr;
    }
}

// A row that holds a button and a split button with two commands gives five visits: row, button,
// split button, then its two commands.
void ForEachRibbonItem(const CNyRibbonItem& item, const RibbonItemVisitor& visit)
{
    visit(item);
    if (const auto* children = GetRibbonItemChildren(item)) {
        for (const CNyRibbonItem* child : *children)
            ForEachRibbonItem(*child, visit);
    }
}

void RenewRibbonItemTextIds(CNyCustSection* file, CNyRibbonItem* item)
{
    const CIdScope ids(file);
    if (auto* commandButton = dynamic_cast<CNyRibbonCommandButton*>(item)) {
        if (!commandButton->GetGroupName().isEmpty())
            commandButton->SetGroupNameXlsId(GenerateXlsId(file));
    } else if (auto* splitButton = dynamic_cast<CNyRibbonSplitButton*>(item)) {
        if (!splitButton->GetDescription().isEmpty())
            splitButton->SetDescriptionXlsId(GenerateXlsId(file));
    } else if (!dynamic_cast<CNyRibbonButton*>(item)) {
        // Items without these texts leave here, and so does null, because each cast of it fails.
        return;
    }
    // Only the three button classes tested above get this far, which is what makes the unchecked
    // cast valid.
    auto* button = static_cast<CNyRibbonButtonBase*>(item);
    if (!button->GetTooltipTitle().isEmpty())
        button->SetTooltipTitleXlsId(GenerateXlsId(file));
}
