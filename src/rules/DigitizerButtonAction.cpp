/*
 * Fills, copies, moves and pastes digitizer buttons, with one rule for a group and one for a
 * single button. The button rule finds its place in the group and leaves inserting, pasting and
 * removing to the group rule, which it binds anew for each call. Commands reach a button through
 * AssignCommandToSlot, which imports them when they come from another file. Operations that take a
 * command prefer the first empty button, except InsertCommand, which adds a button at a given
 * position.
 */
#include "rules/DigitizerButtonAction.h"

#include "rules/ActionShapes.h"
#include "rules/CommandImport.h"
#include "rules/CommandSlots.h"

#include <algorithm>

namespace {

// The lookup runs in the button's own file, so it also works for a button that was copied from
// another file. An empty button gives null unless an empty id finds a command.
CNyMenuMacro* CommandOf(const CNyDigitizerButtonItem* button)
{
    return button ? FindMacroById(button->GetCustSection(), button->GetMacroId()) : nullptr;
}

class CDigitizerButtonGroupActionImpl final : public CNyDigitizerButtonGroupAction
{
public:
    CDigitizerButtonGroupActionImpl(CNyDigitizerButtonGroup* group, CNyCustSection* file)
        : CNyAction(file), m_pGroup(file ? group : nullptr)
    {}

    CNyDigitizerButtonItem* InsertNewButton(int position) override
    {
        return m_pGroup ? m_pGroup->Items().Insert(position, GenerateDigitizerButtonId(m_pSection)) : nullptr;
    }

    ActionResult Paste() override
    {
        if (!m_pGroup)
            return kActionInvalidArgument;
        return PasteEntries(m_pSection, CanPaste(), [this](const ClipboardEntry& entry) { return PasteEntry(entry); });
    }

    bool CanPaste() const override { return ClipboardHolds({kClipDigitizerButton, kClipCommand}); }

    CNyDigitizerButtonItem* InsertCopy(CNyDigitizerButtonItem* source, int position) override
    {
        if (!m_pGroup || !source)
            return nullptr;
        const QString id = IdForCopy(m_pSection, IdFamily::DigitizerButton, source);
        CNyDigitizerButtonItem* copy = InsertCopyWithId(m_pGroup, position, source, id);
        // The copied id names a command of the source file. It is replaced by the id of the
        // imported command, or the copy ends up empty when the source file has no such command.
        if (source->GetCustSection() != m_pSection)
            AssignCommandToSlot(copy, source->GetCustSection(), source->GetMacroId());
        return copy;
    }

    ActionResult Remove(CNyDigitizerButtonItem* button) override { return RemoveFrom(m_pGroup, button); }

    CNyDigitizerButtonItem* AssignCommandToFirstEmpty(CNyMenuMacro* command) override
    {
        CNyDigitizerButtonItem* button = FirstEmptyButton();
        if (!button)
            return AppendCommand(command);
        // A null command, or one that its id would not find, leaves the empty button as it was and
        // gives null.
        return AssignCommandToSlot(button, command) == kActionOk ? button : nullptr;
    }

    CNyDigitizerButtonItem* InsertCommand(CNyMenuMacro* command, int position) override
    {
        // Imported before the button is inserted, so a null command or an unbound group adds no
        // button.
        command = m_pGroup ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        CNyDigitizerButtonItem* button = InsertNewButton(position);
        // The command belongs to this file by now, so its id is taken over without a second
        // import.
        AssignCommandToSlot(button, command);
        return button;
    }

private:
    CNyDigitizerButtonItem* FirstEmptyButton() const
    {
        if (!m_pGroup)
            return nullptr;
        const auto found = std::ranges::find_if(m_pGroup->Items(), &CNyDigitizerButtonItem::IsEmpty);
        return found == m_pGroup->Items().end() ? nullptr : *found;
    }

    ActionResult PasteEntry(const ClipboardEntry& entry)
    {
        // Searched afresh for each entry. With one empty button and three entries that have
        // commands, the first entry fills the button and the other two are appended.
        CNyDigitizerButtonItem* button = FirstEmptyButton();
        if (!button) {
            const PasteInsert insert = CopiesOrCommandsInto<CNyDigitizerButtonItem>(this);
            return insert(entry, kAppend) ? kActionOk : kActionInvalidArgument;
        }
        // An empty button takes over just the command of a copied button, whereas an appended one
        // is a copy of the whole button. An entry without a command is refused, and the button
        // stays free for the next entry.
        const CNyMenuMacro* command =
            entry.kind == kClipCommand ? entry.As<CNyMenuMacro>() : CommandOf(entry.As<CNyDigitizerButtonItem>());
        return command ? AssignCommandToSlot(button, command) : kActionCommandNotFound;
    }

    CNyRef<CNyDigitizerButtonGroup> m_pGroup;
};

class CDigitizerButtonItemActionImpl final : public CNyDigitizerButtonItemAction
{
public:
    // The button is dropped when there is no file, but the group is kept, so methods that work on
    // the button test the button or its index.
    CDigitizerButtonItemActionImpl(CNyDigitizerButtonItem* button, CNyCustSection* file, CNyDigitizerButtonGroup* group)
        : CNyAction(file), m_pGroup(group), m_pButton(file ? button : nullptr)
    {}

    CNyDigitizerButtonItem* InsertNewButtonAfter() override
    {
        const int index = IndexIn(m_pGroup, m_pButton);
        // A button at index 2 gets its new neighbour at 3. A button that is not in the group has a
        // negative index, and nothing is inserted.
        return index < 0 ? nullptr : GroupRule()->InsertNewButton(index + 1);
    }

    ActionResult AssignCommand(CNyMenuMacro* command) override { return AssignCommandToSlot(m_pButton, command); }

    ActionResult ClearAssignment() override { return ClearSlot(m_pButton, kClipDigitizerButton); }

    ActionResult Delete() override { return GroupRule()->Remove(m_pButton); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipDigitizerButton, m_pButton, startNew); }
    // The group does the pasting, but a rule whose button is gone refuses, even if the group is
    // still there.
    ActionResult Paste() override { return m_pButton ? GroupRule()->Paste() : kActionInvalidArgument; }
    bool CanPaste() const override { return GroupRule()->CanPaste(); }

    CNyDigitizerButtonItem* Duplicate() override
    {
        if (!m_pGroup)
            return nullptr;
        return DuplicateElement(kClipDigitizerButton, m_pGroup, m_pButton,
                                [this](int position) { return GroupRule()->InsertCopy(m_pButton, position); });
    }

    CNyDigitizerButtonItem* MoveTo(CNyDigitizerButtonGroup* target, int position) override
    {
        // The button must still be in the group this rule was bound with; otherwise nothing is
        // moved or copied.
        if (!target || IndexIn(m_pGroup, m_pButton) < 0)
            return nullptr;
        // This is the one case that moves the button itself. In the cases below the original stays
        // in its group.
        if (target == m_pGroup)
            return MoveWithinFile(m_pGroup, m_pButton, target, position);
        if (m_pButton->IsEmpty())
            return nullptr;
        // Bound to the target's own file, because the new id and any imported command have to
        // belong there.
        CNyDigitizerButtonGroupAction* targetRule = GetDigitizerButtonGroupAction(target, target->GetCustSection());
        if (target->GetCustSection() == m_pSection)
            return targetRule->InsertCopy(m_pButton, position);
        // The position is not used here: the command goes to the first empty button, or to an
        // appended one.
        return targetRule->AssignCommandToFirstEmpty(CommandOf(m_pButton));
    }

private:
    // The group may be null. Callers use the result untested and leave it to the group rule's own
    // tests to refuse.
    CNyDigitizerButtonGroupAction* GroupRule() const { return GetDigitizerButtonGroupAction(m_pGroup, m_pSection); }

    CNyRef<CNyDigitizerButtonGroup> m_pGroup;
    CNyRef<CNyDigitizerButtonItem> m_pButton;
};

} // namespace

CNyDigitizerButtonGroupAction* GetDigitizerButtonGroupAction(CNyDigitizerButtonGroup* group, CNyCustSection* file)
{
    return BindAction<CDigitizerButtonGroupActionImpl>(group, file);
}

CNyDigitizerButtonItemAction* GetDigitizerButtonItemAction(CNyDigitizerButtonItem* button, CNyCustSection* file,
                                                           CNyDigitizerButtonGroup* group)
{
    return BindAction<CDigitizerButtonItemActionImpl>(button, file, group);
}
