/*
 * Keeps one table of what each type of ribbon item is on the clipboard, where it may sit and
 * whether it can be renamed, and answers the shared questions of the item rules from it. The rule
 * classes call in here to find a valid parent, to test the clipboard and to rename, move or paste.
 * A change to a table row therefore changes all of these at once.
 */
#include "rules/RibbonItemActionBase.h"

#include <algorithm>
#include <array>

namespace {

/// A set of RibbonParentKinds.
enum Places : unsigned
{
    kNowhere = 0,
    // Each flag is the bit at the position given by its parent kind, so any kind can be tested
    // with `1U << kind`.
    kInQuickAccess = 1U << kParentQuickAccessToolbar,
    kInPanel = 1U << kParentPanel,
    kInSplitButton = 1U << kParentSplitButton,
    kInRow = 1U << kParentRow,
    kInSubPanel = 1U << kParentSubPanel,
};

struct ItemKind
{
    RibbonItemType type;
    ElementClipboardKind clipboardKind;
    /// Where the item can be edited, and where it can be moved to.
    unsigned places;
    bool hasText;
};

// Each type has one row. A command button, for example, may sit in a toolbar, a row or a split
// button, but not directly in a panel.
constexpr std::array kItemKinds{
    ItemKind{kRibbonItemButton, kClipRibbonButton, kInQuickAccess | kInRow, true},
    ItemKind{kRibbonItemCommandButton, kClipRibbonCommandButton, kInQuickAccess | kInRow | kInSplitButton, true},
    ItemKind{kRibbonItemDataBoundDropDown, kClipRibbonDataBoundDropDown, kInRow, true},
    ItemKind{kRibbonItemSeparator, kClipRibbonSeparator, kInQuickAccess | kInRow | kInSplitButton, false},
    ItemKind{kRibbonItemToggleButton, kClipRibbonToggleButton, kInRow, true},
    ItemKind{kRibbonItemSplitButton, kClipRibbonSplitButton, kInQuickAccess | kInRow, true},
    ItemKind{kRibbonItemControl, kClipRibbonControl, kInQuickAccess | kInRow, true},
    ItemKind{kRibbonItemGalleryControl, kClipRibbonGallery, kInQuickAccess | kInRow, true},
    ItemKind{kRibbonItemPanelBreak, kClipNone, kNowhere, false},
    ItemKind{kRibbonItemRow, kClipRibbonRow, kInPanel | kInSubPanel, false},
    ItemKind{kRibbonItemRowPanel, kClipRibbonSubPanel, kInRow, false},
    ItemKind{kRibbonItemStandardItem, kClipQuickAccessToolbarStandardItem, kInQuickAccess, false},
};

const ItemKind& KindOf(RibbonItemType type)
{
    // The result is dereferenced without a test for the end, so the type must have a row in the
    // table.
    return *std::ranges::find(kItemKinds, type, &ItemKind::type);
}

} // namespace

ElementClipboardKind ClipboardKindOf(RibbonItemType type)
{
    return KindOf(type).clipboardKind;
}

std::optional<CRibbonContainer> ContainerFor(RibbonItemType type, CNyObject* container, RibbonParentKind kind)
{
    const auto found = CRibbonContainer::Of(container, kind);
    // A toggle button has only the kInRow bit. Asked about a quick access toolbar, the mask gives
    // 0 and the result is empty, although the container itself was found.
    return found && (KindOf(type).places & (1U << kind)) ? found : std::nullopt;
}

bool CanPasteAmongItemsOf(RibbonParentKind kind)
{
    // Rows and quick access toolbars can be pasted on their own kind, and so on the items that they hold.
    if (ClipboardHolds({kClipCommand}) || (kind == kParentRow && ClipboardHolds({kClipRibbonRow})) ||
        (kind == kParentQuickAccessToolbar && ClipboardHolds({kClipQuickAccessToolbar})))
        return true;
    const auto held = std::ranges::find(kItemKinds, GetClipboardKind(), &ItemKind::clipboardKind);
    // With a gallery on the clipboard, a row gives true and a split button false. kClipNone finds
    // the panel break, whose places are kNowhere, and so gives false.
    return held != kItemKinds.end() && (held->places & (1U << kind));
}

ActionResult RenameRibbonItem(CNyRibbonItem* item, const QString& name)
{
    // Separators, panel breaks, rows and sub-panels have no text and are refused before the name
    // is looked at.
    if (!item || !KindOf(item->GetType()).hasText)
        return kActionInvalidArgument;
    const ActionResult result = CheckElementName(name, false);
    if (result == kActionOk)
        item->SetText(name);
    return result;
}

CNyRibbonItem* MoveRibbonItem(CNyRibbonItem* item, const std::optional<CRibbonContainer>& source,
                              const std::optional<CRibbonContainer>& target, int position)
{
    // ContainerFor gives an empty target for a place where the item does not belong. Leaving here
    // keeps the item in its source.
    if (!target)
        return nullptr;
    const bool leavesClipboard = target->GetKind() == kParentSplitButton || target->GetKind() == kParentPanel;
    return MoveElement(
        source, item, target, position, [&](CNyCustSection*) { return target->InsertItemCopy(item, position); },
        leavesClipboard ? OnClipboard::Drop : OnClipboard::Follow);
}

ActionResult PasteItemsAtEnd(const std::optional<CRibbonContainer>& container, bool canPaste)
{
    // Must come first, since both the file and the inserter are taken from the container.
    if (!container)
        return kActionInvalidArgument;
    return PasteAtEnd(container->GetCustSection(), canPaste, ItemsOrCommandsInto<CNyRibbonItem>(&*container));
}

CNyRibbonRow* InsertRowCopyInto(const std::optional<CRibbonContainer>& container, CNyRibbonItem* row, int position)
{
    // The cast is unchecked and relies on `row` being a row.
    return container ? static_cast<CNyRibbonRow*>(container->InsertItemCopy(row, position)) : nullptr;
}
