#include "commands/EditContext.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "rules/Collections.h"
#include "tree/NodeLookup.h"

EditContext::EditContext(QWidget& page, CTreeSynchronizer& synchronizer, EditTab tab)
    : QObject(&page), m_page(page), m_synchronizer(synchronizer), m_tab(tab)
{}

void EditContext::MakePartners(EditContext& left, EditContext& right)
{
    left.m_pPartner = &right;
    right.m_pPartner = &left;
}

CNyWorkspaceRoot* EditContext::GetWorkspacesFor(const CNyCustSection* file) const
{
    return WorkspacesOf(IsTransfer() ? file : GetSections().GetMainSection());
}

void EditContext::RefreshTreesBut(QTreeWidgetItem* refreshed) const
{
    const RefreshOptions options{.repair = false, .skipItem = refreshed};
    m_synchronizer.RefreshAll(options);
    if (m_pPartner)
        m_pPartner->m_synchronizer.RefreshAll(options);
}

void EditContext::RefreshCategoryEverywhere(CuiNodeKind kind, const QTreeWidgetItem* except) const
{
    for (const EditContext* context : {this, static_cast<const EditContext*>(GetPartner())}) {
        if (!context)
            continue;
        for (QTreeWidgetItem* file : CollectFileNodes(context->m_synchronizer.GetRootItem())) {
            if (QTreeWidgetItem* category = FindCategoryNode(file, GetNode(file)->section, kind); category != except)
                context->m_synchronizer.RefreshTreeItem(category, kWithoutRepairs);
        }
    }
}

void EditContext::SelectEdited(QTreeWidgetItem* item)
{
    if (!item)
        return;
    GetTree().SelectItemQuiet(item);
    Q_EMIT ItemSelected(item);
}

void EditContext::StartRename(QTreeWidgetItem* item)
{
    // The command has brought the tree in step and the menu that chose it has closed, so nothing is left to wait for.
    // Every key typed from now on belongs to the name; the keys that came with the choice the menu holds back for it.
    GetTree().EditLabel(item);
}
