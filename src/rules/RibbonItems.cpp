#include "rules/RibbonItems.h"

#include "model/Commands.h"
#include "model/RibbonItems.h"
#include "rules/CommandImport.h"
#include "rules/ElementIds.h"

namespace {

template <typename Item>
Item* InsertNewItem(CNyList<CNyRibbonItem>& items, int position)
{
    auto* item = static_cast<Item*>(items.InsertOfType(position, Item::kType));
    if (item)
        item->SetElementId(GenerateRibbonId(item->GetCustSection()));
    return item;
}

} // namespace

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
        return;
    }
    auto* button = static_cast<CNyRibbonButtonBase*>(item);
    if (!button->GetTooltipTitle().isEmpty())
        button->SetTooltipTitleXlsId(GenerateXlsId(file));
}

CNyRibbonSeparator* InsertRibbonSeparator(CNyList<CNyRibbonItem>& items, int position)
{
    auto* separator = InsertNewItem<CNyRibbonSeparator>(items, position);
    if (separator)
        separator->SetSeparatorStyle(kSeparatorStyleLine);
    return separator;
}

CNyRibbonCommandButton* InsertRibbonCommandButton(CNyList<CNyRibbonItem>& items, CNyMenuMacro* command, int position)
{
    command = ImportCommand(items.GetOwner()->GetCustSection(), command);
    auto* button = command ? InsertNewItem<CNyRibbonCommandButton>(items, position) : nullptr;
    if (!button)
        return nullptr;
    button->SetId(QStringLiteral("ZkRibbonCommandButton"));
    button->SetText(command->GetName());
    button->SetButtonStyle(kButtonStyleSmallWithoutText);
    button->SetMacroId(command->GetElementId());
    button->SetTooltipTitle(command->GetName());
    return button;
}

CNyRibbonSplitButton* AppendRibbonDropDown(CNyList<CNyRibbonItem>& items, const QString& text)
{
    auto* button = InsertNewItem<CNyRibbonSplitButton>(items, kAppend);
    if (!button)
        return nullptr;
    button->SetId(QStringLiteral("ZkRibbonSplitButton"));
    button->SetText(text);
    button->SetGrouped(false);
    button->SetBehavior(kBehaviorDropDownWithRecent);
    button->SetListStyle(kListStyleIconText);
    button->SetButtonStyle(kButtonStyleSmallWithoutText);
    return button;
}
