#include "dragdrop/CommandDrag.h"

#include "base/MessageBoxes.h"
#include "base/Text.h"
#include "base/strings/CommandList.h"
#include "base/strings/Messages.h"
#include "commands/EditContext.h"
#include "commands/NodeActions.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "dragdrop/TreeDrop.h"
#include "model/Model.h"
#include "rules/CommandImport.h"
#include "rules/DigitizerButtonAction.h"
#include "rules/DoubleClickAction.h"
#include "rules/RibbonCommandHolderAction.h"
#include "rules/TabletMenuAction.h"
#include "rules/ToolbarAction.h"
#include "services/DragData.h"
#include "services/DragManager.h"
#include "services/System.h"
#include "tree/NodeLookup.h"

#include <QPointer>

namespace {

CommandDragRecord MakeDragRecord(const CNyMenuMacro& command)
{
    return {.name = command.GetName(),
            .description = command.GetDescription(),
            .macro = command.GetMacro(),
            .menuGroupName = command.GetMenuGroupName(),
            .elementId = command.GetElementId(),
            .smallImage = command.GetSmallImage(),
            .largeImage = command.GetLargeImage()};
}

std::optional<DropSlot> FindCommandSlot(const CuiTreeNode& target, bool above)
{
    // The one category that takes a command, although the tree shows no mark on it.
    if (target.Object<CNyMenuAcceleratorRoot>())
        return DropSlot::Into(target);
    const DropPlace place = GetCommandDropPlace(&target);
    if (place == DropPlace::kRefused)
        return std::nullopt;
    return place == DropPlace::kInto ? DropSlot::Into(target) : DropSlot::Beside(target, above);
}

/// Double-click actions, tablet cells and digitizer buttons name the command by its id, and their rules clear the
/// target first when that id finds no command.
bool NamesCommandById(CuiNodeKind kind)
{
    using enum CuiNodeKind;
    return kind == kDoubleClickAction || kind == kDoubleClickActionItem || kind == kTabletMenuRow ||
           kind == kDigitizerButtonGroup;
}

ActionResult ResultOf(const CNyObject* made)
{
    return made ? kActionOk : kActionInvalidArgument;
}

template <class Item>
ActionResult InsertAs(CNyAction& rule, CNyMenuMacro* command, int position)
{
    return ResultOf(dynamic_cast<CNyCommandTargetAction<Item>&>(rule).InsertCommand(command, position));
}

ActionResult PlaceCommand(CNyMenuMacro* command, DropSlot slot, const EditContext& context)
{
    using enum CuiNodeKind;
    CNyWorkspaceRoot* workspaces = context.GetWorkspacesFor(slot.container->section);
    // A flyout's own rule would not look for its toolbar in other files.
    CNyToolbar* toolbar = GetShownToolbar(slot.container, context.GetSections());
    CNyAction* rule = toolbar ? GetToolbarAction(toolbar, toolbar->GetCustSection(), workspaces)
                              : BindNode(*slot.container, workspaces);
    if (!rule)
        return kActionInvalidArgument;
    switch (slot.container->kind) {
    case kToolbar:
        return InsertAs<CNyToolbarButton>(*rule, command, slot.position);
    case kMenu:
    case kShortcutMenu:
    case kSubMenu:
    case kShortcutSubMenu:
        return InsertAs<CNyPopMenuItem>(*rule, command, slot.position);
    case kKeyboardShortcut:
        return InsertAs<CNyMenuAccelerator>(*rule, command, slot.position);
    case kQuickAccessToolbar:
    case kRibbonRow:
    case kRibbonSplitButton:
        return InsertAs<CNyRibbonCommandButton>(*rule, command, slot.position);
    case kImageTileMenu:
        return InsertAs<CNyImageMenuItem>(*rule, command, slot.position);
    case kDoubleClickAction:
    case kDoubleClickActionItem:
        return dynamic_cast<CNyDoubleClickNodeAction&>(*rule).AssignCommand(command);
    case kRibbonDialogBoxLauncher:
    case kRibbonSplitButtonCommand:
        return dynamic_cast<CNyRibbonCommandHolderAction&>(*rule).AssignCommand(command);
    case kTabletMenuRow:
        return dynamic_cast<CNyTabletMenuRowAction&>(*rule).AssignCommandToFirstEmpty(command);
    case kDigitizerButtonGroup:
        return ResultOf(dynamic_cast<CNyDigitizerButtonGroupAction&>(*rule).AssignCommandToFirstEmpty(command));
    default:
        return kActionInvalidArgument;
    }
}

} // namespace

void OnCommandListBeginDrag(const CNyMenuMacro* command, CCuiTreeCtrl& tree)
{
    // The list tells control elements by their source, so a file of that name counts as theirs.
    if (!command || EqualsNoCase(command->GetMenuGroupName(), LoadResString(kStrControlSource)))
        return;
    const auto* dataManager = CNySystem::instance().GetServiceRegistry().GetService<CNyDataManager>(kDataManagerKey);
    CNyDragManager* dragManager = GetDragManager();
    if (!dataManager || !dragManager)
        return;
    std::unique_ptr<CNyDragData> data = dataManager->CreateData(kDragDataCommands);
    data->Prepare();
    data->GetStrings().append(MakeDragRecord(*command));

    // The dialog can be closed while the drag runs its own event loop.
    const QPointer<CCuiTreeCtrl> target = &tree;
    tree.BeginCommandDrag();
    dragManager->DoDragDrop(std::move(data));
    if (target)
        target->EndDrag();
}

std::optional<DropOutcome> DropCommand(EditContext& context, CNyMenuMacro& command, const CuiTreeNode& target,
                                       bool above)
{
    const std::optional<DropSlot> slot = FindCommandSlot(target, above);
    // A command that its id would not find again is refused before the target is touched.
    const bool byId = slot && NamesCommandById(slot->container->kind);
    if (!slot || (byId && !IsFoundById(command)))
        return std::nullopt;
    const ActionResult result = PlaceCommand(&command, *slot, context);
    if (result == kActionNoFreeCell)
        ShowMessage(context.GetPage(), LoadResString(kStrTabletRowFull));
    // Such a rule may still have changed its target when it fails, and then the tree must show that.
    if (result != kActionOk && (!byId || result == kActionNoFreeCell))
        return std::nullopt;

    DropOutcome outcome{slot->container->item, target.item};
    if (target.kind == CuiNodeKind::kDigitizerButton) {
        outcome.otherwise = target.parent->item;
        outcome.selected = target.parent->object;
    }
    return outcome;
}
