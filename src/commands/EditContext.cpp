#include "commands/EditContext.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "rules/Collections.h"
#include "tree/NodeLookup.h"

#include <chrono>

namespace {

constexpr std::chrono::milliseconds kRenameDelay{200};

} // namespace

EditContext::EditContext(QWidget& page, CTreeSynchronizer& synchronizer, EditTab tab)
    : QObject(&page), m_page(page), m_synchronizer(synchronizer), m_tab(tab)
{
    m_renameTimer.setSingleShot(true);
    connect(&m_renameTimer, &QTimer::timeout, this, &EditContext::OnTimer);
}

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
    m_hRenameItem = item;
    m_renameTimer.start(kRenameDelay);
}

void EditContext::OnTimer()
{
    if (GetTree().isVisible())
        GetTree().EditLabel(m_hRenameItem);
}
