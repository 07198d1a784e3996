/*
 * Drives a real main window over customization files built in memory, and checks the menus,
 * toolbars, ribbon, shortcuts and command line that come of them. The fixture's tests change the
 * file first and then call Load, which hands it to the host; what is read from the window before
 * that shows the earlier state. The last test does without the fixture, because it needs processes
 * that die and a host that restarts before there is a window.
 */
#include "app/MainWindow.h"
#include "model/Model.h"
#include "platform/DiskFile.h"
#include "platform/SaveJournal.h"
#include "services/CommandStack.h"
#include "services/LoadedSections.h"
#include "support/host/TestHost.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The labels of a menu or bar; a grayed one in parentheses.
QStringList Labels(const QWidget* holder)
{
    QStringList labels;
    // A disabled action without a text gives "()", which is how a reference to something missing
    // appears in the tests below.
    for (const QAction* action : holder->actions())
        labels << (action->isEnabled() ? action->text() : u'(' + action->text() + u')');
    return labels;
}

// Pops the submenu up and closes it again, so that whatever is filled in when a menu is about to
// show is there to be read. The action at the index must have a menu.
QMenu* Open(const QWidget* holder, int index)
{
    QMenu* menu = holder->actions().at(index)->menu();
    menu->popup({});
    menu->close();
    return menu;
}

class MainWindow : public testing::Test
{
protected:
    // Each test starts with three macros whose id is also their name, so "line" runs ^C^C_line.
    // The window is already shown when a test begins, and later loads have to change it while it
    // is visible.
    MainWindow()
    {
        group.SetName("MAIN");
        for (const char* name : {"line", "arc", "circle"})
            AddCommand(file, name, name);
        window.show();
    }

    static void AddCommand(CNyCustSection& section, const QString& id, const QString& name)
    {
        CNyMenuMacro* command = section.GetMenuGroup()->GetMacroGroups()->Add(name)->CreateMacro(id);
        command->SetName(name);
        command->SetMacro("^C^C_" + name);
    }

    static void AddShortcut(CNyCustSection& section, const QString& modifiers, const QString& key, const QString& id)
    {
        CNyMenuAccelerator* shortcut = section.GetMenuGroup()->GetAccelerators()->Insert(kAppend);
        shortcut->SetKeys(modifiers, key, "true");
        shortcut->SetMacroId(id);
    }

    /// A named element whose id is its name.
    static auto* Add(auto* collection, const QString& name, const QString& alias = {})
    {
        auto* element = collection->Insert(kAppend, name);
        element->SetName(name);
        element->AddAlias(alias.isEmpty() ? name : alias);
        return element;
    }

    static auto* Refer(auto* references, const QString& groupName, const QString& id)
    {
        auto* reference = references->Insert(kAppend);
        reference->SetMenuGroupName(groupName);
        reference->SetTargetId(id);
        return reference;
    }

    // Unloads the group first, so that a second call in a test shows the file as it has been
    // changed since. The events are processed because the window may do part of its work after the
    // load returns.
    void Load()
    {
        qvedUnloadMenuGroup("MAIN");
        host.LoadAsMain(file);
        QCoreApplication::processEvents();
    }

    QStringList Toolbars() const
    {
        QStringList names;
        for (const QToolBar* bar : window.findChildren<QToolBar*>())
            names << bar->windowTitle();
        return names;
    }

    // Reads the page of the current tab alone; buttons on other tabs are not in the list.
    QStringList RibbonButtons() const
    {
        QStringList labels;
        for (const auto* button : window.findChild<QTabWidget*>()->currentWidget()->findChildren<QToolButton*>())
            labels << button->text();
        return labels;
    }

    // Lets queued commands run before it looks. With no history the index is -1, for which value()
    // gives an empty string where at() would fail.
    QString LastLine()
    {
        QCoreApplication::processEvents();
        return host.History().value(host.History().size() - 1);
    }

    QMenuBar* MenuBar() const { return window.findChild<QMenuBar*>(); }
    QLineEdit* Input() const { return window.findChild<QLineEdit*>("commandInput"); }

    TestHost host;
    CNyCustSection file;
    // Bound to a part of `file`, so it has to be declared after it. The window comes last and is
    // therefore destroyed first, while the host and the file still exist.
    CNyMenuGroup& group = *file.GetMenuGroup();
    CMainWindow window;
};

} // namespace

// Goes through three states: no current workspace, a current one, and no group loaded. In the
// first, the workspace's references must have no effect, and the menu with the alias POP0 stays
// out of the bar.
TEST_F(MainWindow, ShowsEverythingUntilAWorkspaceIsCurrent)
{
    Add(group.GetPopMenus(), "File", "POP1");
    Add(group.GetPopMenus(), "Draw", "POP2");
    Add(group.GetPopMenus(), "Context", "POP0");
    Add(group.GetToolbars(), "Arcs")->SetOrientation(kOrientationTop);
    Add(group.GetToolbars(), "Lines")->SetOrientation(kOrientationTop);
    CNyWorkspace* workspace = file.GetWorkspaceRoot()->Insert(kAppend);
    // The group is written in lower case and must still be found as MAIN. "Gone" names no menu, so
    // Draw and File remain, in the order of the workspace and not of their aliases.
    for (const char* menu : {"Draw", "Gone", "File"})
        Refer(workspace->GetWSPopRoot(), "main", menu);
    Refer(workspace->GetWSPopRoot(), "UNLOADED", "Draw");
    Refer(workspace->GetWSToolbarRoot(), "MAIN", "Arcs")->SetShow(false);
    Refer(workspace->GetWSToolbarRoot(), "MAIN", "Lines")->SetOrientation(kOrientationLeft);
    Load();
    EXPECT_THAT(Labels(MenuBar()), ElementsAre("File", "Draw"));
    EXPECT_THAT(Toolbars(), ElementsAre("Arcs", "Lines"));

    workspace->SetCurrent(true);
    Load();
    EXPECT_THAT(Labels(MenuBar()), ElementsAre("Draw", "File"));
    EXPECT_THAT(Toolbars(), ElementsAre("Lines"));
    // The toolbar itself asks for the top and the workspace's reference for the left; the
    // reference wins.
    EXPECT_EQ(window.toolBarArea(window.findChild<QToolBar*>()), Qt::LeftToolBarArea);

    qvedUnloadMenuGroup("MAIN");
    EXPECT_EQ(MenuBar(), nullptr);
    EXPECT_THAT(Toolbars(), IsEmpty());
}

TEST_F(MainWindow, TheRibbonShowsThePanelsThatTheWorkspaceLists)
{
    CNyRibbonTabSource* tab = Add(group.GetRibbonRoot()->GetTabSourceCollection(), "Home");
    for (const char* name : {"line", "arc", "circle"}) {
        CNyRibbonPanelSource* panel = Add(group.GetRibbonRoot()->GetPanelSourceCollection(), name);
        panel->InsertRow(kAppend)->InsertItem<CNyRibbonCommandButton>(kAppend)->SetMacroId(name);
        tab->InsertPanelRef(kAppend)->SetPanelId(name);
    }
    Load();
    EXPECT_THAT(RibbonButtons(), ElementsAre("line", "arc", "circle"));

    CNyWorkspace* workspace = file.GetWorkspaceRoot()->Insert(kAppend);
    workspace->SetCurrent(true);
    CNyWSRibbonTabSource* reference = Refer(workspace->GetWSRibbonRoot(), "MAIN", "Home");
    for (const char* name : {"circle", "gone", "arc", "line"})
        reference->InsertPanelRef(kAppend)->SetPanelId(name);
    // Index 2 is "arc". Of circle, gone, arc and line, "gone" has no panel and "arc" is hidden,
    // which leaves circle and line in the workspace's order.
    reference->GetPanelRefAt(2)->SetShow(false);
    Load();
    EXPECT_THAT(RibbonButtons(), ElementsAre("circle", "line"));
}

// The ribbon measures its tabs in its own way while it is filled; afterwards they lie as in any tab bar.
TEST_F(MainWindow, TheRibbonsTabsLieAsInAPlainTabBar)
{
    QStringList labels;
    for (int number = 1; number <= 40; ++number) {
        // The widths differ on purpose: number 8 has eight w's and number 9 has none. Tabs laid
        // out by one common width would fail the comparison.
        labels << "Tab " + QString(number % 9, u'w') + QString::number(number);
        Add(group.GetRibbonRoot()->GetTabSourceCollection(), labels.last());
    }
    Load();
    auto* ribbon = window.findChild<QTabWidget*>();
    // Shares the ribbon's parent and geometry, so that both bars have the same style, font and
    // room, and a difference can only come from how the tabs were added.
    QTabWidget plain(ribbon->parentWidget());
    plain.setGeometry(ribbon->geometry());
    for (const QString& label : labels)
        plain.addTab(new QWidget, label);
    plain.show();
    QCoreApplication::processEvents();

    ASSERT_EQ(ribbon->count(), labels.size());
    for (int index = 0; index < labels.size(); ++index)
        EXPECT_EQ(ribbon->tabBar()->tabRect(index), plain.tabBar()->tabRect(index)) << index;
    EXPECT_EQ(ribbon->tabBar()->sizeHint(), plain.tabBar()->sizeHint());
}

// The ribbon fills its bar in a way of its own; a tab beyond the window must still scroll into view.
TEST_F(MainWindow, TheRibbonScrollsToATabBeyondTheWindow)
{
    constexpr int kTabs = 60;
    for (int number = 1; number <= kTabs; ++number)
        Add(group.GetRibbonRoot()->GetTabSourceCollection(), "Tab wwwwwwww" + QString::number(number));
    Load();
    QTabBar* bar = window.findChild<QTabWidget*>()->tabBar();
    // The last tab has to begin out of view, or the check after the scroll would prove nothing.
    ASSERT_GT(bar->tabRect(kTabs - 1).right(), bar->width());

    bar->setCurrentIndex(kTabs - 1);
    EXPECT_TRUE(bar->rect().contains(bar->tabRect(kTabs - 1)));
}

// Draw holds Arcs and Arcs holds Draw, and the two toolbars refer to each other likewise.
// Following the references must stop at the element that is already open above, which is then
// shown disabled.
TEST_F(MainWindow, CyclesAndMissingReferencesAreGrayed)
{
    CNyPopMenu* draw = Add(group.GetPopMenus(), "Draw", "POP1");
    CNyPopMenu* arcs = Add(group.GetPopMenus(), "Arcs");
    draw->InsertItem<CNyPopMenuRef>(kAppend)->SetPopMenuId("Arcs");
    arcs->InsertItem<CNyPopMenuItem>(kAppend)->SetMacroId("arc");
    arcs->InsertItem<CNyPopMenuItem>(kAppend)->SetMacroId("gone");
    arcs->InsertItem<CNyPopMenuRef>(kAppend)->SetPopMenuId("Draw");
    CNyToolbar* outer = Add(group.GetToolbars(), "Outer");
    // The dot belongs to the name. The reference "v1.2" must find this toolbar, although in
    // "MAIN.Outer" the dot parts the group from the name.
    CNyToolbar* inner = Add(group.GetToolbars(), "v1.2");
    for (const char* reference : {"v1.2", "MAIN.Gone"})
        outer->InsertItem<CNyToolbarFlyout>(kAppend)->SetToolbarRef(reference);
    inner->InsertItem<CNyToolbarButton>(kAppend)->SetMacroId("line");
    inner->InsertItem<CNyToolbarFlyout>(kAppend)->SetToolbarRef("MAIN.Outer");
    Load();

    // Opens Draw, then Arcs within it: "arc" works, the macro "gone" has neither text nor effect,
    // and the way back to Draw is closed.
    EXPECT_THAT(Labels(Open(Open(MenuBar(), 0), 0)), ElementsAre("arc", "()", "(Draw)"));
    const auto* bar = window.findChild<QToolBar*>();
    EXPECT_THAT(Labels(bar), ElementsAre("v1.2", "()"));
    EXPECT_THAT(Labels(Open(bar, 0)), ElementsAre("line", "(Outer)"));
}

TEST_F(MainWindow, AFloodOfToolbarsDoesNotGrowTheWindow)
{
    const QSize size = window.size();
    for (int i = 0; i < 1000; ++i) {
        CNyToolbar* toolbar = Add(group.GetToolbars(), "Layers");
        // Half of the thousand ask for the top and half to float, so both kinds of placing have to
        // cope with the lack of room.
        toolbar->SetOrientation(i % 2 == 0 ? kOrientationTop : kOrientationFloating);
        toolbar->InsertItem<CNyToolbarControl>(kAppend)->SetControlId("LayerControl");
    }
    Load();

    EXPECT_EQ(window.size(), size);
    EXPECT_TRUE(LastLine().startsWith("Toolbars for which the window has no room"));
}

// The reload replaces the toolbars while the click on one of their buttons is still being handled,
// so the code behind the button must not depend on the button outliving the command.
TEST_F(MainWindow, AButtonMayRunACommandThatReloadsTheFiles)
{
    odedRegCmds().addCommand({"TEST", "LINE", "LINE", {}, [&] { Load(); }});
    CNyToolbar* toolbar = Add(group.GetToolbars(), "Draw");
    toolbar->InsertItem<CNyToolbarButton>(kAppend)->SetMacroId("line");
    Load();
    // Renamed after the load, so the new name can only appear if the command has loaded the file
    // again.
    toolbar->SetName("Reloaded");

    const auto* bar = window.findChild<QToolBar*>();
    QTest::mouseClick(bar->widgetForAction(bar->actions().first()), Qt::LeftButton);

    EXPECT_EQ(LastLine(), "Command: _line");
    EXPECT_THAT(Toolbars(), ElementsAre("Reloaded"));
}

// CTRL+L is assigned three times: in the partial file to its polyline, and in the main file to
// line and then arc. The main file goes before the partial one and its last entry wins, so arc
// runs. F5 is assigned in the partial file alone and works from there.
TEST_F(MainWindow, ShortcutsGoByFileOrderAndThenByTheLastInTheFile)
{
    CNyCustSection partial;
    partial.GetMenuGroup()->SetName("PART");
    AddCommand(partial, "line", "polyline");
    AddShortcut(partial, "CTRL", "L", "line");
    AddShortcut(partial, "", "F5", "line");
    file.AddPartialFile(host.Save(partial, "part.cuix"));
    AddShortcut(file, "CTRL", "L", "line");
    AddShortcut(file, "ctrl", "l", "arc");
    AddShortcut(file, "SHIFT+CTRL", "1", "circle");
    AddShortcut(file, "CTRL", "NUMPAD1", "PART.line");
    Load();

    // Shift turns the 1 key into an exclamation mark, and the shortcut assigned to 1 must still be
    // found. The keypad's 1 is told from the other by its modifier, and runs the macro that is
    // named with its group.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*> cases[] = {
        {Qt::Key_L, Qt::ControlModifier, "Command: _arc"},
        {Qt::Key_F5, {}, "Command: _polyline"},
        {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, "Command: _circle"},
        {Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, "Command: _polyline"},
    };
    for (const auto& [key, modifiers, line] : cases) {
        QTest::keyClick(Input(), key, modifiers);
        EXPECT_EQ(LastLine(), line);
    }

    // Neither key may run anything: the first goes to a dialog and not to the main window, and the
    // second is the plain 1, while CTRL is assigned only with NUMPAD1. The history therefore keeps
    // one line for each case above.
    QDialog dialog(&window);
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(Input(), Qt::Key_1, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.History().size(), std::ssize(cases));
}

TEST_F(MainWindow, StaysOpenWhileADialogRefusesToClose)
{
    struct Editor : QDialog
    {
        using QDialog::QDialog;
        void closeEvent(QCloseEvent* event) override { event->setAccepted(!hasChanges); }
        bool hasChanges = true;
    } editor(&window);
    editor.show();

    // The refusal comes first, because the window is gone after the consent. The second round also
    // shows that a refused quit does not keep a later one from working.
    for (const bool hasChanges : {true, false}) {
        editor.hasChanges = hasChanges;
        QTest::keyClicks(Input(), "quit\r");
        EXPECT_EQ(LastLine(), "Command: quit");
        EXPECT_EQ(window.isVisible(), hasChanges);
    }
}

// The style keeps the extension buttons' icons, which differ only by the layout direction.
TEST_F(MainWindow, ToolbarsExtensionButtonsPointTheWayOfTheLayout)
{
    Add(group.GetToolbars(), "Lines")->SetOrientation(kOrientationTop);
    Add(group.GetToolbars(), "Arcs")->SetOrientation(kOrientationLeft);
    const QProxyStyle fusion("Fusion");
    const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    const auto expected = [&](QStyle::StandardPixmap pixmap, Qt::LayoutDirection direction) {
        QStyleOption option;
        option.direction = direction;
        return image(fusion.standardIcon(pixmap, &option));
    };
    // If the style drew both directions alike, the comparisons below could not tell a wrong icon
    // from a right one.
    ASSERT_NE(expected(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight),
              expected(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft));

    // Left to right comes twice, so that an icon kept from the right-to-left round would be
    // noticed on the way back.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        window.setLayoutDirection(direction);
        Load();
        for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
            // This is the object name that Qt itself gives to the button.
            const auto* extension = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            ASSERT_NE(extension, nullptr);
            const auto pixmap = bar->orientation() == Qt::Horizontal ? QStyle::SP_ToolBarHorizontalExtensionButton
                                                                     : QStyle::SP_ToolBarVerticalExtensionButton;
            EXPECT_EQ(image(extension->icon()), expected(pixmap, direction))
                << bar->windowTitle().toStdString() << " " << direction;
        }
    }
}

// The bar works out which titles fit as it is resized, and when it shows, whatever size it was given while hidden.
TEST_F(MainWindow, MenusBeyondTheBarsWidthAreInItsExtension)
{
    constexpr int kMenus = 40;
    constexpr int kExtensionMargin = 8;
    for (int number = 1; number <= kMenus; ++number)
        Add(group.GetPopMenus(), "Menu " + QString::number(number), "POP" + QString::number(number));
    Load();
    const int wide = window.width();
    const struct
    {
        int width;
        bool hidden;
    } cases[] = {{wide, true}, {wide / 2, true}, {wide, true}, {wide / 2, false}, {wide, false}};
    // Both widths are tried with the window hidden during the resize and with it visible. The
    // order makes the bar both shrink and grow in each way, so a layout left over from the case
    // before would show.
    for (const auto& [width, hidden] : cases) {
        if (hidden)
            window.hide();
        window.resize(width, window.height());
        window.show();
        QCoreApplication::processEvents();

        const QMenuBar* bar = MenuBar();
        const auto* extension = bar->findChild<QToolButton*>("qt_menubar_ext_button");
        ASSERT_TRUE(extension && extension->isVisible()) << width << hidden;
        // The titles that did not fit are the actions of the extension's own menu; the bar still
        // lists all of its actions, so the two have to be compared.
        const QList<QAction*> beyond = extension->menu()->actions();
        for (QAction* action : bar->actions()) {
            if (!beyond.contains(action)) {
                EXPECT_LE(bar->actionGeometry(action).right(), extension->x()) << action->text().toStdString();
            }
        }
        // Some titles must be beyond the bar and some on it. At either end the checks around this
        // would have little or nothing to test, and first() needs a list that is not empty.
        EXPECT_GT(beyond.size(), 0) << width;
        EXPECT_LT(beyond.size(), kMenus) << width;
        // At the bar's end, and the first title beyond would not fit before it.
        EXPECT_TRUE(bar->rect().contains(extension->geometry())) << width << hidden;
        EXPECT_LE(bar->width() - extension->geometry().right(), kExtensionMargin) << width << hidden;
        EXPECT_GT(bar->actionGeometry(beyond.first()).right(), extension->x()) << width << hidden;
    }
}

namespace {

/// What a save leaves that recorded its commit and was killed before it put a file in place, completed by a start
/// that died before anything of it was shown: what that start did is kept beside the files.
void LeaveWhatAStartDidUnshown(const QString& main, const QString& other)
{
    const pid_t saver = fork();
    if (saver == 0) {
        // Ends the child after 20 seconds if it hangs, so that the waitpid of the test returns in
        // any case.
        alarm(20);
        CFileTransaction transaction(main);
        // The main file is staged with the content it has already, so that the save covers two
        // files while only the other one changes, from "old" to "new".
        transaction.Stage(main, ReadWholeFile(main));
        transaction.Stage(other, "new");
        transaction.Prepare();
        // The kill leaves no time for destructors, so the transaction cannot tidy up after itself
        // as it might on a normal exit.
        raise(SIGKILL);
    }
    // The saver has to be dead before the next process starts, since that one is to find an
    // interrupted save and not one under way.
    waitpid(saver, nullptr, 0);
    const pid_t start = fork();
    if (start == 0) {
        alarm(20);
        CompleteInterruptedSaves(QFileInfo(main).path(), {});
        // Leaves without running the exit handlers and static destructors that the child has
        // inherited from the test process.
        _exit(EXIT_SUCCESS);
    }
    waitpid(start, nullptr, 0);
}

} // namespace

TEST(WindowOfAStart, WhatAStartDidStaysOnDiskUntilTheWindowHasShownIt)
{
    TestHost host;
    CNyCustSection file;
    file.GetMenuGroup()->SetName("MAIN");
    const QString main = host.Save(file, "main.cuix");
    const QString other = host.Path("other.txt");
    ReplaceFile(other, "old");
    LeaveWhatAStartDidUnshown(main, other);
    // The names begin with a dot, so they are listed only with QDir::Hidden.
    const auto records = [&] { return QDir(host.Path(".")).entryList({".*.said"}, QDir::Files | QDir::Hidden); };
    ASSERT_EQ(records().size(), 1);

    // Said by a start that ends before it has a window.
    ASSERT_TRUE(qvedLoadMenuGroup(main, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(records().size(), 1);
    // Begins the next start within the same process; the record has to have outlived the one
    // before.
    host.Restart();

    ASSERT_TRUE(qvedLoadMenuGroup(main, true));
    CMainWindow window;
    QCoreApplication::processEvents();
    EXPECT_EQ(records().size(), 1) << "gone before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return records().isEmpty(); })) << "kept after the window has shown it";
    const auto* history = window.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(history);
    // Exactly one: the message must be neither lost with the earlier start, which had no window,
    // nor repeated because it was said there too.
    EXPECT_EQ(history->toPlainText().count("has now been completed: " + main + ", " + other + '.'), 1);
    EXPECT_EQ(ReadWholeFile(other), "new");
}
