/*
 * Builds the parts of a menu group, each with the group as its parent.
 */
#include "model/MenuGroup.h"

#include "model/Model.h"

CNyMenuGroup::CNyMenuGroup()
    : m_pMacroGroups(MakePart<CNyMacroGroupRoot>()),
      m_pAccelerators(MakePart<CNyMenuAcceleratorRoot>()),
      m_pPopMenus(MakePart<CNyPopMenuRoot>()),
      m_pToolbars(MakePart<CNyToolbarRoot>()),
      m_pRibbonRoot(MakePart<CNyRibbonRoot>()),
      m_pQuickAccessToolbars(MakePart<CNyQuickAccessToolbarRoot>()),
      m_pDoubleClickActions(MakePart<CNyDoubleClickRoot>()),
      m_pLegacyRoot(MakePart<CNyLegacyRoot>()),
      m_pTabletMenus(MakePart<CNyTabletMenuRoot>()),
      m_pDigitizerButtons(MakePart<CNyDigitizerButtonRoot>()),
      m_pImageMenus(MakePart<CNyImageMenuRoot>())
{}

// Stands here rather than in the header because unique_ptr needs the complete part types to delete
// them, and Model.h supplies those.
CNyMenuGroup::~CNyMenuGroup() = default;
