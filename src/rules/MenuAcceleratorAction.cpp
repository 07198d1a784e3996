#include "rules/MenuAcceleratorAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

namespace {

class CMenuAcceleratorRootActionImpl final : public CNyMenuAcceleratorRootAction
{
public:
    CMenuAcceleratorRootActionImpl(CNyMenuAcceleratorRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(collection)
    {}

    ActionResult Paste() override
    {
        if (!IsBound())
            return kActionInvalidArgument;
        return PasteAtEnd(m_pSection, CanPaste(), CopiesOrCommandsInto<CNyMenuAccelerator>(this));
    }

    bool CanPaste() const override { return ClipboardHolds({kClipKeyboardShortcut, kClipCommand}); }

    CNyMenuAccelerator* InsertCopy(CNyMenuAccelerator* source, int position) override
    {
        if (!IsBound() || !source)
            return nullptr;
        const QString id = IdForCopy(m_pSection, IdFamily::Accelerator, source);
        CNyMenuAccelerator* copy = InsertCopyWithId(m_pCollection, position, source, id);
        ImportCommandOf(copy, source->GetCustSection());
        return copy;
    }

    ActionResult Remove(CNyMenuAccelerator* shortcut) override { return RemoveIfPresent(m_pCollection, shortcut); }

    CNyMenuAccelerator* InsertCommand(CNyMenuMacro* command, int position) override
    {
        command = IsBound() ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        CNyMenuAccelerator* shortcut = m_pCollection->Insert(position, GenerateAcceleratorId(m_pSection));
        shortcut->SetMacroId(command->GetElementId());
        shortcut->SetKeys(QStringLiteral("NONE"), {}, QStringLiteral("false"));
        return shortcut;
    }

private:
    bool IsBound() const { return m_pSection && m_pCollection; }

    CNyRef<CNyMenuAcceleratorRoot> m_pCollection;
};

class CMenuAcceleratorActionImpl final : public CNyMenuAcceleratorAction
{
public:
    CMenuAcceleratorActionImpl(CNyMenuAccelerator* shortcut, CNyCustSection* file)
        : CNyAction(file), m_pShortcut(file ? shortcut : nullptr)
    {}

    ActionResult Rename(const QString& name) override
    {
        if (!m_pShortcut)
            return kActionInvalidArgument;
        if (const ActionResult result = CheckElementName(name, false); result != kActionOk)
            return result;
        CNyMenuMacro* command = FindCommand(m_pSection, m_pShortcut->GetMacroId());
        return command ? RenameElement(command, name) : kActionCommandNotFound;
    }

    ActionResult Delete() override { return CollectionRule()->Remove(m_pShortcut); }

    CNyMenuAccelerator* Duplicate() override
    {
        return DuplicateElement(kClipKeyboardShortcut, ShortcutsOf(m_pSection), m_pShortcut,
                                [this](int position) { return CollectionRule()->InsertCopy(m_pShortcut, position); });
    }

    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipKeyboardShortcut, m_pShortcut, startNew); }

    ActionResult Paste() override
    {
        if (!m_pShortcut)
            return kActionInvalidArgument;
        return PasteAfter(m_pSection, CanPaste(), IndexInParent(),
                          CopiesOrCommandsInto<CNyMenuAccelerator>(CollectionRule()));
    }

    bool CanPaste() const override { return ClipboardHolds({kClipKeyboardShortcut, kClipCommand}); }

    CNyMenuAccelerator* MoveTo(CNyMenuAcceleratorRoot* target, int position) override
    {
        return MoveElement(ShortcutsOf(m_pSection), m_pShortcut, target, position, [&](CNyCustSection* targetFile) {
            return GetMenuAcceleratorRootAction(target, targetFile)->InsertCopy(m_pShortcut, position);
        });
    }

private:
    int IndexInParent() const { return IndexIn(ShortcutsOf(m_pSection), m_pShortcut); }

    CNyMenuAcceleratorRootAction* CollectionRule() const
    {
        return GetMenuAcceleratorRootAction(ShortcutsOf(m_pSection), m_pSection);
    }

    CNyRef<CNyMenuAccelerator> m_pShortcut;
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
