#include "rules/IdWalker.h"

#include "model/Model.h"
#include "rules/RibbonItems.h"

#include <algorithm>
#include <optional>

namespace {

using enum IdFamily;

/// The walk over a large file mostly waits for memory, so it asks for the elements this far ahead.
constexpr int kPrefetchDistance = 8;

template <typename Element>
void Prefetch(const Element* element)
{
    constexpr size_t kCacheLine = 64;
    for (size_t offset = 0; offset < sizeof(Element); offset += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const char*>(element) + offset);
}

/// Reports ids to a visitor, with one overload of Walk() for each kind of element.
class CIdWalker
{
public:
    /// Without a family it reports the ids of all.
    CIdWalker(const IdVisitor& visit, std::optional<IdFamily> family) : m_visit(visit), m_family(family) {}

    /// Walks those collections of the file that can hold ids of the family.
    void WalkFile(const CNyCustSection& file) const
    {
        const auto walkFor = [&](std::initializer_list<IdFamily> families, const auto* collection) {
            if (std::ranges::any_of(families, [this](IdFamily family) { return Wants(family); }))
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
        const auto& items = container.Items();
        auto ahead = items.begin();
        for (int count = 0; count < kPrefetchDistance && ahead != items.end(); ++count)
            Prefetch(*ahead++);
        for (const auto* item : items) {
            if (ahead != items.end())
                Prefetch(*ahead++);
            Walk(*item);
        }
    }

    bool Wants(IdFamily family) const { return !m_family || m_family == family; }

    /// Takes the getter, because fetching the ids that nobody wants would cost more than the rest of the walk.
    template <typename Element>
    void Report(IdFamily family, const CNyElement& element, QString (Element::*getId)() const) const
    {
        if (!Wants(family))
            return;
        if (const QString id = (static_cast<const Element&>(element).*getId)(); !id.isEmpty())
            m_visit(family, id);
    }

    void Id(IdFamily family, const CNyElement& element) const { Report(family, element, &CNyElement::GetElementId); }

    void IdAndName(IdFamily family, const CNyNamedElement& element) const
    {
        Id(family, element);
        Report(Text, element, &CNyNamedElement::GetNameXlsId);
    }

    void IdAndTexts(IdFamily family, const CNyDescribedElement& element) const
    {
        IdAndName(family, element);
        Report(Text, element, &CNyDescribedElement::GetDescriptionXlsId);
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
    void Walk(const CNyWSPalette& palette) const { Report(Text, palette, &CNyWSPalette::GetDisplayNameXlsId); }

    void Walk(const CNyMenuMacro& command) const
    {
        IdAndTexts(Macro, command);
        Report(Text, command, &CNyMenuMacro::GetDisplayNameXlsId);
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
            Report(Text, item, &CNyNamedElement::GetNameXlsId);
        if (type == kToolbarItemFlyout)
            Report(Text, item, &CNyToolbarFlyout::GetAuxTextXlsId);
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
                Report(Text, item, &CNyRibbonCommandButton::GetGroupNameXlsId);
            else if (type == kRibbonItemSplitButton)
                Report(Text, item, &CNyRibbonSplitButton::GetDescriptionXlsId);
            else if (type != kRibbonItemButton)
                return;
            Report(Text, item, &CNyRibbonButtonBase::GetTooltipTitleXlsId);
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
        Report(Text, workspace, &CNyWorkspace::GetAuxXlsId);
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
    std::optional<IdFamily> m_family;
};

} // namespace

void ForEachId(const CNyCustSection& file, IdFamily family, const IdVisitor& visit)
{
    CIdWalker(visit, family).WalkFile(file);
}

void ForEachIdOf(const CNyObject& element, const IdVisitor& visit)
{
    CIdWalker(visit, std::nullopt).WalkAny(element);
}
