#include "rules/IdWalker.h"

#include "model/Model.h"
#include "rules/RibbonItems.h"

#include <algorithm>

namespace {

using enum IdFamily;

/// Reports ids to a visitor, with one overload of Walk() for each kind of element.
class CIdWalker
{
public:
    explicit CIdWalker(const IdVisitor& visit) : m_visit(visit) {}

    /// Walks those collections of the file that can hold ids of the family.
    void WalkFile(const CNyCustSection& file, IdFamily family) const
    {
        const auto walkFor = [&](std::initializer_list<IdFamily> families, const auto* collection) {
            if (std::ranges::find(families, family) != families.end())
                WalkItems(*collection);
        };
        const CNyMenuGroup* content = file.GetMenuGroup();
        const CNyRibbonRoot* ribbon = content->GetRibbonRoot();
        walkFor({Macro, Text}, content->GetMacroGroups());
        walkFor({Accelerator}, content->GetAccelerators());
        walkFor({PopMenu, PopMenuItem, PopMenuRef, Text}, content->GetPopMenus());
        walkFor({Toolbar, ToolbarButton, ToolbarSeparator, ToolbarControl, ToolbarFlyout, Text},
                content->GetToolbars());
        walkFor({QuickAccessToolbar, Ribbon, Text}, content->GetQuickAccessToolbars());
        walkFor({Ribbon, Text}, ribbon->GetPanelSourceCollection());
        walkFor({Ribbon, Text}, ribbon->GetTabSourceCollection());
        walkFor({Ribbon}, ribbon->GetTabSelectorCollection());
        walkFor({DoubleClick, Text}, content->GetDoubleClickActions());
        walkFor({TabletMenu, TabletMenuItem}, content->GetTabletMenus());
        walkFor({DigitizerGroup, DigitizerButton}, content->GetDigitizerButtons());
        walkFor({ImageMenu, ImageMenuItem, Text}, content->GetImageMenus());
        walkFor({Workspace, WorkspaceMenuRef, WorkspaceToolbarRef, WorkspaceTabRef, WorkspacePanelRef, Text},
                file.GetWorkspaceRoot());
    }

    void WalkAny(const CNyObject& object) const
    {
        WalkAsOneOf<CNyMenuMacro, CNyPopMenuItemBase, CNyToolbarItemBase, CNyRibbonItem, CNyPopMenu, CNyToolbar,
                    CNyRibbonPanelSource, CNyRibbonPanelSourceReference, CNyRibbonTabSource, CNyRibbonTabSelector,
                    CNyRibbonDialogBoxLauncher, CNyQuickAccessToolbar, CNyMenuAccelerator, CNyDoubleClickAction,
                    CNyTabletMenu, CNyTabletMenuItem, CNyDigitizerButtonGroup, CNyDigitizerButtonItem, CNyImageMenu,
                    CNyImageMenuItem, CNyWorkspace, CNyWSPop, CNyWSToolbar, CNyWSRibbonTabSource,
                    CNyWSRibbonPanelSource>(object);
    }

private:
    template <typename First, typename... Others>
    void WalkAsOneOf(const CNyObject& object) const
    {
        if (const auto* element = dynamic_cast<const First*>(&object))
            Walk(*element);
        else if constexpr (sizeof...(Others) > 0)
            WalkAsOneOf<Others...>(object);
    }

    template <typename Container>
    void WalkItems(const Container& container) const
    {
        for (const auto* item : container.Items())
            Walk(*item);
    }

    void Id(IdFamily family, const CNyElement& element) const { m_visit(family, element.GetElementId()); }

    void IdAndName(IdFamily family, const CNyNamedElement& element) const
    {
        Id(family, element);
        m_visit(Text, element.GetNameXlsId());
    }

    void IdAndTexts(IdFamily family, const CNyDescribedElement& element) const
    {
        IdAndName(family, element);
        m_visit(Text, element.GetDescriptionXlsId());
    }

    void Walk(const CNyMacroGroup& group) const { WalkItems(group); }
    void Walk(const CNyMenuAccelerator& shortcut) const { Id(Accelerator, shortcut); }
    void Walk(const CNyDoubleClickAction& action) const { IdAndTexts(DoubleClick, action); }
    void Walk(const CNyRibbonPanelSourceReference& reference) const { Id(Ribbon, reference); }
    void Walk(const CNyRibbonTabSelector& selector) const { Id(Ribbon, selector); }
    void Walk(const CNyRibbonDialogBoxLauncher& launcher) const { Id(Ribbon, launcher); }
    void Walk(const CNyTabletMenuItem& cell) const { Id(TabletMenuItem, cell); }
    void Walk(const CNyDigitizerButtonItem& button) const { Id(DigitizerButton, button); }
    void Walk(const CNyImageMenuItem& tile) const { IdAndName(ImageMenuItem, tile); }
    void Walk(const CNyWSPop& reference) const { Id(WorkspaceMenuRef, reference); }
    void Walk(const CNyWSToolbar& reference) const { Id(WorkspaceToolbarRef, reference); }
    void Walk(const CNyWSRibbonPanelSource& entry) const { Id(WorkspacePanelRef, entry); }
    void Walk(const CNyWSPalette& palette) const { m_visit(Text, palette.GetDisplayNameXlsId()); }

    void Walk(const CNyMenuMacro& command) const
    {
        IdAndTexts(Macro, command);
        m_visit(Text, command.GetDisplayNameXlsId());
    }

    void Walk(const CNyPopMenu& menu) const
    {
        IdAndTexts(PopMenu, menu);
        WalkItems(menu);
    }

    void Walk(const CNyPopMenuItemBase& entry) const
    {
        if (entry.GetType() == kMenuItemCommand)
            IdAndName(PopMenuItem, entry);
        else
            Id(PopMenuItemFamily(entry.IsPopMenuRef()), entry);
    }

    void Walk(const CNyToolbar& toolbar) const
    {
        IdAndTexts(Toolbar, toolbar);
        WalkItems(toolbar);
    }

    void Walk(const CNyToolbarItemBase& item) const
    {
        const ToolbarItemType type = item.GetType();
        Id(ToolbarItemFamily(type), item);
        if (type == kToolbarItemButton || type == kToolbarItemFlyout)
            m_visit(Text, item.GetNameXlsId());
        if (type == kToolbarItemFlyout)
            m_visit(Text, static_cast<const CNyToolbarFlyout&>(item).GetAuxTextXlsId());
    }

    void Walk(const CNyQuickAccessToolbar& toolbar) const
    {
        IdAndTexts(QuickAccessToolbar, toolbar);
        WalkItems(toolbar);
    }

    void Walk(const CNyRibbonPanelSource& panel) const
    {
        IdAndName(Ribbon, panel);
        Walk(*panel.GetDialogBoxLauncher());
        WalkItems(panel);
    }

    void Walk(const CNyRibbonTabSource& tab) const
    {
        IdAndName(Ribbon, tab);
        WalkItems(tab);
    }

    void Walk(const CNyRibbonItem& top) const
    {
        ForEachRibbonItem(top, [this](const CNyRibbonItem& item) {
            Id(Ribbon, item);
            const RibbonItemType type = item.GetType();
            if (type == kRibbonItemCommandButton)
                m_visit(Text, static_cast<const CNyRibbonCommandButton&>(item).GetGroupNameXlsId());
            else if (type == kRibbonItemSplitButton)
                m_visit(Text, static_cast<const CNyRibbonSplitButton&>(item).GetDescriptionXlsId());
            else if (type != kRibbonItemButton)
                return;
            m_visit(Text, static_cast<const CNyRibbonButtonBase&>(item).GetTooltipTitleXlsId());
        });
    }

    void Walk(const CNyTabletMenu& menu) const
    {
        Id(TabletMenu, menu);
        WalkItems(menu);
    }

    void Walk(const CNyDigitizerButtonGroup& group) const
    {
        Id(DigitizerGroup, group);
        WalkItems(group);
    }

    void Walk(const CNyImageMenu& menu) const
    {
        IdAndTexts(ImageMenu, menu);
        WalkItems(menu);
    }

    void Walk(const CNyWorkspace& workspace) const
    {
        IdAndTexts(Workspace, workspace);
        m_visit(Text, workspace.GetAuxXlsId());
        WalkItems(*workspace.GetWSPopRoot());
        WalkItems(*workspace.GetWSToolbarRoot());
        WalkItems(*workspace.GetWSRibbonRoot());
        WalkItems(*workspace.GetWSPaletteRoot());
    }

    void Walk(const CNyWSRibbonTabSource& reference) const
    {
        Id(WorkspaceTabRef, reference);
        WalkItems(reference);
    }

    const IdVisitor& m_visit;
};

} // namespace

void ForEachId(const CNyCustSection& file, IdFamily family, const std::function<void(const QString&)>& visit)
{
    const IdVisitor filter = [&](IdFamily found, const QString& id) {
        if (found == family && !id.isEmpty())
            visit(id);
    };
    CIdWalker(filter).WalkFile(file, family);
}

void ForEachIdOf(const CNyObject& element, const IdVisitor& visit)
{
    CIdWalker(visit).WalkAny(element);
}
