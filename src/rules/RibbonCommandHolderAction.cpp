/*
 * Fills and empties the command slot of a dialog box launcher or a split button. The three Assign
 * methods differ in where the command and key tip come from; each brings the command into the
 * target file and passes the resulting id to Fill, which sets the fields together. Paste picks the
 * Assign method by the kind of the clipboard entry. Filling needs both a holder and a file,
 * emptying only a holder.
 */
#include "rules/RibbonCommandHolderAction.h"

#include "base/Text.h"
#include "rules/ActionShapes.h"
#include "rules/CommandImport.h"

#include <algorithm>
#include <array>

namespace {

/// The buttons that the host implements itself.
constexpr std::array<QStringView, 3> kBuiltInIds{u"ZkIPEParagraphButton", u"ZkIPESpellCheckSettings",
                                                 u"ZkHatchLaunchDialogButton"};

// The kind follows from the id alone, whatever its case: "zkhatchlaunchdialogbutton" gives
// kHolderKindBuiltIn, while an empty id matches none and gives kHolderKindMacro.
CommandHolderKind KindOfCommand(const QString& macroId)
{
    const bool isBuiltIn = std::ranges::any_of(kBuiltInIds, [&](QStringView id) { return EqualsNoCase(id, macroId); });
    return isBuiltIn ? kHolderKindBuiltIn : kHolderKindMacro;
}

QString KeyTipOf(const CNyRibbonCommandHolder* holder)
{
    const auto* launcher = dynamic_cast<const CNyRibbonDialogBoxLauncher*>(holder);
    return launcher ? launcher->GetKeyTip() : QString();
}

/// Both holders follow the same rules, but only a launcher has an element id and a key tip.
template <typename Holder, ElementClipboardKind kClipboardKind>
class CRibbonCommandHolderActionImpl final : public CNyRibbonCommandHolderAction
{
public:
    // CNyAction is a virtual base, so this most derived class has to pass the file to it directly.
    CRibbonCommandHolderActionImpl(Holder* holder, CNyCustSection* file) : CNyAction(file), m_pHolder(holder) {}

    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipboardKind, m_pHolder, startNew); }
    bool CanPaste() const override { return ClipboardHolds({kClipboardKind, kClipRibbonCommandButton, kClipCommand}); }

    ActionResult Delete() override
    {
        if (!m_pHolder)
            return kActionInvalidArgument;
        m_pHolder->SetMacroId({});
        // The same kind that Fill sets for an empty id, so both ways of ending without a command
        // agree.
        m_pHolder->SetCommandKind(kHolderKindMacro);
        if (auto* launcher = Launcher()) {
            launcher->SetElementId({});
            launcher->SetKeyTip({});
        }
        RemoveElementFromClipboard(m_pHolder, kClipboardKind);
        return kActionOk;
    }

    ActionResult Paste() override
    {
        if (!IsBound())
            return kActionInvalidArgument;
        return PasteSingleEntry(m_pSection, CanPaste(), [this](const ClipboardEntry& entry) {
            if (entry.kind == kClipCommand)
                return AssignCommand(entry.As<CNyMenuMacro>());
            if (entry.kind == kClipRibbonCommandButton)
                return AssignFromCommandButton(entry.As<CNyRibbonCommandButton>());
            // CanPaste names three kinds, and the two others are handled above, so what is left is
            // a holder of this class's own type. A kind added there needs its own branch here, or
            // this cast would no longer fit.
            return AssignFromHolder(entry.As<Holder>());
        });
    }

    ActionResult AssignCommand(CNyMenuMacro* command) override
    {
        if (!IsBound() || !command)
            return kActionInvalidArgument;
        const CNyMenuMacro* own = ImportCommand(m_pSection, command);
        // A bare command brings no key tip, so the empty one clears whatever an earlier command
        // left on a launcher.
        Fill(own ? own->GetElementId() : QString(), {});
        return kActionOk;
    }

    ActionResult AssignFromCommandButton(CNyRibbonCommandButton* button) override
    {
        if (!IsBound() || !button)
            return kActionInvalidArgument;
        Fill(ImportCommandId(m_pSection, button->GetCustSection(), button->GetMacroId()), button->GetKeyTip());
        return kActionOk;
    }

    ActionResult AssignFromHolder(CNyRibbonCommandHolder* source) override
    {
        if (!IsBound() || !source)
            return kActionInvalidArgument;
        // Read before Fill, because `source` may be this very holder, and Fill overwrites its
        // kind.
        const int commandKind = source->GetCommandKind();
        Fill(ImportCommandId(m_pSection, source->GetCustSection(), source->GetMacroId()), KeyTipOf(source));
        // The source's kind wins over the one that Fill derived from the id, but only if a command
        // arrived; without one the holder stays kHolderKindMacro.
        if (!m_pHolder->GetMacroId().isEmpty())
            m_pHolder->SetCommandKind(commandKind);
        return kActionOk;
    }

private:
    bool IsBound() const { return m_pSection && m_pHolder; }
    // Null for a split button's command, which is how the steps meant for launchers are skipped.
    CNyRibbonDialogBoxLauncher* Launcher() const { return m_pHolder.As<CNyRibbonDialogBoxLauncher>(); }

    void Fill(const QString& macroId, const QString& keyTip)
    {
        m_pHolder->SetMacroId(macroId);
        m_pHolder->SetCommandKind(KindOfCommand(macroId));
        if (auto* launcher = Launcher()) {
            // Refilling a launcher keeps its element id. Delete clears the id, so the next fill
            // makes a new one.
            if (launcher->GetElementId().isEmpty())
                launcher->SetElementId(GenerateRibbonId(m_pSection));
            launcher->SetKeyTip(keyTip);
        }
    }

    CNyRef<CNyRibbonCommandHolder> m_pHolder;
};

using CRibbonDialogBoxLauncherActionImpl =
    CRibbonCommandHolderActionImpl<CNyRibbonDialogBoxLauncher, kClipRibbonDialogBoxLauncher>;
using CRibbonSplitButtonCommandActionImpl =
    CRibbonCommandHolderActionImpl<CNyRibbonSplitButtonCommand, kClipRibbonSplitButtonCommand>;

} // namespace

CNyRibbonDialogBoxLauncherAction* GetRibbonDialogBoxLauncherAction(CNyRibbonDialogBoxLauncher* launcher,
                                                                   CNyCustSection* file)
{
    return BindAction<CRibbonDialogBoxLauncherActionImpl>(launcher, file);
}

CNyRibbonSplitButtonCommandAction* GetRibbonSplitButtonCommandAction(CNyRibbonSplitButtonCommand* primaryCommand,
                                                                     CNyCustSection* file)
{
    return BindAction<CRibbonSplitButtonCommandActionImpl>(primaryCommand, file);
}
