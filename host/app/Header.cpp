#include "app/Header.h"

#include "app/Menus.h"
#include "app/RibbonItems.h"
#include "app/Workspace.h"
#include "model/Model.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <vector>

namespace {

constexpr int kMinPanelHeight = 100;
constexpr int kMaxPanelHeight = 200;

/// A tab's row of panels: as high as they are, and scrolling sideways when the window is too narrow for them. Its
/// scroll area is made when the panels come in, as the tab is first shown, for a workspace of a hundred tabs would
/// otherwise build a hundred scroll areas that may never show.
class CRibbonPage final : public QWidget
{
public:
    CRibbonPage() { setFixedHeight(kMinPanelHeight); }

    bool HasPanels() const { return m_pScroll != nullptr; }

    void SetPanels(QWidget* panels)
    {
        m_pScroll = new QScrollArea(this);
        m_pScroll->setFrameShape(QFrame::NoFrame);
        m_pScroll->setFocusPolicy(Qt::NoFocus);
        m_pScroll->setWidgetResizable(true);
        auto* fill = new QVBoxLayout(this);
        fill->setContentsMargins({});
        fill->addWidget(m_pScroll);
        m_pScroll->show();
        connect(m_pScroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CRibbonPage::FitHeight);
        panels->setBackgroundRole(QPalette::Base);
        m_pScroll->setWidget(panels);
        FitHeight();
    }

    QSize sizeHint() const override { return minimumSize(); }

private:
    void FitHeight()
    {
        if (!m_pScroll->widget())
            return;
        const int panelHeight = std::clamp(m_pScroll->widget()->sizeHint().height(), kMinPanelHeight, kMaxPanelHeight);
        const QScrollBar* bar = m_pScroll->horizontalScrollBar();
        setFixedHeight(panelHeight + (bar->maximum() > 0 ? bar->sizeHint().height() : 0));
    }

    QScrollArea* m_pScroll = nullptr;
};

/// Qt lays a tab bar out again for every tab added to it, over all the tabs it holds, and measures every tab each
/// time, so that a workspace of a thousand tabs took a second to show. While it is being filled, this bar hides each
/// tab that comes in but the current one, for the layout passes over a hidden tab, measures none, and has no scroll
/// buttons, whose place would have the current tab's title elided each time; the layouts made meanwhile are thrown
/// away. At the end every tab shows again, and the bar is laid out once, when it is shown. (The bar keeps the style's
/// choice of scroll buttons from then on even through a change of style, which the host never makes.)
class CRibbonTabBar final : public QTabBar
{
public:
    void BeginFill()
    {
        m_bFilling = true;
        m_bScrolls = usesScrollButtons();
        setUsesScrollButtons(false);
    }

    void EndFill()
    {
        m_bFilling = false;
        setUsesScrollButtons(m_bScrolls);
        for (int index = 0; index < count(); ++index)
            setTabVisible(index, true);
        // Any change of a tab has the bar laid out anew, now with sizes of its own; a lone tab was never hidden.
        if (count() > 0)
            setTabText(count() - 1, tabText(count() - 1));
    }

protected:
    void tabInserted(int index) override
    {
        QTabBar::tabInserted(index);
        if (m_bFilling && index != currentIndex())
            setTabVisible(index, false);
    }

    QSize tabSizeHint(int index) const override
    {
        constexpr QSize kStandIn(1, 1);
        return m_bFilling ? kStandIn : QTabBar::tabSizeHint(index);
    }

private:
    bool m_bFilling = false;
    bool m_bScrolls = true;
};

/// Qt's menu bar works out where each menu's title goes, and which titles move into its extension's menu, at each
/// change of its size and again as it shows. This one leaves a change of size while it is hidden to its showing, which
/// works all of it out anew with the size that it then has: a window shows its bar after it has sized it, so that with
/// a hundred menus the same work would be done twice at each start.
class CMenuBar final : public QMenuBar
{
public:
    using QMenuBar::QMenuBar;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        if (isVisible())
            QMenuBar::resizeEvent(event);
    }
};

class CRibbonTabs final : public QTabWidget
{
public:
    explicit CRibbonTabs(QWidget* parent) : QTabWidget(parent), m_pBar(new CRibbonTabBar) { setTabBar(m_pBar); }

    CRibbonTabBar& Bar() const { return *m_pBar; }

private:
    CRibbonTabBar* m_pBar;
};

} // namespace

CHeader::CHeader(const ShownWorkspace& workspace, MacroRunner run, QWidget* parent)
    : QWidget(parent), m_run(std::move(run))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    if (workspace.hasMenuBar && !workspace.menus.empty())
        column->addWidget(CreateMenuBar(workspace));
    const int aboveRibbon = column->count();
    if (!workspace.tabs.empty()) {
        CreateRibbon(workspace);
        column->addWidget(m_pRibbon);
    }
    if (workspace.quickAccessToolbar) {
        column->insertWidget(workspace.isQuickAccessBelowRibbon ? column->count() : aboveRibbon,
                             CreateQuickAccessToolbar(*workspace.quickAccessToolbar));
    }
}

QString CHeader::GetCurrentTabName() const
{
    return m_pRibbon ? m_pRibbon->tabText(m_pRibbon->currentIndex()) : QString();
}

void CHeader::SelectTab(const QString& name)
{
    for (int i = 0; m_pRibbon && i < m_pRibbon->count(); ++i) {
        if (m_pRibbon->tabText(i) == name)
            return m_pRibbon->setCurrentIndex(i);
    }
}

QWidget* CHeader::CreateMenuBar(const ShownWorkspace& workspace)
{
    auto* bar = new CMenuBar(this);
    for (const CNyPopMenu* menu : workspace.menus)
        bar->addMenu(CreateMenu(*menu, m_run, bar));
    return bar;
}

QWidget* CHeader::CreateQuickAccessToolbar(const CNyQuickAccessToolbar& source)
{
    auto* bar = new QToolBar(source.GetName(), this);
    bar->setIconSize(kSmallIconSize);
    for (const CNyRibbonItem* item : source.Items()) {
        if (item->GetType() == kRibbonItemSeparator)
            bar->addSeparator();
        else
            bar->addWidget(CreateRibbonItem(*item, m_run, bar));
    }
    return bar;
}

void CHeader::CreateRibbon(const ShownWorkspace& workspace)
{
    auto* ribbon = new CRibbonTabs(this);
    m_pRibbon = ribbon;
    m_pRibbon->setFocusPolicy(Qt::NoFocus);
    ribbon->Bar().BeginFill();
    for (const auto& [tab, panels] : workspace.tabs) {
        m_pendingPanels.emplace_back(panels.begin(), panels.end());
        m_pRibbon->addTab(new CRibbonPage, PlainLabel(tab->GetText().isEmpty() ? tab->GetName() : tab->GetText()));
    }
    ribbon->Bar().EndFill();
    connect(m_pRibbon, &QTabWidget::currentChanged, this, &CHeader::FillTab);
    FillTab(0);
}

void CHeader::FillTab(int index)
{
    auto* page = static_cast<CRibbonPage*>(m_pRibbon->widget(index));
    if (!page || page->HasPanels())
        return;
    auto* panels = new QWidget(page);
    auto* row = new QHBoxLayout(panels);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const CNyRibbonPanelSource* panel : std::exchange(m_pendingPanels[index], {})) {
        if (panel)
            row->addWidget(CreateRibbonPanel(*panel, m_run, panels));
    }
    row->addStretch(1);
    page->SetPanels(panels);
}
