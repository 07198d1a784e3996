/*
 * Gives rows, split buttons, sub-panels, panels and quick access toolbars one way to receive
 * ribbon items. Of recognises the object by its type and keeps its item list together with a kind,
 * which then decides what is taken and how it is set up. Copies and command buttons have to pass
 * Takes before anything is changed, while new items get their element id in InsertNew.
 */
#include "rules/RibbonContainer.h"

#include "base/strings/ElementNames.h"
#include "model/QuickAccessToolbars.h"
#include "model/Ribbon.h"
#include "rules/ActionShapes.h"
#include "rules/CommandImport.h"
#include "rules/RibbonItems.h"

// A null object fails each cast and ends as nullopt. The view points into the object's own list,
// so it must not outlive the object.
std::optional<CRibbonContainer> CRibbonContainer::Of(CNyObject* object)
{
    if (auto* row = dynamic_cast<CNyRibbonRow*>(object))
        return CRibbonContainer(row->Items(), kParentRow);
    if (auto* splitButton = dynamic_cast<CNyRibbonSplitButton*>(object))
        return CRibbonContainer(splitButton->Items(), kParentSplitButton);
    if (auto* subPanel = dynamic_cast<CNyRibbonRowPanel*>(object))
        return CRibbonContainer(subPanel->Items(), kParentSubPanel);
    if (auto* panel = dynamic_cast<CNyRibbonPanelSource*>(object))
        return CRibbonContainer(panel->Items(), kParentPanel);
    if (auto* toolbar = dynamic_cast<CNyQuickAccessToolbar*>(object))
        return CRibbonContainer(toolbar->Items(), kParentQuickAccessToolbar);
    return std::nullopt;
}

std::optional<CRibbonContainer> CRibbonContainer::Of(CNyObject* object, RibbonParentKind kind)
{
    const auto container = Of(object);
    return container && container->m_kind == kind ? container : std::nullopt;
}

// Panels and sub-panels take rows, and rows take the actual items, sub-panels among them, so a
// button can't be copied straight into a panel. A standard item fits only a quick access toolbar.
bool CRibbonContainer::Takes(RibbonItemType type) const
{
    const bool belongsInPanel = type == kRibbonItemRow || type == kRibbonItemPanelBreak;
    switch (m_kind) {
    case kParentQuickAccessToolbar:
        return !belongsInPanel && type != kRibbonItemRowPanel;
    case kParentSplitButton:
        return type == kRibbonItemCommandButton || type == kRibbonItemSeparator;
    case kParentRow:
        return !belongsInPanel && type != kRibbonItemStandardItem;
    case kParentPanel:
    case kParentSubPanel:
        return type == kRibbonItemRow;
    }
    return false;
}

CNyRibbonItem* CRibbonContainer::InsertNew(int position, RibbonItemType type) const
{
    // The type isn't checked against Takes here, so the caller has to know that it fits the
    // container.
    CNyRibbonItem* item = m_pItems->InsertOfType(position, type);
    if (item)
        item->SetElementId(GenerateRibbonId(GetCustSection()));
    return item;
}

CNyRibbonItem* CRibbonContainer::InsertItemCopy(const CNyRibbonItem* source, int position) const
{
    if (!source || !Takes(source->GetType()))
        return nullptr;
    CNyCustSection* file = GetCustSection();
    const CNyCustSection* sourceFile = source->GetCustSection();
    const CIdScope ids(file);
    CNyRibbonItem* copy = InsertCopyWithId(this, position, source, IdForCopy(file, IdFamily::Ribbon, source));
    // Within one file the text ids are renewed for each kind of container, so that copy and source
    // don't share them. Only a copy that enters a split button from another file keeps those it
    // came with.
    if (m_kind != kParentSplitButton || sourceFile == file)
        RenewRibbonItemTextIds(file, copy);
    ImportRibbonItemCommands(file, sourceFile, copy);
    return copy;
}

CNyRibbonCommandButton* CRibbonContainer::InsertCommand(CNyMenuMacro* command, int position) const
{
    // Refused before the import, so that a container without command buttons doesn't leave an
    // unused command behind in the file.
    if (!Takes(kRibbonItemCommandButton))
        return nullptr;
    CNyCustSection* file = GetCustSection();
    const CNyMenuMacro* own = ImportCommand(file, command);
    if (!own)
        return nullptr;

    auto* button = InsertNew<CNyRibbonCommandButton>(position);
    button->SetId(QStringLiteral("ZkRibbonCommandButton"));
    button->SetText(own->GetName());
    button->SetButtonStyle(kButtonStyleSmallWithoutText);
    // The button refers to the file's own command, not to the argument, which may belong to
    // another file.
    button->SetMacroId(own->GetElementId());
    button->SetTooltipTitle(own->GetName());
    if (m_kind != kParentQuickAccessToolbar)
        button->SetTooltipTitleXlsId(GenerateXlsId(file));
    return button;
}

CNyRibbonSplitButton* CRibbonContainer::AppendDropDown() const
{
    auto* button = InsertNew<CNyRibbonSplitButton>(kAppend);
    if (!button)
        return nullptr;
    button->SetId(QStringLiteral("ZkRibbonSplitButton"));
    button->SetText(LoadResString(m_kind == kParentQuickAccessToolbar ? kStrDefaultQuickAccessDropDownName
                                                                      : kStrDefaultRibbonDropDownName));
    button->SetBehavior(kBehaviorDropDownWithRecent);
    button->SetListStyle(kListStyleIconText);
    button->SetButtonStyle(kButtonStyleSmallWithoutText);
    button->SetGrouped(false);
    return button;
}
