/*
 * Walks the model and hands each id that is not empty to a visitor, together with its family.
 * ForEachId() starts from the collections of a file, ForEachIdOf() from a single element whose
 * type is found at run time, and both then run through the same Walk() overloads, which go down to
 * the children with WalkItems(). The visitor is called only from Id() and TextId(), where the
 * family filter sits too. An overload can therefore report all it has without asking which family
 * is wanted.
 */
#include "rules/IdWalker.h"

#include "model/Model.h"
#include "rules/RibbonItems.h"

#include <algorithm>
#include <optional>

namespace {

using enum IdFamily;

/// Reports ids to a visitor, with one overload of Walk() for each kind of element.
class CIdWalker
{
public:
    /// Without a family it reports the ids of all.
    CIdWalker(const IdVisitor& visit, std::optional<IdFamily> family) : m_visit(visit), m_family(family) {}

    /// Walks those collections of the file that can hold ids of the family.
    void WalkFile(const CNyCustSection& file)
    {
        // The list has to name each family that the Walk() overloads below the collection can
        // report. If one is left out, ForEachId() silently misses those ids, although
        // ForEachIdOf() still finds them. Asking for Text, for example, skips accelerators, tab
        // selectors, tablet menus and digitizer buttons, because none of them reports a text id.
        const auto walkFor = [&](std::initializer_list<IdFamily> families, const auto* collection) {
            if (std::ranges::any_of(families, [this](IdFamily family) { return Wants(family); }))
                WalkItems(*collection);
        };
        // The menu group and its ribbon root are used without a null check, so a file must have
        // both, whatever family is asked for.
        const CNyMenuGroup* content = file.GetMenuGroup();
        const CNyRibbonRoot* ribbon = content->GetRibbonRoot();
        walkFor({Macro, Text}, content->GetMacroGroups());
        walkFor({Accelerator}, content->GetAccelerators());
        walkFor({PopMenu, PopMenuItem, PopMenuRef, Text}, content->GetPopMenus());
        walkFor({Toolbar, ToolbarButton, ToolbarSeparator, ToolbarControl, ToolbarFlyout, Text},
                content->GetToolbars());
        // Ribbon is listed because the items on such a toolbar report their ids under that family.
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

    void WalkAny(const CNyObject& object)
    {
        // The first type that matches wins. A base such as CNyToolbarItemBase also catches its
        // derived types, so a derived type with an overload of its own would have to stand before
        // its base. An object that matches none of the types reports nothing.
        WalkAsOneOf<CNyMenuMacro, CNyPopMenuItemBase, CNyToolbarItemBase, CNyRibbonItem, CNyPopMenu, CNyToolbar,
                    CNyRibbonPanelSource, CNyRibbonPanelSourceReference, CNyRibbonTabSource, CNyRibbonTabSelector,
                    CNyRibbonDialogBoxLauncher, CNyQuickAccessToolbar, CNyMenuAccelerator, CNyDoubleClickAction,
                    CNyTabletMenu, CNyTabletMenuItem, CNyDigitizerButtonGroup, CNyDigitizerButtonItem, CNyImageMenu,
                    CNyImageMenuItem, CNyWorkspace, CNyWSPop, CNyWSToolbar, CNyWSRibbonTabSource,
                    CNyWSRibbonPanelSource>(object);
    }

private:
    // Tries one type per instantiation and passes the rest on. The "if constexpr" ends the
    // recursion at compile time, since there is no version for an empty type list.
    template <typename First, typename... Others>
    void WalkAsOneOf(const CNyObject& object)
    {
        if (const auto* element = dynamic_cast<const First*>(&object))
            Walk(*element);
        else if constexpr (sizeof...(Others) > 0)
            WalkAsOneOf<Others...>(object);
    }

    template <typename Container>
    void WalkItems(const Container& container)
    {
        // The overload is chosen by the static type of the item pointer. Containers that hold a
        // base type therefore end in an overload that looks at GetType() itself.
        for (const auto* item : container.Items())
            Walk(*item);
    }

    bool Wants(IdFamily family) const { return !m_family || m_family == family; }

    void Id(IdFamily family, const CNyElement& element)
    {
        if (!Wants(family))
            return;
        if (const QString id = element.GetElementId(); !id.isEmpty())
            m_visit(family, id);
    }

    // Takes the id rather than the element because one element can have several text ids, such as
    // those of its name, description and display name.
    void TextId(const QString& id)
    {
        if (Wants(Text) && !id.isEmpty())
            m_visit(Text, id);
    }

    void IdAndName(IdFamily family, const CNyNamedElement& element)
    {
        Id(family, element);
        TextId(element.GetNameXlsId());
    }

    // Makes up to three visits: the element's own id under its family, then the name and
    // description ids under Text. With a filter for Text only the last two remain.
    void IdAndTexts(IdFamily family, const CNyDescribedElement& element)
    {
        IdAndName(family, element);
        TextId(element.GetDescriptionXlsId());
    }

    void Walk(const CNyMacroGroup& group) { WalkItems(group); }
    void Walk(const CNyMenuAccelerator& shortcut) { Id(Accelerator, shortcut); }
    void Walk(const CNyDoubleClickAction& action) { IdAndTexts(DoubleClick, action); }
    void Walk(const CNyRibbonPanelSourceReference& reference) { Id(Ribbon, reference); }
    void Walk(const CNyRibbonTabSelector& selector) { Id(Ribbon, selector); }
    void Walk(const CNyRibbonDialogBoxLauncher& launcher) { Id(Ribbon, launcher); }
    void Walk(const CNyTabletMenuItem& cell) { Id(TabletMenuItem, cell); }
    void Walk(const CNyDigitizerButtonItem& button) { Id(DigitizerButton, button); }
    void Walk(const CNyImageMenuItem& tile) { IdAndName(ImageMenuItem, tile); }
    void Walk(const CNyWSPop& reference) { Id(WorkspaceMenuRef, reference); }
    void Walk(const CNyWSToolbar& reference) { Id(WorkspaceToolbarRef, reference); }
    void Walk(const CNyWSRibbonPanelSource& entry) { Id(WorkspacePanelRef, entry); }
    // A palette entry reports no id of its own, just the text id of its display name, which is why
    // no palette family is listed in WalkFile().
    void Walk(const CNyWSPalette& palette) { TextId(palette.GetDisplayNameXlsId()); }

    void Walk(const CNyMenuMacro& command)
    {
        IdAndTexts(Macro, command);
        TextId(command.GetDisplayNameXlsId());
    }

    void Walk(const CNyPopMenu& menu)
    {
        IdAndTexts(PopMenu, menu);
        WalkItems(menu);
    }

    void Walk(const CNyPopMenuItemBase& entry)
    {
        // Only a command entry reports a name id. Separators and submenu entries report their own
        // id, under the family that PopMenuItemFamily() picks.
        if (entry.GetType() == kMenuItemCommand)
            IdAndName(PopMenuItem, entry);
        else
            Id(PopMenuItemFamily(entry.IsPopMenuRef()), entry);
    }

    void Walk(const CNyToolbar& toolbar)
    {
        IdAndTexts(Toolbar, toolbar);
        WalkItems(toolbar);
    }

    void Walk(const CNyToolbarItemBase& item)
    {
        const ToolbarItemType type = item.GetType();
        Id(ToolbarItemFamily(type), item);
        // The other item types report just their own id, even if they hold a name id.
        if (type == kToolbarItemButton || type == kToolbarItemFlyout)
            TextId(item.GetNameXlsId());
        if (type == kToolbarItemFlyout)
            TextId(static_cast<const CNyToolbarFlyout&>(item).GetAuxTextXlsId());
    }

    void Walk(const CNyQuickAccessToolbar& toolbar)
    {
        IdAndTexts(QuickAccessToolbar, toolbar);
        WalkItems(toolbar);
    }

    void Walk(const CNyRibbonPanelSource& panel)
    {
        IdAndName(Ribbon, panel);
        // The launcher is dereferenced, so a panel must always have one. If its id is empty, Id()
        // drops it.
        Walk(*panel.GetDialogBoxLauncher());
        WalkItems(panel);
    }

    void Walk(const CNyRibbonTabSource& tab)
    {
        IdAndName(Ribbon, tab);
        WalkItems(tab);
    }

    void Walk(const CNyRibbonItem& top)
    {
        // ForEachRibbonItem() supplies the items one by one, so this overload does not call
        // WalkItems().
        ForEachRibbonItem(top, [this](const CNyRibbonItem& item) {
            Id(Ribbon, item);
            const RibbonItemType type = item.GetType();
            if (type == kRibbonItemCommandButton)
                TextId(static_cast<const CNyRibbonCommandButton&>(item).GetGroupNameXlsId());
            else if (type == kRibbonItemSplitButton)
                TextId(static_cast<const CNyRibbonSplitButton&>(item).GetDescriptionXlsId());
            else if (type != kRibbonItemButton)
                return;
            // Only command buttons, split buttons and plain buttons get this far, and the cast
            // relies on that. The return above leaves the lambda for one item and does not stop
            // the walk.
            TextId(static_cast<const CNyRibbonButtonBase&>(item).GetTooltipTitleXlsId());
        });
    }

    void Walk(const CNyTabletMenu& menu)
    {
        Id(TabletMenu, menu);
        WalkItems(menu);
    }

    void Walk(const CNyDigitizerButtonGroup& group)
    {
        Id(DigitizerGroup, group);
        WalkItems(group);
    }

    void Walk(const CNyImageMenu& menu)
    {
        IdAndTexts(ImageMenu, menu);
        WalkItems(menu);
    }

    void Walk(const CNyWorkspace& workspace)
    {
        IdAndTexts(Workspace, workspace);
        TextId(workspace.GetAuxXlsId());
        WalkItems(*workspace.GetWSPopRoot());
        WalkItems(*workspace.GetWSToolbarRoot());
        WalkItems(*workspace.GetWSRibbonRoot());
        WalkItems(*workspace.GetWSPaletteRoot());
    }

    void Walk(const CNyWSRibbonTabSource& reference)
    {
        Id(WorkspaceTabRef, reference);
        WalkItems(reference);
    }

    // Held by reference, so a walker must not outlive the visitor. Both entry points use a
    // temporary walker that is gone before they return.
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
    // No family means no filter, so one call reports own ids and text ids alike.
    CIdWalker(visit, std::nullopt).WalkAny(element);
}
