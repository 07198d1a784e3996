/*
 * Builds a customization file of a chosen size in memory, with the same content for the same
 * scale. A Generator adds commands first, then the toolbars, menus, ribbon and legacy elements
 * that use them, and last the workspaces, which walk through what the file holds by then. All
 * elements draw their commands from one running counter, so adding or moving a call changes which
 * commands the later elements get.
 */
#include "GeneratedFile.h"

#include "support/model/FileBuilder.h"

#include <algorithm>
#include <ranges>

namespace {

// How many of each the typical file has.
constexpr int kCommands = 2000;
// These are the last of the 2,000 commands, not further ones.
constexpr int kUserCommands = 100;
constexpr int kShortcuts = 150;
constexpr int kDoubleClickActions = 50;
constexpr int kToolbars = 80;
constexpr int kPullDownMenus = 20;
constexpr int kShortcutMenus = 5;
constexpr int kTabs = 10;
constexpr int kQuickAccessToolbars = 5;
constexpr int kTabletMenus = 4;
constexpr int kDigitizerGroups = 4;
constexpr int kImageMenus = 10;

// These don't grow with the file.
constexpr int kWorkspaces = 4;
// The submenus are menus too: 25 menus bring 75 of them in the typical file.
constexpr int kSubMenusPerMenu = 3;
constexpr int kPanelsPerTab = 7;

QString Numbered(const char* name, int number)
{
    return name + QString::number(number);
}

class Generator
{
public:
    explicit Generator(int scale) : m_nScale(scale) {}
    std::unique_ptr<CNyCustSection> Generate();

private:
    // The upper bound of iota is exclusive, hence the + 1: 80 toolbars at scale 2 give the numbers
    // 1 to 160.
    auto Numbers(int typicalCount) const { return std::views::iota(1, typicalCount * m_nScale + 1); }
    /// Goes round all commands, so that every one is used.
    QString NextCommand() { return Numbered("Command", m_nUses++ % (kCommands * m_nScale) + 1); }
    QStringList Commands(int count);

    void AddCommands();
    void AddToolbars();
    void AddMenus();
    void AddPanel(const QString& name);
    void AddRibbon();
    void AddLegacy();
    void AddWorkspace(const QString& name);

    FileBuilder m_builder{"BENCH"};
    int m_nScale;
    // Counts the commands handed out so far. At scale 1 the 2,000th use gets "Command2000", and
    // the next one starts again at "Command1".
    int m_nUses = 0;
};

std::unique_ptr<CNyCustSection> Generator::Generate()
{
    AddCommands();
    AddToolbars();
    AddMenus();
    AddRibbon();
    AddLegacy();
    // Workspaces come last because AddWorkspace lists the toolbars, menus and tabs that exist when
    // it runs.
    for (int number = 1; number <= kWorkspaces; ++number)
        AddWorkspace(Numbered("Workspace", number));
    return m_builder.Take();
}

QStringList Generator::Commands(int count)
{
    QStringList names;
    while (names.size() < count)
        names.append(NextCommand());
    return names;
}

void Generator::AddCommands()
{
    for (const int number : Numbers(kCommands)) {
        // At scale 1 these are the numbers 1901 to 2000, at scale 2 the numbers 3801 to 4000.
        const bool isUsers = number > (kCommands - kUserCommands) * m_nScale;
        CNyMenuMacro* command = m_builder.NewCommand(Numbered("Command", number), isUsers ? "User" : "Standard");
        command->SetDescription(Numbered("Changes the selected objects of the drawing in way number ", number));
        // Descriptions count from 1,000,001 and display names from 2,000,001, so the two ranges of
        // text ids stay apart for up to a million commands.
        command->SetDescriptionXlsId(Numbered("XLS_", 1'000'000 + number));
        command->SetDisplayName(command->GetName().toUpper());
        command->SetDisplayNameXlsId(Numbered("XLS_", 2'000'000 + number));
        command->SetSmallImage(Numbered("IMAGE_16_", number));
        command->SetLargeImage(Numbered("IMAGE_32_", number));
        // Goes round the values 1 to kCommandCategoryHelp and never gives 0.
        command->SetCategory(number % kCommandCategoryHelp + 1);
        if (number % 4 == 0)
            command->AddTag("drawing");
        command->MakeDefault();
    }
    const QStringList modifiers = {"CTRL", "CTRL+SHIFT", "CTRL+ALT", "CTRL+ALT+SHIFT"};
    // The letter changes with each number and the modifiers after every 26: 1 gives CTRL with B,
    // 26 gives CTRL+SHIFT with A. After 104 numbers the combinations repeat, so 105 gives CTRL
    // with B again.
    for (const int number : Numbers(kShortcuts))
        m_builder.Shortcut(NextCommand(), modifiers[number / 26 % modifiers.size()], QChar('A' + number % 26));
    for (const int number : Numbers(kDoubleClickActions))
        m_builder.DoubleClick(Numbered("OBJECT", number), NextCommand());
}

void Generator::AddToolbars()
{
    for (const int number : Numbers(kToolbars)) {
        // Every fourth toolbar has a flyout to the one before it.
        const QString last = number % 4 == 0 ? Numbered(">Toolbar", number - 1) : "#LayerControl";
        // Toolbar4 refers to Toolbar3, which is already built and ends in "#LayerControl" itself,
        // so no flyout leads to another one.
        m_builder.Toolbar(Numbered("Toolbar", number), Commands(7) << "-" << Commands(6) << last);
    }
}

void Generator::AddMenus()
{
    constexpr int kFirstShortcutMenuNumber = 500;
    // The aliases POP1 to POP499 make the only pull-down menus there can be. A larger file has more shortcut menus
    // instead, and keeps room for new pull-down ones, as a user's file does.
    constexpr int kMaxPullDownMenus = 400;
    // 20 at scale 1, and 400 from scale 20 on.
    const int pullDownMenus = std::min(kPullDownMenus * m_nScale, kMaxPullDownMenus);
    for (const int number : Numbers(kPullDownMenus + kShortcutMenus)) {
        const QString name = Numbered("Menu", number);
        QStringList entries = Commands(12) << "-" << Commands(10);
        for (int subMenu = 1; subMenu <= kSubMenusPerMenu; ++subMenu) {
            const QString subMenuName = name + Numbered("Sub", subMenu);
            // The submenu is built before the menu whose entry refers to it by name, and gets no
            // alias.
            m_builder.Menu(subMenuName, {}, Commands(14));
            entries.append('>' + subMenuName);
        }
        // At scale 1, Menu20 gets POP20 and Menu21 gets POP501. At scale 25 the 625 menus split
        // into POP1 to POP400 and POP501 to POP725.
        const int aliasNumber = number <= pullDownMenus ? number : kFirstShortcutMenuNumber + number - pullDownMenus;
        m_builder.Menu(name, Numbered("POP", aliasNumber), entries);
    }
}

void Generator::AddPanel(const QString& name)
{
    CNyRibbonPanelSource* panel = m_builder.Panel(name, {Commands(2) << '>' + NextCommand() << "-", {"#LayerControl"}});
    panel->GetDialogBoxLauncher()->SetMacroId("ID_" + NextCommand());
    m_builder.SubPanel(panel->GetRowAt(0), {Commands(2), Commands(1)});
    // The cast is not checked at run time. Whoever changes the rows passed to Panel above must see
    // that index 1 still is a CNyRibbonRow.
    auto* row = static_cast<CNyRibbonRow*>(panel->GetRowAt(1));
    for (const int type :
         {kRibbonItemButton, kRibbonItemToggleButton, kRibbonItemDataBoundDropDown, kRibbonItemGalleryControl}) {
        CNyRibbonItem* item = row->InsertItem(kAppend, type);
        // Panel name and type together keep the texts, and the ids made from them, distinct
        // throughout the file.
        item->SetText(name + Numbered("Item", type));
        item->SetElementId("ITEM_" + item->GetText());
    }
}

void Generator::AddRibbon()
{
    // Runs on from tab to tab, so no two tabs share a panel: Tab1 has Panel1 to Panel7, Tab2 has
    // Panel8 to Panel14.
    int panelCount = 0;
    CNyRibbonTabSelectorCollection* states = m_builder.Group()->GetRibbonRoot()->GetTabSelectorCollection();
    for (const int number : Numbers(kTabs)) {
        QStringList panels;
        while (panels.size() < kPanelsPerTab) {
            panels.append(Numbered("Panel", ++panelCount));
            AddPanel(panels.last());
        }
        const CNyRibbonTabSource* tab = m_builder.Tab(Numbered("Tab", number), panels);
        states->Insert(kAppend, Numbered("STATE_", number))->InsertTabId(kAppend, tab->GetElementId());
    }
    for (const int number : Numbers(kQuickAccessToolbars)) {
        CNyQuickAccessToolbar* toolbar = m_builder.QuickAccessToolbar(Numbered("QuickAccess", number), Commands(9));
        // Index 0 puts this item ahead of the nine commands.
        toolbar->InsertItem<CNyQuickAccessToolbarStandardItem>(0)->SetId("ID_" + NextCommand());
    }
}

void Generator::AddLegacy()
{
    for (const int number : Numbers(kTabletMenus))
        m_builder.TabletMenu(Numbered("TABLET", number), 5, 10, Commands(40));
    for (const int number : Numbers(kDigitizerGroups))
        m_builder.DigitizerGroup(Numbered("BUTTONS", number), Commands(15));
    for (const int number : Numbers(kImageMenus))
        m_builder.ImageMenu(Numbered("ImageMenu", number), Commands(20));
}

// The number of workspaces is fixed but their length is not: at scale 10 each one lists 800
// toolbars.
void Generator::AddWorkspace(const QString& name)
{
    CNyWorkspace* workspace = m_builder.Workspace(name);
    const CNyMenuGroup* group = m_builder.Group();
    m_builder.Show(workspace, group->GetQuickAccessToolbars()->GetAt(0));
    for (const CNyToolbar* toolbar : *group->GetToolbars())
        m_builder.Show(workspace, toolbar);
    for (const CNyPopMenu* menu : *group->GetPopMenus()) {
        // Despite its name, IsShortcutMenu is compared with a kind of menu here, not used as a yes
        // or no.
        if (menu->IsShortcutMenu() == kPullDownMenu)
            m_builder.Show(workspace, menu);
    }
    for (const CNyRibbonTabSource* tab : *group->GetRibbonRoot()->GetTabSourceCollection())
        m_builder.Show(workspace, tab);
    workspace->GetWSPaletteRoot()->Insert(kAppend)->SetDisplayName("Properties");
}

} // namespace

// The scale must be at least 1, since AddWorkspace takes the first quick access toolbar without
// asking whether there is one.
std::unique_ptr<CNyCustSection> GenerateFile(int scale)
{
    return Generator(scale).Generate();
}
