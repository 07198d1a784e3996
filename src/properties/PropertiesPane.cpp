#include "properties/PropertiesPane.h"

#include "base/Icons.h"
#include "base/strings/CommandList.h"
#include "base/strings/Common.h"
#include "controls/ControlIds.h"
#include "controls/IconButton.h"
#include "controls/grid/PropertiesInfoShow.h"
#include "controls/grid/PropertiesList.h"
#include "controls/panes/StretchShrinkWnd.h"

#include <QLabel>

namespace {

constexpr int kHelpHeight = 95;

} // namespace

PropertiesPane::PropertiesPane(QWidget* page, CNotifyWnd* owner, const QRect& rect)
    : pane(new StretchShrinkWnd(LoadResString(kStrPropertiesPane), rect, page)),
      propList(new PropertiesList(pane->m_client)),
      propHelp(new CPropertiesInfoShow(pane->m_client))
{
    auto* categorized = new CIconButton(pane->m_client, "IDC_PROPERTY_SORT", kIconSortCategorized, kStrSortCategorized);
    auto* alphabetical =
        new CIconButton(pane->m_client, "IDC_PROPERTY_SORT", kIconSortAlphabetical, kStrSortAlphabetically);
    QObject::connect(categorized, &QToolButton::clicked, propList, &PropertiesList::LayoutCategorized);
    QObject::connect(alphabetical, &QToolButton::clicked, propList, &PropertiesList::LayoutAlphabetical);

    QWidget::setTabOrder(alphabetical, propList);
    propList->SetOwner(owner, IDC_PROPERTIES, "IDC_PROPERTIES");
    propHelp->resize(0, kHelpHeight);
    propHelp->m_title->setText(LoadResString(kStrCommand));

    pane->AddAnchoredChild({.wnd = categorized, .left = 2, .top = 3});
    pane->AddAnchoredChild({.wnd = alphabetical, .left = 29, .top = 3});
    pane->AddAnchoredChild({.wnd = propList, .left = 2, .top = 30, .right = 2, .bottom = kHelpHeight + 7});
    pane->AddAnchoredChild({.wnd = propHelp, .left = 2, .right = 2, .bottom = 2});
}
