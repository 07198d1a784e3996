// The end of a label edit in an element tree.

#include "commands/ElementCommands.h"

#include "commands/EditContext.h"
#include "commands/NodeActions.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/ApplyButton.h"
#include "model/Menus.h"
#include "properties/FileRename.h"
#include "properties/RenameMessages.h"
#include "rules/PopMenuAction.h"
#include "tree/NodeLookup.h"

namespace {

ActionResult RenameMenu(CNyPopMenu& menu, QString& name)
{
    // A label doesn't show the brackets that name an access key, so they are kept.
    if (const qsizetype tail = menu.GetName().indexOf(u'('); tail >= 0 && !name.isEmpty())
        name += menu.GetName().mid(tail);
    return GetPopMenuAction(&menu, menu.GetCustSection(), nullptr)->Rename(name);
}

bool Rename(const EditContext& context, const CuiTreeNode& node, QString name)
{
    if (node.kind == CuiNodeKind::kFile)
        return RenameFile(context.GetPage(), context.GetSections(), *node.section, name);
    CNyPopMenu* menu = GetShownMenu(&node);
    const ActionResult result = menu ? RenameMenu(*menu, name) : RenameNode(node, name);
    return CheckRenameResult(context.GetPage(), result, name);
}

} // namespace

bool CElementCommands::OnTreeEndLabelEdit() const
{
    const CTreeItemRef item = m_context.GetTree().GetEditedItem();
    if (!item.Node() || !item.Node()->section || !Rename(m_context, *item.Node(), m_context.GetTree().GetEditedLabel()))
        return false;
    // A workspace shows its bare name, without its marks, until the next refresh.
    if (item && item.Node()->kind != CuiNodeKind::kWorkspace)
        m_context.RefreshTrees();
    if (item)
        Q_EMIT m_context.ItemRenamed(*item.Node());
    UpdateApplyButton(m_context.GetPage());
    return true;
}
