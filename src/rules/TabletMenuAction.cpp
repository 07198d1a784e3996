#include "rules/TabletMenuAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

namespace {

/// "" for an empty cell, whatever id it still holds.
QString CommandIdOf(const CNyTabletMenuItem* cell)
{
    return cell->IsEmpty() ? QString() : cell->GetMacroId();
}

ActionResult AssignToCell(CNyTabletMenuItem* cell, const CNyMenuMacro* command)
{
    return AssignCommandToSlot(cell, command->GetCustSection(), command->GetElementId());
}

class CTabletMenuRootActionImpl final : public CNyTabletMenuRootAction
{
public:
    CTabletMenuRootActionImpl(CNyTabletMenuRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    bool CanPaste() const override { return ClipboardHolds({kClipTabletMenu}); }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(m_pSection, CanPaste(), CopiesInto(this)) : kActionInvalidArgument;
    }

    CNyTabletMenu* InsertCopy(CNyTabletMenu* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        CNyTabletMenu* copy =
            InsertCopyWithId(m_pCollection, position, source, IdForCopy(m_pSection, IdFamily::TabletMenu, source));
        if (source->GetCustSection() != m_pSection) {
            for (CNyTabletMenuItem* cell : copy->Items())
                AssignCommandToSlot(cell, source->GetCustSection(), CommandIdOf(cell));
        }
        return copy;
    }

    ActionResult Remove(CNyTabletMenu* menu) override
    {
        const ActionResult result = RemoveFrom(m_pCollection, menu);
        return result == kActionNotFound ? kActionOk : result;
    }

private:
    CNyRef<CNyTabletMenuRoot> m_pCollection;
};

class CTabletMenuActionImpl final : public CNyTabletMenuAction
{
public:
    CTabletMenuActionImpl(CNyTabletMenu* menu, CNyCustSection* file) : CNyAction(file), m_pMenu(file ? menu : nullptr)
    {}

    ActionResult Delete() override { return Collection().Remove(m_pMenu); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipTabletMenu, m_pMenu, startNew); }
    ActionResult Paste() override { return kActionOk; }
    bool CanPaste() const override { return false; }

    CNyTabletMenu* Duplicate() override
    {
        return DuplicateElement(kClipTabletMenu, TabletMenusOf(m_pSection), m_pMenu,
                                [this](int position) { return Collection().InsertCopy(m_pMenu, position); });
    }

    CNyTabletMenu* MoveTo(CNyTabletMenuRoot* target, int position) override
    {
        return MoveElement(TabletMenusOf(m_pSection), m_pMenu, target, position, [&](CNyCustSection* file) {
            return GetTabletMenuRootAction(target, file)->InsertCopy(m_pMenu, position);
        });
    }

private:
    CTabletMenuRootActionImpl Collection() const { return {TabletMenusOf(m_pSection), m_pSection}; }

    CNyRef<CNyTabletMenu> m_pMenu;
};

class CTabletMenuRowActionImpl final : public CNyTabletMenuRowAction
{
public:
    CTabletMenuRowActionImpl(CNyTabletMenuRow* row, CNyCustSection* file)
        : CNyAction(file), m_pRow(file ? row : nullptr)
    {}

    bool CanPaste() const override { return ClipboardHolds({kClipTabletMenuItem, kClipCommand}); }

    ActionResult AssignCommandToFirstEmpty(CNyMenuMacro* command) override
    {
        return m_pRow && command ? FillFirstEmpty(command) : kActionInvalidArgument;
    }

    ActionResult Paste() override
    {
        if (!m_pRow)
            return kActionInvalidArgument;
        return PasteEntries(m_pSection, CanPaste(), [this](const ClipboardEntry& entry) {
            const auto* cell = entry.As<CNyTabletMenuItem>();
            return FillFirstEmpty(cell ? FindCommand(cell->GetCustSection(), CommandIdOf(cell))
                                       : entry.As<CNyMenuMacro>());
        });
    }

private:
    ActionResult FillFirstEmpty(const CNyMenuMacro* command)
    {
        for (int column = 0; column < m_pRow->GetItemCount(); ++column) {
            if (CNyTabletMenuItem* cell = m_pRow->GetItemAt(column); cell && cell->IsEmpty())
                return command ? AssignToCell(cell, command) : kActionCommandNotFound;
        }
        return kActionNoFreeCell;
    }

    CNyRef<CNyTabletMenuRow> m_pRow;
};

class CTabletMenuItemActionImpl final : public CNyTabletMenuItemAction
{
public:
    CTabletMenuItemActionImpl(CNyTabletMenuItem* cell, CNyCustSection* file, CNyTabletMenuRow* row)
        : CNyAction(file), m_pRow(row), m_pCell(file ? cell : nullptr)
    {}

    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipTabletMenuItem, m_pCell, startNew); }
    bool CanPaste() const override { return Row().CanPaste(); }
    ActionResult Paste() override { return m_pCell ? Row().Paste() : kActionInvalidArgument; }

    ActionResult AssignCommand(CNyMenuMacro* command) override
    {
        return m_pCell && command ? AssignToCell(m_pCell, command) : kActionInvalidArgument;
    }

    ActionResult ClearAssignment() override
    {
        if (!m_pCell)
            return kActionInvalidArgument;
        m_pCell->SetMacroId({});
        m_pCell->SetEmpty(true);
        RemoveElementFromClipboard(m_pCell, kClipTabletMenuItem);
        return kActionOk;
    }

private:
    CTabletMenuRowActionImpl Row() const { return {m_pRow, m_pSection}; }

    CNyRef<CNyTabletMenuRow> m_pRow;
    CNyRef<CNyTabletMenuItem> m_pCell;
};

} // namespace

CNyTabletMenuRootAction* GetTabletMenuRootAction(CNyTabletMenuRoot* collection, CNyCustSection* file)
{
    return BindAction<CTabletMenuRootActionImpl>(collection, file);
}

CNyTabletMenuAction* GetTabletMenuAction(CNyTabletMenu* menu, CNyCustSection* file)
{
    return BindAction<CTabletMenuActionImpl>(menu, file);
}

CNyTabletMenuRowAction* GetTabletMenuRowAction(CNyTabletMenuRow* row, CNyCustSection* file, CNyTabletMenu*)
{
    return BindAction<CTabletMenuRowActionImpl>(row, file);
}

CNyTabletMenuItemAction* GetTabletMenuItemAction(CNyTabletMenuItem* cell, CNyCustSection* file, CNyTabletMenu*,
                                                 CNyTabletMenuRow* row)
{
    return BindAction<CTabletMenuItemActionImpl>(cell, file, row);
}
