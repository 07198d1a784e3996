#include "tabs/TabCuiDef.h"

#include "controls/PropertiesList.h"

CTabCuiDef::CTabCuiDef(QWidget* parent, CCustSectionList& sections, CFileSaver& saver)
    : CTabPage(parent), m_sections(sections), m_saver(saver)
{}

CTabCuiDef::~CTabCuiDef()
{
    StopNotifications();
}

void CTabCuiDef::ShowExpandedLayout()
{
    m_panes.ShowExpandedLayout();
}

void CTabCuiDef::RebuildTree() {}

void CTabCuiDef::CommitPendingEdit()
{
    m_panes.m_rightColumn.m_paneProperties.propList->CommitPendingEdit();
    CTabPage::CommitPendingEdit();
}

int CTabCuiDef::OnNotify(const Notification&)
{
    return 0;
}
