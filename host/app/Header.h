#pragma once

#include "app/Actions.h"
#include "model/Fwd.h"
#include "model/Ref.h"

#include <QWidget>

#include <vector>

struct ShownWorkspace;
class QTabWidget;

/// The top of the main window for one workspace: menu bar, quick access toolbar and ribbon.
class CHeader final : public QWidget
{
public:
    CHeader(const ShownWorkspace& workspace, MacroRunner run, QWidget* parent);

    QString GetCurrentTabName() const;
    /// Nothing happens when the ribbon has no such tab.
    void SelectTab(const QString& name);

private:
    QWidget* CreateMenuBar(const ShownWorkspace& workspace);
    QWidget* CreateQuickAccessToolbar(const CNyQuickAccessToolbar& source);
    void CreateRibbon(const ShownWorkspace& workspace);
    void FillTab(int index);

    MacroRunner m_run;
    QTabWidget* m_pRibbon = nullptr;
    /// For each tab, the panels that are built when it is first shown.
    std::vector<std::vector<CNyRef<CNyRibbonPanelSource>>> m_pendingPanels;
};
