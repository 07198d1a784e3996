/*
 * Carries out the rules of a single toolbar item. One template serves buttons, separators and
 * controls, and puts new neighbours at the item's index plus one. Work that concerns the whole
 * toolbar is passed on to that toolbar's own rule, fetched through RuleOf. The flyout rule builds
 * on the same template, but sends insertions, pastes and removals of items to the toolbar that the
 * flyout shows.
 */
#include "rules/ToolbarItemAction.h"

#include "rules/ActionShapes.h"
#include "rules/References.h"

namespace {

ActionResult InsertSeparatorInto(CNyToolbar* toolbar, int position)
{
    auto* separator = toolbar->InsertItem<CNyToolbarSeparator>(position);
    separator->SetElementId(GenerateToolbarItemId(toolbar->GetCustSection(), kToolbarItemSeparator));
    return kActionOk;
}

// The clipboard kind tells the item types apart, both for copying and for deciding whether a
// rename is allowed. The interface is a parameter because the flyout rule has to offer a
// container's methods as well.
template <ElementClipboardKind kClipboardKind, typename Interface = CNyToolbarItemBaseAction>
class CToolbarItemActionBase : public Interface
{
public:
    // Without a file the toolbar is dropped too, so a check of m_pToolbar covers both.
    CToolbarItemActionBase(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar)
        : m_pToolbar(file ? toolbar : nullptr), m_pItem(item)
    {
        // Both interfaces of the flyout rule share the base that holds the file. Only the most
        // derived class can initialize a virtual base, so the value is assigned here, which works
        // for derived rules too.
        this->m_pSection = file;
    }

    CNyToolbar* NewToolbar() override { return m_pToolbar ? RuleOf(m_pToolbar)->NewToolbar() : nullptr; }
    ActionResult Delete() override { return RemoveFrom(m_pToolbar, m_pItem); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipboardKind, m_pItem, startNew); }
    bool CanPaste() const override { return RuleOf(m_pToolbar)->CanPaste(); }

    ActionResult Rename(const QString& name) override
    {
        // Known at compile time for each item type. For separators and controls the name is never
        // looked at.
        constexpr bool kHasName = kClipboardKind == kClipToolbarButton || kClipboardKind == kClipToolbarFlyout;
        return kHasName ? RenameElement(m_pItem, name) : kActionInvalidArgument;
    }

    ActionResult InsertSeparator() override
    {
        if (!m_pToolbar || !m_pItem)
            return kActionInvalidArgument;
        // A negative index means that the toolbar doesn't hold the item. Without this test an
        // index of -1 would become position 0, and the separator would land at the front.
        return Index() < 0 ? kActionNotFound : InsertSeparatorInto(m_pToolbar, Index() + 1);
    }

    CNyToolbarFlyout* InsertNewFlyout() override
    {
        return Index() < 0 ? nullptr : RuleOf(m_pToolbar)->InsertNewFlyout(Index() + 1);
    }

    CNyToolbarItemBase* Duplicate() override
    {
        if (!m_pToolbar)
            return nullptr;
        // The copy is made by the toolbar's rule, at the position that DuplicateElement hands to
        // the callback.
        return DuplicateElement(kClipboardKind, m_pToolbar, m_pItem,
                                [this](int position) { return RuleOf(m_pToolbar)->InsertItemCopy(m_pItem, position); });
    }

    ActionResult Paste() override { return RuleOf(m_pToolbar)->PasteAfterItem(Index()); }

    CNyToolbarItemBase* MoveTo(CNyToolbar* target, int position) override
    {
        CNyCustSection* file = this->m_pSection;
        if (!file || !target)
            return nullptr;
        // A flyout that shows toolbar A can't move into A, nor into a toolbar that A reaches
        // through its own flyouts. The test applies within one file; a target in another file
        // receives a copy through InsertItemCopy.
        if (target->GetCustSection() == file && FlyoutWouldCycle(file, target, m_pItem.As<CNyToolbarFlyout>()))
            return nullptr;
        return MoveElement(m_pToolbar, m_pItem, target, position, [&](CNyCustSection* targetFile) {
            // RuleOf would bind the target to this item's file, so the rule is fetched for the
            // target's file instead.
            return GetToolbarAction(target, targetFile, nullptr)->InsertItemCopy(m_pItem, position);
        });
    }

protected:
    CNyToolbarAction* RuleOf(CNyToolbar* toolbar) const { return GetToolbarAction(toolbar, this->m_pSection, nullptr); }
    // Looked up anew on each call, so it stays right after items have been inserted, moved or
    // removed.
    int Index() const { return IndexIn(m_pToolbar, m_pItem); }

    CNyRef<CNyToolbar> m_pToolbar;
    CNyRef<CNyToolbarItemBase> m_pItem;
};

using CToolbarButtonActionImpl = CToolbarItemActionBase<kClipToolbarButton>;
using CToolbarSeparatorActionImpl = CToolbarItemActionBase<kClipToolbarSeparator>;
using CToolbarControlActionImpl = CToolbarItemActionBase<kClipToolbarControl>;

// Delete, Copy, Rename, Duplicate and MoveTo are inherited and still act on the flyout itself, in
// the toolbar that holds it. The overrides below act on the contents of the shown toolbar.
class CToolbarFlyoutActionImpl final : public CToolbarItemActionBase<kClipToolbarFlyout, CNyToolbarFlyoutAction>
{
public:
    using CToolbarItemActionBase::CToolbarItemActionBase;

    // Goes to the end of the shown toolbar, not next to the flyout as with other items.
    CNyToolbarFlyout* InsertNewFlyout() override { return RuleOf(Shown())->InsertNewFlyout(kAppend); }
    ActionResult InsertSeparator() override { return Shown() ? InsertSeparatorInto(Shown(), kAppend) : NoToolbar(); }
    ActionResult RemoveItem(CNyToolbarItemBase* item) override
    {
        return Shown() ? RuleOf(Shown())->RemoveItem(item) : NoToolbar();
    }

    ActionResult Paste() override
    {
        // An unsuitable clipboard is reported ahead of a missing toolbar. Without a file the test
        // is skipped, and NoToolbar answers with kActionInvalidArgument.
        if (m_pSection && !CanPaste())
            return kActionNothingToPaste;
        return Shown() ? RuleOf(Shown())->Paste() : NoToolbar();
    }

    // The position counts the items of the shown toolbar, not of the one that holds the flyout.
    CNyToolbarItemBase* InsertItemCopy(CNyToolbarItemBase* item, int position) override
    {
        return RuleOf(Shown())->InsertItemCopy(item, position);
    }

    CNyToolbarButton* InsertCommand(CNyMenuMacro* command, int position) override
    {
        return RuleOf(Shown())->InsertCommand(command, position);
    }

    CNyToolbarFlyout* InsertFlyout(CNyToolbar* toolbar, int position) override
    {
        return RuleOf(Shown())->InsertFlyout(toolbar, position);
    }

    ActionResult InsertItemCopies(const ElementList<CNyToolbarItemBase>& items, int position) override
    {
        return Shown() ? RuleOf(Shown())->InsertItemCopies(items, position) : NoToolbar();
    }

    ActionResult InsertCommands(const ElementList<CNyMenuMacro>& commands, int position) override
    {
        return Shown() ? RuleOf(Shown())->InsertCommands(commands, position) : NoToolbar();
    }

    ActionResult InsertFlyouts(const ElementList<CNyToolbar>& toolbars, int position) override
    {
        return Shown() ? RuleOf(Shown())->InsertFlyouts(toolbars, position) : NoToolbar();
    }

    ActionResult RemoveItems(const ElementList<CNyToolbarItemBase>& items) override
    {
        return Shown() ? RuleOf(Shown())->RemoveItems(items) : NoToolbar();
    }

private:
    // Resolved on each call, so a flyout that has been pointed elsewhere is followed to its new
    // toolbar.
    CNyToolbar* Shown() const { return m_pSection ? ShownToolbarOf(m_pItem) : nullptr; }
    // Tells a flyout whose toolbar can't be found from a rule that was bound without a file or an
    // item.
    ActionResult NoToolbar() const { return m_pSection && m_pItem ? kActionNotFound : kActionInvalidArgument; }
};

} // namespace

CNyToolbarButtonAction* GetToolbarButtonAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar)
{
    return BindAction<CToolbarButtonActionImpl>(item, file, toolbar);
}

CNyToolbarSeparatorAction* GetToolbarSeparatorAction(CNyToolbarItemBase* item, CNyCustSection* file,
                                                     CNyToolbar* toolbar)
{
    return BindAction<CToolbarSeparatorActionImpl>(item, file, toolbar);
}

CNyToolbarControlAction* GetToolbarControlAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar)
{
    return BindAction<CToolbarControlActionImpl>(item, file, toolbar);
}

CNyToolbarFlyoutAction* GetToolbarFlyoutAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar)
{
    return BindAction<CToolbarFlyoutActionImpl>(item, file, toolbar);
}

// Entry point for callers that don't know the item's type; the functions above leave it to the
// caller to pick the right one.
CNyToolbarItemBaseAction* GetToolbarItemBaseAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar)
{
    if (!item)
        return nullptr;
    switch (item->GetType()) {
    case kToolbarItemButton:
        return GetToolbarButtonAction(item, file, toolbar);
    case kToolbarItemSeparator:
        return GetToolbarSeparatorAction(item, file, toolbar);
    case kToolbarItemControl:
        return GetToolbarControlAction(item, file, toolbar);
    case kToolbarItemFlyout:
        return GetToolbarFlyoutAction(item, file, toolbar);
    }
    return nullptr;
}
