/*
 * Edits the keyboard shortcuts of a file, both as a collection and one at a time. A shortcut
 * points to its command by id, so copying a shortcut or making one from a command first has to get
 * that command into the file. Pasting on a single shortcut uses the collection's insert methods
 * too, but starts behind that shortcut.
 */
#include "rules/MenuAcceleratorAction.h"

#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

namespace {

class CMenuAcceleratorRootActionImpl final
    : public CCollectionActionBase<CNyMenuAcceleratorRootAction, CNyMenuAcceleratorRoot, kClipKeyboardShortcut>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    bool CanPaste() const override { return ClipboardHolds({kClipKeyboardShortcut, kClipCommand}); }

    CNyMenuAccelerator* InsertCopy(CNyMenuAccelerator* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const QString id = IdForCopy(m_pSection, IdFamily::Accelerator, source);
        CNyMenuAccelerator* copy = InsertCopyWithId(m_pCollection, position, source, id);
        // The copy still refers to a command of the source's file, so that file is passed along to
        // find it.
        ImportCommandOf(copy, source->GetCustSection());
        return copy;
    }

    ActionResult Remove(CNyMenuAccelerator* shortcut) override { return RemoveIfPresent(m_pCollection, shortcut); }

    CNyMenuAccelerator* InsertCommand(CNyMenuMacro* command, int position) override
    {
        // Yields null without a collection or when the import fails, so no shortcut is inserted
        // without a command to run.
        command = m_pCollection ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        CNyMenuAccelerator* shortcut = m_pCollection->Insert(position, GenerateAcceleratorId(m_pSection));
        shortcut->SetMacroId(command->GetElementId());
        shortcut->SetKeys(QStringLiteral("NONE"), {}, QStringLiteral("false"));
        return shortcut;
    }

private:
    // Supplies the base class's paste with both ways in: InsertCopy() for shortcuts and
    // InsertCommand() for commands.
    PasteInsert PastedEntries() override { return CopiesOrCommandsInto<CNyMenuAccelerator>(this); }
};

class CMenuAcceleratorActionImpl final : public CMemberActionBase<CNyMenuAcceleratorAction, ShortcutsOf,
                                                                  GetMenuAcceleratorRootAction, kClipKeyboardShortcut>
{
public:
    using CMemberActionBase::CMemberActionBase;

    ActionResult Rename(const QString& name) override
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        // The name is checked before the command is looked up, so a bad name is reported even when
        // the command is missing too.
        if (const ActionResult result = CheckElementName(name, false); result != kActionOk)
            return result;
        CNyMenuMacro* command = FindMacroById(m_pSection, m_pElement->GetMacroId());
        // Everything else that uses this command shows the new name as well.
        return command ? RenameElement(command, name) : kActionCommandNotFound;
    }

    ActionResult Delete() override { return CollectionRule()->Remove(m_pElement); }

    ActionResult Paste() override
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        return PasteAfter(m_pSection, CanPaste(), IndexInParent(),
                          CopiesOrCommandsInto<CNyMenuAccelerator>(CollectionRule()));
    }

    // Must accept the same kinds as the collection's CanPaste(), because Paste() inserts through
    // the collection.
    bool CanPaste() const override { return ClipboardHolds({kClipKeyboardShortcut, kClipCommand}); }
};

} // namespace

CNyMenuAcceleratorAction* GetMenuAcceleratorAction(CNyMenuAccelerator* shortcut, CNyCustSection* file)
{
    return BindAction<CMenuAcceleratorActionImpl>(shortcut, file);
}

CNyMenuAcceleratorRootAction* GetMenuAcceleratorRootAction(CNyMenuAcceleratorRoot* collection, CNyCustSection* file)
{
    return BindAction<CMenuAcceleratorRootActionImpl>(collection, file);
}
