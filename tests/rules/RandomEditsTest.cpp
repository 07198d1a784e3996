/*
 * Runs long chains of random edits on two files that start with the same elements, and checks
 * after each edit that both still hold together. EditOnce picks an area and a file, the Edit
 * methods pick elements and fetch their rules, and Operate runs one of the operations a rule
 * offers. All choices draw from one generator seeded by the test parameter, so a failing seed can
 * be run again. The clipboard outlives the single edit, which lets one edit paste what an earlier
 * one copied. At the end both files are saved, loaded and compared.
 */
#include "TwoFiles.h"

#include "rules/DigitizerButtonAction.h"
#include "rules/DoubleClickAction.h"
#include "rules/ImageMenuAction.h"
#include "rules/MacroAction.h"
#include "rules/MenuAcceleratorAction.h"
#include "rules/PopMenuItemAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/References.h"
#include "rules/RibbonCommandHolderAction.h"
#include "rules/RibbonContainer.h"
#include "rules/RibbonPanelAction.h"
#include "rules/RibbonTabAction.h"
#include "rules/RibbonTabSelectorAction.h"
#include "rules/TabletMenuAction.h"
#include "rules/ToolbarItemAction.h"
#include "rules/WSReferenceAction.h"
#include "rules/WorkspaceAction.h"

#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace {

// With the seeds 1 to 8 this makes up to 3200 edits, fewer when a seed stops at its first failure.
constexpr int kEditsPerSeed = 400;

/// The same in both files, so that ids, names and aliases clash.
void Fill(FileBuilder& builder)
{
    builder.Shortcut("Line", "CTRL", "L");
    builder.DoubleClick("ARC", "Arc");
    builder.Toolbar("Arcs", {"Arc", "-", "#LayerControl"});
    builder.Menu("Zoom", {}, {"Pan", "-"});
    builder.Menu("Context", "POP500", {"Undo"});
    // Nests a sub-panel with two rows inside the first row, so that AnyRibbonContainer has several
    // levels to descend into.
    builder.SubPanel(builder.Panel("Draw", {{"Line", ">Arc", "-"}, {"#LayerControl"}})->GetRowAt(0),
                     {{"Move"}, {"Copy"}});
    builder.Panel("Edit", {{"Undo"}});
    builder.TabletMenu("TABLET1", 2, 2, {"Line"});
    builder.DigitizerGroup("BUTTONS1", {"Pan", ""});
    builder.ImageMenu("Shapes", {"Line", "Arc"});
    builder.Group()->GetRibbonRoot()->GetTabSelectorCollection()->Insert(kAppend);
    CNyWorkspace* workspace = builder.Workspace("Work");
    builder.Show(workspace, builder.Toolbar("Draw", {"Line", ">Arcs"}));
    builder.Show(workspace, builder.Menu("View", "POP1", {"Line", ">Zoom"}));
    builder.Show(workspace, builder.Tab("Home", {"Draw", "Edit"}));
    builder.Show(workspace, builder.QuickAccessToolbar("Quick", {"Save", "-", ">Undo"}));
    // A command that differs under an equal id must be imported under a new one.
    builder.Command("Line")->SetMacro(builder.Group()->GetName());
}

/// Applies one rule after another to elements chosen by chance, as a user does who tries everything.
class RandomEdits : public TwoFiles, public testing::WithParamInterface<unsigned>
{
protected:
    void EditOnce();
    void CheckFile(const CNyCustSection* edited) const;

private:
    // Yields 0 to count - 1. A count of 0 would divide by zero, so callers have to rule out empty
    // ranges first.
    int Below(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }
    // Ranges from -1 to 2. In short lists this also hits positions behind the end, which the rules
    // must tolerate.
    int Position() { return Below(4) - 1; }
    CNyCustSection* AnyFile() { return Below(2) ? file : otherFile; }

    /// Null when the list is null or empty.
    template <typename T>
    T* Any(const CNyList<T>* list)
    {
        return list && list->GetCount() > 0 ? list->GetAt(Below(list->GetCount())) : nullptr;
    }
    // Null passes through, so lookups can be chained even when a file has run out of the outer
    // element, as in AnyCommand.
    auto* AnyItem(const auto* container) { return Any(container ? &container->Items() : nullptr); }
    CNyMenuMacro* AnyCommand() { return AnyItem(Any(CommandGroupsOf(AnyFile()))); }
    CNyObject* AnyRibbonContainer(CNyCustSection* edited);

    /// One of the operations that the rule has; `target` is what its MoveTo takes before the position.
    void Operate(auto* rule, auto... target);
    void EditMenus(CNyCustSection* edited);
    void EditToolbars(CNyCustSection* edited);
    void EditRibbon(CNyCustSection* edited);
    void EditRibbonItems(CNyCustSection* edited);
    void EditLegacy(CNyCustSection* edited);
    void EditWorkspaces(CNyCustSection* edited);

    std::mt19937 m_random{GetParam()};
};

// Which operations exist is decided at compile time from the static type of `rule`, so a caller
// that holds a base pointer must cast it first to reach what a derived rule adds. A null rule is
// skipped without drawing a number here.
void RandomEdits::Operate(auto* rule, auto... target)
{
    if (!rule)
        return;
    // The calls are only collected at first. Arguments such as Position() are evaluated when the
    // chosen call runs, so the others draw no numbers. Capturing by reference is fine because the
    // list does not outlive this function.
    std::vector<std::function<void()>> operations;
// A call that does not compile for the type of the rule is left out. This works only because
// Operate is a template; in an ordinary function the failed check would itself be an error.
#define OFFER(call)                                                                                                    \
    if constexpr (requires { rule->call; })                                                                            \
    operations.emplace_back([&] { rule->call; })
    OFFER(AddNew());
    OFFER(NewMenu());
    OFFER(NewRow());
    OFFER(NewSubPanel());
    OFFER(AppendDropDown());
    OFFER(InsertSeparator());
    OFFER(InsertNewFlyout());
    OFFER(InsertNewSubMenu());
    OFFER(CopyToRibbonPanel(AnyFile()));
    OFFER(Rename("Name " + QString::number(Below(4))));
    OFFER(Delete());
    OFFER(Delete(true));
    OFFER(Duplicate());
    OFFER(Copy(Below(3) > 0));
    OFFER(Paste());
    OFFER(InsertCommand(AnyCommand(), Position()));
    OFFER(AssignCommand(AnyCommand()));
    OFFER(ClearAssignment());
    OFFER(InsertFlyout(Any(ToolbarsOf(AnyFile())), Position()));
    OFFER(InsertSubMenu(Any(MenusOf(AnyFile())), Position()));
    OFFER(InsertPanel(Any(PanelsOf(AnyFile())), Position()));
    OFFER(InsertTab(Any(TabsOf(AnyFile())), Position()));
    OFFER(SetCurrent());
    OFFER(SetDefault());
    // For a menu entry this becomes MoveTo(menu, kParentMenu, Position()). Callers without a
    // target leave the pack empty, and only a MoveTo that takes a position alone would then be
    // offered.
    OFFER(MoveTo(target..., Position()));
#undef OFFER
    // Each rule type passed in needs at least one of the operations above, or Below would get a
    // count of 0.
    operations.at(static_cast<size_t>(Below(static_cast<int>(operations.size()))))();

    // Few rules take what another has copied, so one Copy and one Paste by chance would hardly ever meet.
    if constexpr (requires { rule->Paste(); }) {
        // This may follow a Delete through the same rule, so Paste also meets elements that have
        // just left their parent.
        if (Below(4) == 0)
            rule->Paste();
    }
}

// Starts at a panel, or at a quick access toolbar in a quarter of the cases and when there is no
// panel, and then walks down. The result is null when a toolbar is wanted and the file has none.
CNyObject* RandomEdits::AnyRibbonContainer(CNyCustSection* edited)
{
    CNyObject* object = Any(PanelsOf(edited));
    if (!object || Below(4) == 0)
        object = Any(QuickAccessToolbarsOf(edited));
    // Each round goes on with a chance of 3 in 4. Drawing a leaf or nothing keeps the current
    // object, so the walk ends on a container, whose kind EditRibbonItems can ask for.
    while (object && Below(4) > 0) {
        CNyRibbonItem* item = Any(&CRibbonContainer::Of(object)->Items());
        object = CRibbonContainer::Of(item) ? item : object;
    }
    return object;
}

void RandomEdits::EditMenus(CNyCustSection* edited)
{
    CNyPopMenu* menu = Any(MenusOf(edited));
    // The entry comes before its menu, because the rule of the menu may delete what `menu` points
    // to. The other areas keep the same order from child to parent.
    Operate(GetPopMenuItemBaseAction(AnyItem(menu), edited, true, menu, kParentMenu), Any(MenusOf(AnyFile())),
            kParentMenu);
    Operate(GetPopMenuAction(menu, edited, workspaces), MenusOf(AnyFile()), Below(2) == 0);
    Operate(GetMenuMacroAction(AnyItem(Any(CommandGroupsOf(edited))), edited));
    Operate(GetMenuAcceleratorAction(Any(ShortcutsOf(edited)), edited), ShortcutsOf(AnyFile()));
    Operate(GetMenuAcceleratorRootAction(ShortcutsOf(edited), edited));
    Operate(GetDoubleClickActionAction(Any(DoubleClickActionsOf(edited)), edited), DoubleClickActionsOf(AnyFile()));
    Operate(GetDoubleClickActionItemAction(Any(DoubleClickActionsOf(edited)), edited), DoubleClickActionsOf(AnyFile()));
    Operate(GetDoubleClickRootAction(DoubleClickActionsOf(edited), edited));
}

void RandomEdits::EditToolbars(CNyCustSection* edited)
{
    CNyToolbar* toolbar = Any(ToolbarsOf(edited));
    Operate(GetToolbarItemBaseAction(AnyItem(toolbar), edited, toolbar), Any(ToolbarsOf(AnyFile())));
    Operate(GetToolbarAction(toolbar, edited, workspaces), ToolbarsOf(AnyFile()));
    if (Below(4) == 0)
        Operate(GetToolbarRootAction(ToolbarsOf(edited), edited, workspaces));
}

void RandomEdits::EditRibbon(CNyCustSection* edited)
{
    CNyRibbonTabSource* tab = Any(TabsOf(edited));
    Operate(GetRibbonPanelSourceReferenceAction(AnyItem(tab), edited, workspaces, tab), Any(TabsOf(AnyFile())));
    Operate(GetRibbonTabSourceAction(tab, edited, workspaces), TabsOf(AnyFile()));
    CNyRibbonPanelSource* panel = Any(PanelsOf(edited));
    Operate(GetRibbonDialogBoxLauncherAction(panel ? panel->GetDialogBoxLauncher() : nullptr, edited));
    Operate(GetRibbonPanelSourceAction(panel, edited, workspaces), PanelsOf(AnyFile()));
    Operate(GetQuickAccessToolbarAction(Any(QuickAccessToolbarsOf(edited)), edited, workspaces),
            QuickAccessToolbarsOf(AnyFile()));
    if (Below(4) == 0) {
        Operate(GetRibbonPanelSourceCollectionAction(PanelsOf(edited), edited));
        Operate(GetRibbonTabSourceCollectionAction(TabsOf(edited), edited));
        Operate(GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(edited), edited));
        Operate(GetRibbonTabSelectorAction(Any(edited->GetMenuGroup()->GetRibbonRoot()->GetTabSelectorCollection()),
                                           edited));
    }
}

void RandomEdits::EditRibbonItems(CNyCustSection* edited)
{
    const auto parent = CRibbonContainer::Of(AnyRibbonContainer(edited));
    CNyObject* target = AnyRibbonContainer(AnyFile());
    if (!parent || !target)
        return;
    const RibbonParentKind targetKind = CRibbonContainer::Of(target)->GetKind();
    CNyRibbonItemAction* rule = GetRibbonItemAction(Any(&parent->Items()));
    // The rule arrives as its base type. The casts give Operate the derived static type, without
    // which operations declared only there would not be offered. A null rule fails each cast and
    // reaches the last branch, where Operate ignores it.
    if (auto* row = dynamic_cast<CNyRibbonRowAction*>(rule))
        Operate(row, target, targetKind);
    else if (auto* subPanel = dynamic_cast<CNyRibbonRowPanelAction*>(rule))
        Operate(subPanel, target, targetKind);
    else if (auto* splitButton = dynamic_cast<CNyRibbonSplitButtonAction*>(rule))
        Operate(splitButton, target, targetKind);
    else
        Operate(rule, target, targetKind);
}

void RandomEdits::EditLegacy(CNyCustSection* edited)
{
    CNyTabletMenu* tablet = Any(TabletMenusOf(edited));
    Operate(GetTabletMenuItemAction(AnyItem(tablet), edited, tablet, tablet ? tablet->GetRowAt(0) : nullptr));
    Operate(GetTabletMenuAction(tablet, edited), TabletMenusOf(AnyFile()));
    CNyDigitizerButtonGroup* group = Any(DigitizerGroupsOf(edited));
    Operate(GetDigitizerButtonItemAction(AnyItem(group), edited, group), Any(DigitizerGroupsOf(AnyFile())));
    Operate(GetDigitizerButtonGroupAction(group, edited));
    CNyImageMenu* menu = Any(ImageMenusOf(edited));
    Operate(GetImageMenuItemAction(AnyItem(menu), edited, menu), Any(ImageMenusOf(AnyFile())));
    Operate(GetImageMenuAction(menu, edited), ImageMenusOf(AnyFile()));
    Operate(GetImageMenuRootAction(ImageMenusOf(edited), edited));
}

void RandomEdits::EditWorkspaces(CNyCustSection* edited)
{
    CNyWorkspace* workspace = Any(WorkspacesOf(edited));
    // Everything below reads from a workspace, so without one only the root rule can run. That
    // gives an emptied file the chance to get a workspace back.
    if (!workspace) {
        Operate(GetWorkspaceRootAction(WorkspacesOf(edited), edited));
        return;
    }
    CNyWSToolbarRoot* toolbars = workspace->GetWSToolbarRoot();
    CNyWSPopRoot* menus = workspace->GetWSPopRoot();
    CNyWSRibbonRoot* tabs = workspace->GetWSRibbonRoot();
    // These insertions run each time and before the random operations, so that Any has references
    // to pick from. The element may come from either file, or be null when that file has none
    // left.
    GetWSToolbarRootAction(toolbars, edited)->InsertReference(Any(ToolbarsOf(AnyFile())), Position());
    GetWSPopRootAction(menus, edited)->InsertReference(Any(MenusOf(AnyFile())), Position());
    CNyWSRibbonTabSource* tab =
        GetWSRibbonRootAction(tabs, edited)->InsertReference(Any(TabsOf(AnyFile())), Position());
    GetWSQATRootAction(workspace->GetWSQATRoot(), edited)->SetQuickAccessToolbar(Any(QuickAccessToolbarsOf(AnyFile())));
    Operate(GetWSToolbarAction(Any(toolbars), edited, toolbars), toolbars);
    Operate(GetWSPopAction(Any(menus), edited, menus), menus);
    Operate(GetWSRibbonPanelSourceAction(AnyItem(tab), edited, tab), tab);
    Operate(GetWSRibbonTabSourceAction(tab, edited, tabs), tabs);
    Operate(GetWorkspaceAction(workspace, edited), WorkspacesOf(AnyFile()));
}

void RandomEdits::EditOnce()
{
    // Ribbon items are listed twice and so are drawn in two of seven cases on average.
    static constexpr std::array kAreas{&RandomEdits::EditMenus,       &RandomEdits::EditToolbars,
                                       &RandomEdits::EditRibbon,      &RandomEdits::EditRibbonItems,
                                       &RandomEdits::EditRibbonItems, &RandomEdits::EditLegacy,
                                       &RandomEdits::EditWorkspaces};
    const auto area = kAreas.at(m_random() % kAreas.size());
    (this->*area)(AnyFile());
}

void ExpectDistinct(const std::vector<QString>& ids)
{
    // removeDuplicates returns how many entries it removed, so 0 means that all ids differ.
    EXPECT_EQ(QStringList(ids.begin(), ids.end()).removeDuplicates(), 0) << testing::PrintToString(ids);
}

void RandomEdits::CheckFile(const CNyCustSection* edited) const
{
    for (const CNyToolbar* toolbar : *ToolbarsOf(edited)) {
        // Looking up the first alias must lead back to the same toolbar, which fails if the search
        // meets another toolbar with that alias first.
        EXPECT_EQ(ToolbarsOf(edited)->FindByAlias(toolbar->GetAlias(0)), toolbar);
        for (const CNyToolbarItemBase* item : toolbar->Items()) {
            const auto* flyout = dynamic_cast<const CNyToolbarFlyout*>(item);
            EXPECT_TRUE(!flyout || (ShownToolbarOf(flyout) && !FlyoutWouldCycle(edited, toolbar, flyout)));
        }
    }
    for (const CNyPopMenu* menu : *MenusOf(edited)) {
        for (const CNyPopMenuItemBase* entry : menu->Items())
            EXPECT_FALSE(SubMenuWouldCycle(edited, menu, dynamic_cast<const CNyPopMenuRef*>(entry)));
    }
    for (const CNyRibbonTabSource* tab : *TabsOf(edited)) {
        // The reference must resolve within the file itself, so a tab taken from the other file
        // cannot go on relying on a panel there.
        for (const CNyRibbonPanelSourceReference* reference : tab->Items())
            EXPECT_NE(reference->GetPanelSource(edited), nullptr);
    }
    // Having none is allowed, since the workspace that carried the mark may have been deleted.
    EXPECT_LE(std::ranges::count_if(WorkspacesOf(edited)->Items(), &CNyWorkspace::IsCurrent), 1);
    EXPECT_LE(std::ranges::count_if(WorkspacesOf(edited)->Items(), &CNyWorkspace::IsDefault), 1);
    // Ids are compared within one kind of element only; a toolbar and a menu may share one.
    for (const auto& ids :
         {IdsOf(*ToolbarsOf(edited)), IdsOf(*MenusOf(edited)), IdsOf(*PanelsOf(edited)), IdsOf(*TabsOf(edited)),
          IdsOf(*QuickAccessToolbarsOf(edited)), IdsOf(*WorkspacesOf(edited))})
        ExpectDistinct(ids);
}

TEST_P(RandomEdits, LeaveSoundFilesThatSurviveSaveAndLoad)
{
    Fill(main);
    Fill(other);
    // Stopping at the first failure keeps the trace on the edit that broke a file, before later
    // edits build on the damage.
    for (int edit = 0; edit < kEditsPerSeed && !HasFailure(); ++edit) {
        SCOPED_TRACE(edit);
        EditOnce();
        CheckFile(file);
        CheckFile(otherFile);
    }

    const QTemporaryDir folder;
    for (CNyCustSection* edited : {file, otherFile}) {
        ASSERT_TRUE(edited->SaveAs(folder.filePath("edited.cuix"))) << edited->GetLastError().toStdString();
        const auto loaded = CNyCustSection::CreateCustSection();
        ASSERT_TRUE(loaded->Load(edited->GetFilePath())) << loaded->GetLastError().toStdString();
        EXPECT_TRUE(loaded->IsEqualTo(edited));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1U, 9U));

} // namespace
