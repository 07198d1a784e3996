/*
 * Gathers what one file defines under a single owner: a name, a display name and a fixed set of
 * parts such as the menus, toolbars and ribbon. Code asks the group for a part and then searches
 * or edits within it. An edit there finds its way to the file through the parent chain, which runs
 * from the part through this group.
 */
#pragma once

#include "model/Object.h"

#include <memory>

/// The content of a file apart from its workspaces. No getter ever returns null.
class CNyMenuGroup final : public CNyObject
{
public:
    CNyMenuGroup();
    ~CNyMenuGroup() override;

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { Assign(m_strName, name); }
    QString GetDisplayName() const { return m_strDisplayName; }
    void SetDisplayName(const QString& name) { Assign(m_strDisplayName, name); }

    // The group keeps ownership of what this and the getters below return, so a caller must not
    // delete it.
    CNyMacroGroupRoot* GetMacroGroups() const { return m_pMacroGroups.get(); }
    CNyMenuAcceleratorRoot* GetAccelerators() const { return m_pAccelerators.get(); }
    CNyPopMenuRoot* GetPopMenus() const { return m_pPopMenus.get(); }
    CNyToolbarRoot* GetToolbars() const { return m_pToolbars.get(); }
    CNyRibbonRoot* GetRibbonRoot() const { return m_pRibbonRoot.get(); }
    CNyQuickAccessToolbarRoot* GetQuickAccessToolbars() const { return m_pQuickAccessToolbars.get(); }
    CNyDoubleClickRoot* GetDoubleClickActions() const { return m_pDoubleClickActions.get(); }
    CNyLegacyRoot* GetLegacyRoot() const { return m_pLegacyRoot.get(); }
    CNyTabletMenuRoot* GetTabletMenus() const { return m_pTabletMenus.get(); }
    CNyDigitizerButtonRoot* GetDigitizerButtons() const { return m_pDigitizerButtons.get(); }
    CNyImageMenuRoot* GetImageMenus() const { return m_pImageMenus.get(); }

private:
    friend class CNySchema;
    QString m_strName;
    QString m_strDisplayName;
    // Each part must come from MakePart(), which sets its parent; with a null parent, edits below
    // it would not mark the file modified.
    std::unique_ptr<CNyMacroGroupRoot> m_pMacroGroups;
    std::unique_ptr<CNyMenuAcceleratorRoot> m_pAccelerators;
    std::unique_ptr<CNyPopMenuRoot> m_pPopMenus;
    std::unique_ptr<CNyToolbarRoot> m_pToolbars;
    std::unique_ptr<CNyRibbonRoot> m_pRibbonRoot;
    std::unique_ptr<CNyQuickAccessToolbarRoot> m_pQuickAccessToolbars;
    std::unique_ptr<CNyDoubleClickRoot> m_pDoubleClickActions;
    std::unique_ptr<CNyLegacyRoot> m_pLegacyRoot;
    std::unique_ptr<CNyTabletMenuRoot> m_pTabletMenus;
    std::unique_ptr<CNyDigitizerButtonRoot> m_pDigitizerButtons;
    std::unique_ptr<CNyImageMenuRoot> m_pImageMenus;
};
