#pragma once

#include "search/FindContext.h"
#include "services/UiDialog.h"

class CFindPane;
class QTabBar;

/// In the order of the tabs.
enum class FindTab
{
    kFind,
    kReplace,
};

/// The modal find and replace dialog: two tabs over one pane, or one when it only finds. Replacements go into the
/// working copies at once, so the caller updates the Apply button afterwards however the dialog ended.
class CFindReplaceDlg final : public CQvUiDialog
{
public:
    CFindReplaceDlg(QWidget* parent, const FindContext& context, FindTab initialTab = FindTab::kFind);

private:
    void OnTabChange();

    QTabBar* const m_tabs;
    CFindPane* const m_pane;
};
