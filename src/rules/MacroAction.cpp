/*
 * Creates, duplicates, imports and removes the commands of a file. The action of a single command
 * mostly delegates to the action of the collection, where InsertCopy() chooses between duplicating
 * and importing by comparing the command's file with its own. Additions go through the user group,
 * whereas removal searches all groups of the bound collection.
 */
#include "rules/MacroAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/References.h"

namespace {

class CMacroGroupRootActionImpl final : public CNyMacroGroupRootAction
{
public:
    CMacroGroupRootActionImpl(CNyMacroGroupRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(collection)
    {}

    CNyMenuMacro* AddNew() override
    {
        if (!IsBound())
            return nullptr;
        const QString name = GenerateCommandName(m_pSection);
        const QString cancelMacro = QStringLiteral("^C^C");
        CNyMenuMacro* command = GetUserMacroGroup(m_pSection)->CreateMacro(GenerateMacroId(m_pSection));
        command->SetName(name);
        command->SetNameXlsId(GenerateXlsId(m_pSection));
        command->SetMacro(cancelMacro);
        // The initial name and macro repeat the current ones, so a new command starts with no
        // difference between the two pairs.
        command->SetInitialName(name);
        command->SetInitialMacro(cancelMacro);
        return command;
    }

    CNyMenuMacro* InsertCopy(CNyMenuMacro* command) override
    {
        // Only the file is needed, not m_pCollection, because copies go to the user group of the
        // file.
        if (!m_pSection || !command)
            return nullptr;
        return command->GetCustSection() == m_pSection ? Duplicate(command) : Import(command);
    }

    ActionResult Remove(CNyMenuMacro* command) override
    {
        if (!IsBound() || !command)
            return kActionInvalidArgument;
        // The command may sit in any group, so each is asked until one removes it. A command of
        // another file ends in kActionNotFound.
        for (CNyMacroGroup* group : *m_pCollection) {
            if (group->RemoveMacro(command))
                return kActionOk;
        }
        return kActionNotFound;
    }

private:
    bool IsBound() const { return m_pSection && m_pCollection; }

    CNyMenuMacro* AppendToUserGroup(const CNyMenuMacro* source, const QString& id)
    {
        return InsertCopyWithId(GetUserMacroGroup(m_pSection), kAppend, source, id);
    }

    CNyMenuMacro* Import(const CNyMenuMacro* source)
    {
        // Comes before an id is chosen, so an equal command is reused and nothing is added.
        if (CNyMenuMacro* equivalent = FindEquivalentMacro(m_pSection, source))
            return equivalent;
        // Nothing could run a command without an id.
        const QString id = IdForCopy(m_pSection, IdFamily::Macro, source);
        // IdForCopy() may return an empty id, in which case a generated one takes its place.
        return AppendToUserGroup(source, id.isEmpty() ? GenerateMacroId(m_pSection) : id);
    }

    CNyMenuMacro* Duplicate(const CNyMenuMacro* source)
    {
        const CIdScope ids(m_pSection);
        // Unlike Import(), this always generates the id, because the source already uses its own
        // in this same file.
        CNyMenuMacro* copy = AppendToUserGroup(source, GenerateMacroId(m_pSection));
        CCopyTextIds(m_pSection, source).ApplyTo(copy);
        // The text id of the display name is set separately, and only if there is a display name.
        if (!copy->GetDisplayName().isEmpty())
            copy->SetDisplayNameXlsId(GenerateXlsId(m_pSection));
        return copy;
    }

    CNyRef<CNyMacroGroupRoot> m_pCollection;
};

class CMenuMacroActionImpl final : public CNyMenuMacroAction
{
public:
    CMenuMacroActionImpl(CNyMenuMacro* command, CNyCustSection* file) : CNyAction(file), m_pCommand(command) {}

    CNyMenuMacro* NewCommand() override { return CollectionRule()->AddNew(); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pCommand, name); }
    ActionResult Delete() override { return CollectionRule()->Remove(m_pCommand); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipCommand, m_pCommand, startNew); }

    CNyMenuMacro* Duplicate() override
    {
        // Copy() runs first and replaces the clipboard content, and if it fails nothing is
        // inserted. For a command that belongs to another file, InsertCopy() imports instead and
        // may return an existing command.
        return m_pSection && Copy(true) == kActionOk ? CollectionRule()->InsertCopy(m_pCommand) : nullptr;
    }

private:
    CNyMacroGroupRootAction* CollectionRule() const
    {
        return GetMacroGroupRootAction(CommandGroupsOf(m_pSection), m_pSection);
    }

    CNyRef<CNyMenuMacro> m_pCommand;
};

} // namespace

ActionResult CNyMacroGroupRootAction::InsertCopies(const ElementList<CNyMenuMacro>& commands)
{
    // The lambda ignores the position, since InsertCopy() takes none and appends to the user
    // group.
    return InsertEach(m_pSection, commands, kAppend,
                      [this](CNyMenuMacro* command, int) { return InsertCopy(command); });
}

ActionResult CNyMacroGroupRootAction::RemoveList(const ElementList<CNyMenuMacro>& commands)
{
    return RemoveEach(commands, [this](CNyMenuMacro* command) { return Remove(command); });
}

CNyMenuMacroAction* GetMenuMacroAction(CNyMenuMacro* command, CNyCustSection* file)
{
    return BindAction<CMenuMacroActionImpl>(command, file);
}

CNyMacroGroupRootAction* GetMacroGroupRootAction(CNyMacroGroupRoot* collection, CNyCustSection* file)
{
    return BindAction<CMacroGroupRootActionImpl>(collection, file);
}
