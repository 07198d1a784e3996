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

bool RenameGroup(const EditContext& context, CNyCustSection& file, const QString& name)
{
    if (!RenameFile(context.GetPage(), context.GetSections(), file, name))
        return false;
    context.RefreshCategoryEverywhere(CuiNodeKind::kToolbar);
    return true;
}

bool RenameMenu(const EditContext& context, CNyPopMenu& menu, QString name)
{
    // A label doesn't show the brackets that name an access key, so they are kept.
    if (const qsizetype tail = menu.GetName().indexOf(u'('); tail >= 0 && !name.isEmpty())
        name += menu.GetName().mid(tail);
    if (!CheckRenameResult(context.GetPage(), GetPopMenuAction(&menu, menu.GetCustSection(), nullptr)->Rename(name),
                           name))
        return false;
    context.GetSynchronizer().RefreshNodesShowing(&menu);
    return true;
}

bool RenameOtherElement(const EditContext& context, const CuiTreeNode& node, const QString& name)
{
    if (!CheckRenameResult(context.GetPage(), RenameNode(node, name), name))
        return false;
    // Both are shown by further nodes.
    if (node.kind == CuiNodeKind::kRibbonPanel)
        context.GetSynchronizer().RefreshCategory(node.section, CuiNodeKind::kRibbonTabs);
    else if (node.kind == CuiNodeKind::kToolbar && node.isItem)
        context.RefreshCategoryEverywhere(CuiNodeKind::kToolbar);
    return true;
}

bool Rename(const EditContext& context, const CuiTreeNode& node, const QString& name)
{
    if (node.kind == CuiNodeKind::kFile)
        return RenameGroup(context, *node.section, name);
    if (CNyPopMenu* menu = GetShownMenu(&node))
        return RenameMenu(context, *menu, name);
    return RenameOtherElement(context, node, name);
}

} // namespace

bool CElementCommands::OnTreeEndLabelEdit() const
{
    const CTreeItemRef item = m_context.GetTree().GetEditedItem();
    if (!item.Node() || !item.Node()->section || !Rename(m_context, *item.Node(), m_context.GetTree().GetEditedLabel()))
        return false;
    if (item)
        Q_EMIT m_context.ItemRenamed(*item.Node());
    UpdateApplyButton(m_context.GetPage());
    return true;
}
