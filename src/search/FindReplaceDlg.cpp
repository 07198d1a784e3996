/*
 * Hosts one CFindPane under a tab bar and switches it between finding and replacing. The tabs hold
 * no pages of their own: a change of tab only moves the focus and sets the mode of the pane.
 */
#include "search/FindReplaceDlg.h"

#include "base/strings/Search.h"
#include "search/FindPane.h"

#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

CFindReplaceDlg::CFindReplaceDlg(QWidget* parent, const FindContext& context, FindTab initialTab)
    : CQvUiDialog(parent), m_tabs(new QTabBar(this)), m_pane(new CFindPane(this, context))
{
    setWindowTitle(LoadResString(context.options.findOnly ? kStrFind : kStrFindReplaceTitle));
    m_tabs->setObjectName("IDC_FIND_TABS");
    m_tabs->setExpanding(false);
    m_tabs->addTab(LoadResString(kStrFind));
    if (!context.options.findOnly)
        m_tabs->addTab(LoadResString(kStrReplace));
    // The enumerators double as tab indexes. In a find-only dialog index 1 does not exist, and
    // QTabBar ignores it.
    m_tabs->setCurrentIndex(static_cast<int>(initialTab));
    // Called by hand because the signal is connected only further down, yet the pane needs its
    // mode from the start.
    OnTabChange();

    auto* layout = new QVBoxLayout(this);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pane);

    connect(m_tabs, &QTabBar::currentChanged, this, &CFindReplaceDlg::OnTabChange);
    connect(m_pane->GetCloseButton(), &QPushButton::clicked, this, &CFindReplaceDlg::accept);
}

void CFindReplaceDlg::OnTabChange()
{
    // A button that the other page lacks would hand the focus to Close, where Enter ends the dialog.
    if (!m_tabs->hasFocus())
        m_pane->setFocus();
    m_pane->SetReplaceMode(m_tabs->currentIndex() == static_cast<int>(FindTab::kReplace));
}
