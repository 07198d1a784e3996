#pragma once

#include "model/WorkspaceReferences.h"

/// Says which elements of the loaded files show, and where.
class CNyWorkspace final : public CNyDescribedElement
{
public:
    CNyWSQATRoot* GetWSQATRoot() const { return m_pQuickAccessToolbar.get(); }
    CNyWSToolbarRoot* GetWSToolbarRoot() const { return m_pToolbars.get(); }
    CNyWSPopRoot* GetWSPopRoot() const { return m_pMenus.get(); }
    CNyWSPaletteRoot* GetWSPaletteRoot() const { return m_pPalettes.get(); }
    CNyWSRibbonRoot* GetWSRibbonRoot() const { return m_pRibbonTabs.get(); }

    /// These leave the marks of the other workspaces alone; see CNyWorkspaceRoot.
    bool IsCurrent() const { return m_bCurrent; }
    void SetCurrent(bool value) { Assign(m_bCurrent, value); }
    bool IsDefault() const { return m_bDefault; }
    void SetDefault(bool value) { Assign(m_bDefault, value); }

    /// A WorkspaceStartOn.
    int GetStartOn() const { return m_nStartOn; }
    void SetStartOn(int value) { Assign(m_nStartOn, value); }
    /// A WorkspaceMenuBar.
    int GetMenuBar() const { return m_nMenuBar; }
    void SetMenuBar(int value) { Assign(m_nMenuBar, value); }
    /// A WorkspaceStatusBar.
    int GetStatusBar() const { return m_nStatusBar; }
    void SetStatusBar(int value) { Assign(m_nStatusBar, value); }

    /// Each a WorkspaceSwitch.
    int GetNavigationBar() const { return m_nNavigationBar; }
    void SetNavigationBar(int value) { Assign(m_nNavigationBar, value); }
    int GetModelLayoutTabs() const { return m_nModelLayoutTabs; }
    void SetModelLayoutTabs(int value) { Assign(m_nModelLayoutTabs, value); }
    int GetScreenMenus() const { return m_nScreenMenus; }
    void SetScreenMenus(int value) { Assign(m_nScreenMenus, value); }
    int GetScrollBars() const { return m_nScrollBars; }
    void SetScrollBars(int value) { Assign(m_nScrollBars, value); }

    /// Whether the host forgets the toolbar positions in its profile when it reloads. Only a file can set this.
    bool GetToolbarResetFlag() const { return m_bToolbarResetFlag; }
    bool GetAuxFlag() const { return m_bAuxFlag; }
    void SetAuxFlag(bool value) { Assign(m_bAuxFlag, value); }
    const QString& GetAuxXlsId() const { return m_strAuxXlsId; }
    void SetAuxXlsId(const QString& id) { Assign(m_strAuxXlsId, id); }

private:
    friend class CNySchema;
    bool m_bCurrent = false;
    bool m_bDefault = false;
    int m_nStartOn = kStartOnUnchanged;
    int m_nMenuBar = kMenuBarDefault;
    int m_nStatusBar = kStatusBarApplicationOnly;
    int m_nNavigationBar = kSwitchUnchanged;
    int m_nModelLayoutTabs = kSwitchUnchanged;
    int m_nScreenMenus = kSwitchUnchanged;
    int m_nScrollBars = kSwitchUnchanged;
    bool m_bAuxFlag = false;
    QString m_strAuxXlsId;
    bool m_bToolbarResetFlag = false;
    std::unique_ptr<CNyWSQATRoot> m_pQuickAccessToolbar = MakePart<CNyWSQATRoot>();
    std::unique_ptr<CNyWSToolbarRoot> m_pToolbars = MakePart<CNyWSToolbarRoot>();
    std::unique_ptr<CNyWSPopRoot> m_pMenus = MakePart<CNyWSPopRoot>();
    std::unique_ptr<CNyWSPaletteRoot> m_pPalettes = MakePart<CNyWSPaletteRoot>();
    std::unique_ptr<CNyWSRibbonRoot> m_pRibbonTabs = MakePart<CNyWSRibbonRoot>();
};

/// The workspaces of a file.
class CNyWorkspaceRoot final : public CNyCollection<CNyWorkspace>
{
public:
    /// Each marks that workspace and unmarks the others. A workspace of another file changes nothing.
    void SetCurrentWorkspace(const CNyWorkspace* workspace);
    void SetDefaultWorkspace(const CNyWorkspace* workspace);
};
