/*
 * Carries out edits on double-click actions and on the command each one refers to by id. The rule
 * of the collection makes new actions and copies; the rules of an action and of its command node
 * reach it through CollectionRule() or GetDoubleClickRootAction(), so ids, names and text ids are
 * drawn in one place. A command that comes in is first imported into the file of the receiving
 * action, and only the resulting id is stored. The command node holds the same element as the
 * action node and looks the command up by that id.
 */
#include "rules/DoubleClickAction.h"

#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

namespace {

class CDoubleClickRootActionImpl final
    : public CCollectionActionBase<CNyDoubleClickRootAction, CNyDoubleClickRoot, kClipDoubleClickAction>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyDoubleClickAction* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        // The id is drawn while the arguments are evaluated, so before the new action is in the
        // collection.
        CNyDoubleClickAction* action = m_pCollection->Insert(kAppend, GenerateDoubleClickId(m_pSection));
        action->SetName(GenerateDoubleClickName(m_pSection));
        action->SetNameXlsId(GenerateXlsId(m_pSection));
        return action;
    }

    bool CanPaste() const override { return ClipboardHolds({kClipDoubleClickAction, kClipDoubleClickActionItem}); }

    CNyDoubleClickAction* InsertCopy(CNyDoubleClickAction* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        // The id is settled before the insertion, while the copy can't yet count as a user of it.
        // A DCU_0003 from another file stays DCU_0003 if that is free here; within one file the
        // copy always draws a new number.
        const QString id = IdForCopy(m_pSection, IdFamily::DoubleClick, source);
        const CCopyTextIds textIds(m_pSection, source);
        CNyDoubleClickAction* copy = InsertCopyWithId(m_pCollection, position, source, id);
        textIds.ApplyTo(copy);
        // Comes last because it works on the inserted copy. It takes the file of the source, which
        // can differ from m_pSection.
        ImportCommandOf(copy, source->GetCustSection());
        return copy;
    }

    CNyDoubleClickAction* InsertCommand(CNyMenuMacro* command, int /*position*/) override
    {
        // Without a collection nothing is imported, and the null command then shares the exit
        // below. Importing before AddNew() means that a failed import leaves no empty action
        // behind.
        command = m_pCollection ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        // Can't be null here: AddNew() fails only without a collection, which was ruled out above.
        CNyDoubleClickAction* action = AddNew();
        action->SetMacroId(command->GetElementId());
        return action;
    }

private:
    PasteInsert PastedEntries() override { return CopiesOrCommandsInto<CNyDoubleClickAction>(this); }
};

/// What the rules of an action and of its command node do alike.
template <typename Interface>
class CDoubleClickNodeAction : public Interface
{
public:
    CNyDoubleClickAction* NewDoubleClickAction() override { return CollectionRule()->AddNew(); }

    ActionResult AssignCommand(CNyMenuMacro* command) override
    {
        if (!m_pAction || !command)
            return kActionInvalidArgument;
        // Refused before the action changes: an id that finds no command would clear it.
        const QString id = ImportCommandIdOf(this->m_pSection, *command);
        if (id.isEmpty())
            return kActionInvalidArgument;
        m_pAction->SetMacroId(id);
        return kActionOk;
    }

protected:
    // The leaf classes initialise the virtual base CNyAction with the file, and virtual bases are
    // constructed first, so m_pSection is already set here. Without a file the action is dropped
    // too, which lets the methods test m_pAction alone.
    explicit CDoubleClickNodeAction(CNyDoubleClickAction* action) : m_pAction(this->m_pSection ? action : nullptr) {}

    CNyDoubleClickRoot* Collection() const { return DoubleClickActionsOf(this->m_pSection); }
    CNyDoubleClickRootAction* CollectionRule() const
    {
        return GetDoubleClickRootAction(Collection(), this->m_pSection);
    }

    // The caller must have checked m_pAction. The id is stored before the result is known, so a
    // failed import clears the old command. An empty id is an error only if the source is another
    // file; within one file it gives kActionOk.
    ActionResult AssignCommandId(const CNyCustSection* source, const QString& macroId)
    {
        m_pAction->SetMacroId(ImportCommandId(this->m_pSection, source, macroId));
        const bool importFailed = source != this->m_pSection && m_pAction->GetMacroId().isEmpty();
        return importFailed ? kActionInvalidArgument : kActionOk;
    }

    /// An action has room for one command only.
    ActionResult PasteCommand()
    {
        // An entry that yields no command needs no test here, since AssignCommand() refuses null.
        return PasteSingleEntry(this->m_pSection, this->CanPaste(), [this](const ClipboardEntry& entry) {
            return AssignCommand(entry.As<CNyMenuMacro>());
        });
    }

    CNyRef<CNyDoubleClickAction> m_pAction;
};

class CDoubleClickActionActionImpl final : public CDoubleClickNodeAction<CNyDoubleClickActionAction>
{
public:
    CDoubleClickActionActionImpl(CNyDoubleClickAction* action, CNyCustSection* file)
        : CNyAction(file), CDoubleClickNodeAction(action)
    {}

    ActionResult Rename(const QString& name) override { return RenameElement(m_pAction, name); }
    ActionResult Delete() override { return CollectionRule()->Remove(m_pAction); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipDoubleClickAction, m_pAction, startNew); }

    CNyDoubleClickAction* Duplicate() override
    {
        // Source and copy share a file here, so InsertCopy() gives the copy an id of its own.
        return DuplicateElement(kClipDoubleClickAction, Collection(), m_pAction,
                                [this](int position) { return CollectionRule()->InsertCopy(m_pAction, position); });
    }

    ActionResult Paste() override
    {
        if (!m_pAction)
            return kActionInvalidArgument;
        const int index = IndexIn(Collection(), m_pAction);
        // Whole actions are inserted after this one. Any other kind is taken as a command and
        // replaces the one this action has, provided that the action is still found in its
        // collection.
        if (index >= 0 && GetClipboardKind() != kClipDoubleClickAction)
            return PasteCommand();
        return PasteAfter(m_pSection, CanPaste(), index, CopiesInto(CollectionRule()));
    }

    bool CanPaste() const override
    {
        return ClipboardHolds({kClipDoubleClickAction, kClipDoubleClickActionItem, kClipCommand});
    }

    ActionResult CopyFrom(CNyDoubleClickAction* other) override
    {
        if (!m_pAction || !other)
            return kActionInvalidArgument;
        // The element id is left alone. Name and object name stay changed even if the command then
        // can't be imported and the result is an error.
        m_pAction->SetName(other->GetName());
        m_pAction->SetObjectName(other->GetObjectName());
        return AssignCommandId(other->GetCustSection(), other->GetMacroId());
    }

    CNyDoubleClickAction* MoveTo(CNyDoubleClickRoot* target, int position) override
    {
        // The copy is made by the rule of the target collection with the target's file, so its id
        // is checked against the ids used there and not against those of this file.
        return MoveElement(Collection(), m_pAction, target, position, [&](CNyCustSection* targetFile) {
            return GetDoubleClickRootAction(target, targetFile)->InsertCopy(m_pAction, position);
        });
    }
};

class CDoubleClickActionItemActionImpl final : public CDoubleClickNodeAction<CNyDoubleClickActionItemAction>
{
public:
    CDoubleClickActionItemActionImpl(CNyDoubleClickAction* action, CNyCustSection* file)
        : CNyAction(file), CDoubleClickNodeAction(action)
    {}

    ActionResult Rename(const QString&) override { return kActionInvalidArgument; }
    CNyDoubleClickAction* Duplicate() override { return nullptr; }
    ActionResult Paste() override { return m_pAction ? PasteCommand() : kActionInvalidArgument; }
    // Whole actions are left out, because Paste() on this node can only assign a command.
    bool CanPaste() const override { return ClipboardHolds({kClipDoubleClickActionItem, kClipCommand}); }

    ActionResult Delete() override
    {
        if (!m_pAction)
            return kActionInvalidArgument;
        // Must come before the id is cleared, as Command() finds the command through that id.
        RemoveElementFromClipboard(Command(), kClipDoubleClickActionItem);
        m_pAction->SetMacroId({});
        return kActionOk;
    }

    ActionResult Copy(bool startNew) override
    {
        // Tells an action without a command from a rule without an action; the latter passes a
        // null command on to CopyToClipboard().
        if (m_pAction && !Command())
            return kActionNotFound;
        return CopyToClipboard(kClipDoubleClickActionItem, Command(), startNew);
    }

    CNyDoubleClickAction* AssignCommandTo(CNyDoubleClickAction* other) override
    {
        if (!other)
            return nullptr;
        // Goes through the rule of the other action with that action's file, so the command is
        // imported there. If this action has no command, AssignCommand() refuses the null and the
        // result is null.
        const ActionResult result =
            GetDoubleClickActionAction(other, other->GetCustSection())->AssignCommand(Command());
        return result == kActionOk ? other : nullptr;
    }

    CNyDoubleClickAction* MoveTo(CNyDoubleClickRoot* target, int position) override
    {
        if (!target)
            return nullptr;
        // This action keeps its command. The position has no effect, since InsertCommand() ignores
        // it.
        return GetDoubleClickRootAction(target, target->GetCustSection())->InsertCommand(Command(), position);
    }

private:
    // Looked up anew on each call, so it follows every change of the stored id. Null without an
    // action or when the id finds no command.
    CNyMenuMacro* Command() const { return m_pAction ? FindMacroById(m_pSection, m_pAction->GetMacroId()) : nullptr; }
};

} // namespace

CNyDoubleClickRootAction* GetDoubleClickRootAction(CNyDoubleClickRoot* collection, CNyCustSection* file)
{
    return BindAction<CDoubleClickRootActionImpl>(collection, file);
}

CNyDoubleClickActionAction* GetDoubleClickActionAction(CNyDoubleClickAction* action, CNyCustSection* file)
{
    return BindAction<CDoubleClickActionActionImpl>(action, file);
}

// Binds the same element as GetDoubleClickActionAction(); the choice between the two decides
// whether Delete() removes the action or only clears its command.
CNyDoubleClickActionItemAction* GetDoubleClickActionItemAction(CNyDoubleClickAction* action, CNyCustSection* file)
{
    return BindAction<CDoubleClickActionItemActionImpl>(action, file);
}
