/*
 * Implements the rules for tablet menus, their rows and their cells. Whole menus can be copied,
 * but within a menu just the commands in the cells change. A paste on a cell is handed to the rule
 * of its row, which fills the first empty cell for each entry. Assigning or clearing through the
 * cell's own rule acts on that very cell.
 */
#include "rules/TabletMenuAction.h"

#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/CommandSlots.h"

namespace {

/// "" for an empty cell, whatever id it still holds.
QString CommandIdOf(const CNyTabletMenuItem* cell)
{
    return cell->IsEmpty() ? QString() : cell->GetMacroId();
}

class CTabletMenuRootActionImpl final
    : public CCollectionActionBase<CNyTabletMenuRootAction, CNyTabletMenuRoot, kClipTabletMenu>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyTabletMenu* InsertCopy(CNyTabletMenu* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        CNyTabletMenu* copy =
            InsertCopyWithId(m_pCollection, position, source, IdForCopy(m_pSection, IdFamily::TabletMenu, source));
        if (source->GetCustSection() != m_pSection) {
            // The copied cells still hold command ids of the source file, so that file is passed
            // along with each id. CommandIdOf keeps an id left behind in an empty cell from being
            // taken for a command.
            for (CNyTabletMenuItem* cell : copy->Items())
                AssignCommandToSlot(cell, source->GetCustSection(), CommandIdOf(cell));
        }
        return copy;
    }

    ActionResult Remove(CNyTabletMenu* menu) override { return RemoveIfPresent(m_pCollection, menu); }
};

class CTabletMenuActionImpl final
    : public CMemberActionBase<CNyTabletMenuAction, TabletMenusOf, GetTabletMenuRootAction, kClipTabletMenu>
{
public:
    using CMemberActionBase::CMemberActionBase;

    ActionResult Delete() override { return CollectionRule()->Remove(m_pElement); }
    // Does nothing and still reports success; that a menu takes no paste shows in CanPaste.
    ActionResult Paste() override { return kActionOk; }
    bool CanPaste() const override { return false; }
};

class CTabletMenuRowActionImpl final : public CNyTabletMenuRowAction
{
public:
    // Without a file the row is held as null, which AssignCommandToFirstEmpty and Paste report as
    // an invalid argument.
    CTabletMenuRowActionImpl(CNyTabletMenuRow* row, CNyCustSection* file)
        : CNyAction(file), m_pRow(file ? row : nullptr)
    {}

    bool CanPaste() const override { return ClipboardHolds({kClipTabletMenuItem, kClipCommand}); }

    ActionResult AssignCommandToFirstEmpty(CNyMenuMacro* command) override
    {
        // A null command is refused here, because FillFirstEmpty would report it as a command that
        // was not found.
        return m_pRow && command ? FillFirstEmpty(command) : kActionInvalidArgument;
    }

    ActionResult Paste() override
    {
        if (!m_pRow)
            return kActionInvalidArgument;
        return PasteEntries(m_pSection, CanPaste(), [this](const ClipboardEntry& entry) {
            // Null when the entry is not a cell, which then selects the command branch. The
            // command of a cell is looked up in the file the cell came from.
            const auto* cell = entry.As<CNyTabletMenuItem>();
            return FillFirstEmpty(cell ? FindMacroById(cell->GetCustSection(), CommandIdOf(cell))
                                       : entry.As<CNyMenuMacro>());
        });
    }

private:
    // Searches afresh on each call. In a row of three with just column 0 filled, the first command
    // goes to column 1 and the next to column 2; a third gets kActionNoFreeCell. A null command is
    // reported only once an empty cell is found, so a full row takes precedence.
    ActionResult FillFirstEmpty(const CNyMenuMacro* command)
    {
        for (int column = 0; column < m_pRow->GetItemCount(); ++column) {
            if (CNyTabletMenuItem* cell = m_pRow->GetItemAt(column); cell && cell->IsEmpty())
                return command ? AssignCommandToSlot(cell, command) : kActionCommandNotFound;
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
    bool CanPaste() const override { return RowRule()->CanPaste(); }
    // The bound cell has to exist, but the row decides which cell is filled.
    ActionResult Paste() override { return m_pCell ? RowRule()->Paste() : kActionInvalidArgument; }

    ActionResult AssignCommand(CNyMenuMacro* command) override { return AssignCommandToSlot(m_pCell, command); }

    ActionResult ClearAssignment() override { return ClearSlot(m_pCell, kClipTabletMenuItem); }

private:
    // The menu can be null because GetTabletMenuRowAction ignores that parameter.
    CNyTabletMenuRowAction* RowRule() const { return GetTabletMenuRowAction(m_pRow, m_pSection, nullptr); }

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

// The menu is not used; the row is, since pasting goes through it.
CNyTabletMenuItemAction* GetTabletMenuItemAction(CNyTabletMenuItem* cell, CNyCustSection* file, CNyTabletMenu*,
                                                 CNyTabletMenuRow* row)
{
    return BindAction<CTabletMenuItemActionImpl>(cell, file, row);
}
