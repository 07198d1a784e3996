/*
 * Checks the dialog's layout by what a user can see and reach: the panes' sizes after bars are
 * dragged and the window is resized, the order in which Tab visits the controls, and the previews.
 * The fixture opens the installed files in a large window, and the tests work on it with simulated
 * mouse and keyboard input. Resize settles the window before it returns, so geometry can be read
 * right after it. Pane looks a pane up by its caption at each call, among those visible at that
 * moment.
 */
#include "controls/grid/PropertiesCells.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/toolbar/CuiToolBar.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "shell/CUIDlg.h"
#include "support/editor/EditorDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <gmock/gmock.h>

#include <iostream>
#include <map>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr QSize kSmallest{840, 560};
constexpr QSize kLarge{1400, 900};

struct Layout : testing::Test
{
    void SetUp() override
    {
        editor.OpenInstalledFiles();
        Resize(kLarge);
    }

    void Resize(QSize size) const
    {
        editor.Dialog().resize(size);
        user::Settle();
    }

    StretchShrinkWnd& Pane(const QString& caption) const
    {
        // Captions such as "Properties" occur on more than one tab, so hidden panes are passed
        // over. When none fits, the exception names the caption that was sought.
        for (QWidget* child : editor.Dialog().findChildren<QWidget*>()) {
            auto* pane = dynamic_cast<StretchShrinkWnd*>(child);
            if (pane && pane->isVisible() && pane->GetCaption() == caption)
                return *pane;
        }
        throw std::invalid_argument(caption.toStdString());
    }

    // The point lies in the pane's caption, where a click collapses an expanded pane and expands a
    // collapsed one.
    void ClickCaption(const QString& caption) const { user::Click({&Pane(caption), {60, 10}}); }

    /// Drags the bar that lies to the left of the pane, or above it.
    void DragBarBefore(const QString& caption, QPoint travel) const
    {
        QWidget* page = Pane(caption).parentWidget();
        // A travel with a horizontal part takes the bar on the left, any other the bar above; both
        // are gripped 7 pixels outside the pane. For a pane at (700, 40) and a travel of (-150,
        // 0), the grip is (693, 90) and the drag ends at (543, 90).
        const QPoint grip = Pane(caption).pos() + (travel.x() ? QPoint(-7, 50) : QPoint(50, -7));
        user::Drag({page, grip}, {page, grip + travel});
    }

    EditorDriver editor;
};

TEST_F(Layout, AWindowThatShrinksLeavesEveryPaneUsable)
{
    editor.Select("MAIN/Keyboard Shortcuts/Open");
    DragBarBefore("Properties", {500, 0});
    DragBarBefore("Properties", {0, 200});
    // One pane is collapsed meanwhile, and wants a height back that the window no longer has.
    DragBarBefore("Command List:", {0, -200});
    ClickCaption("Command List:");
    Resize(kSmallest);
    // The height the pane had dates from a window of 900 pixels, but only 560 are left when it is
    // expanded again.
    ClickCaption("Command List:");

    for (const char* caption : {"Customization List:", "Command List:", "Keyboard Shortcuts", "Properties"}) {
        SCOPED_TRACE(caption);
        const StretchShrinkWnd& pane = Pane(caption);
        EXPECT_GT(pane.width(), 250);
        EXPECT_GT(pane.height(), 100);
        // The sizes alone would not show a pane that was pushed partly off its page.
        EXPECT_TRUE(pane.parentWidget()->rect().contains(pane.geometry()));
    }
}

TEST_F(Layout, APaneThatTheUserMadeSmallStaysSmall)
{
    editor.Select("MAIN/Toolbars/Draw");
    DragBarBefore("Properties", {700, 0});
    DragBarBefore("Properties", {0, 500});
    const QSize chosen = Pane("Properties").size();
    // Both sides must be below 200, or the rest of the test would prove nothing about a small
    // pane.
    ASSERT_LT(std::max(chosen.width(), chosen.height()), 200);

    editor.Select("MAIN");
    editor.Select("MAIN/Toolbars/Modify");
    // The window loses 50 pixels each way, and the other panes have to bear that loss alone.
    Resize(kLarge - QSize(50, 50));
    EXPECT_EQ(Pane("Properties").size(), chosen);
}

TEST_F(Layout, AfterAShrinkAndAGrowThePanesHaveTheSizesTheUserChose)
{
    // Maps each visible caption to its place and size. Comparing whole maps also finds a pane that
    // has appeared, vanished or moved without a change of size.
    const auto panes = [this] {
        std::map<QString, QRect> shown;
        for (QWidget* child : editor.Dialog().findChildren<QWidget*>()) {
            if (auto* pane = dynamic_cast<StretchShrinkWnd*>(child); pane && pane->isVisible())
                shown[pane->GetCaption()] = pane->geometry();
        }
        return shown;
    };
    editor.Select("MAIN/Keyboard Shortcuts/Open");
    const std::map<QString, QRect> opened = panes();
    // The window shrinks in both directions, then in width alone to 840 x 900, then by a smaller
    // step to 1100 x 900.
    for (const QSize smaller : {kSmallest, QSize(kSmallest.width(), kLarge.height()), kLarge - QSize(300, 0)}) {
        Resize(smaller);
        Resize(kLarge);
        EXPECT_EQ(panes(), opened) << smaller.width() << "x" << smaller.height();
    }

    DragBarBefore("Properties", {-150, 0});
    DragBarBefore("Properties", {0, 100});
    DragBarBefore("Command List:", {0, -60});
    const std::map<QString, QRect> chosen = panes();
    // If the drags had changed nothing, the checks below would only repeat those above.
    ASSERT_NE(chosen, opened);
    Resize(kSmallest);
    // Shows that the shrink really took height from this pane, so that growing has something to
    // give back.
    EXPECT_LT(Pane("Customization List:").height(), chosen.at("Customization List:").height());
    Resize(kLarge);
    EXPECT_EQ(panes(), chosen);
    // Also when a pane is collapsed meanwhile.
    for (const char* caption : {"Command List:", "Customization List:", "Properties"}) {
        SCOPED_TRACE(caption);
        // The pane is collapsed while the window shrinks and grows, and has no height of its own
        // to go by. The sizes are compared only after it is expanded again.
        ClickCaption(caption);
        Resize(kSmallest);
        Resize(kLarge);
        ClickCaption(caption);
        EXPECT_EQ(panes(), chosen);
    }

    for (const char* tab : {"Transfer", "Workspace Customization"}) {
        SCOPED_TRACE(tab);
        editor.ShowTab(tab);
        const std::map<QString, QRect> before = panes();
        Resize(kSmallest);
        Resize(kLarge);
        EXPECT_EQ(panes(), before);
    }
}

TEST_F(Layout, TheLastColumnOfAListFillsItsWidth)
{
    editor.Select("MAIN/Keyboard Shortcuts/Open");
    for (const QSize size : {kLarge, kSmallest + QSize(200, 0)}) {
        Resize(size);
        for (const CCuiListCtrl* list : {&editor.Commands(), &editor.Shortcuts()}) {
            const QHeaderView& header = *list->header();
            const int last = header.count() - 1;
            // The left edge of the last column plus its width is where the columns end: 300 + 120
            // must meet a viewport of 420. Less would leave a gap, more would make the list scroll
            // sideways.
            EXPECT_EQ(header.sectionPosition(last) + header.sectionSize(last), list->viewport()->width())
                << list->objectName().toStdString();
        }
    }
}

TEST_F(Layout, TabAloneReachesThePreviewsAndThePanesButtonsOnEveryTab)
{
    const auto walk = [](const char* where) {
        const QStringList reached = user::TabCycle();
        // The walk is worth reading when a control goes missing from it.
        std::cout << where << ": " << reached.join(", ").toStdString() << "\n";
        return reached;
    };
    editor.Select("MAIN/Toolbars/Draw");
    const QStringList toolbar = walk("Elements, a toolbar");
    EXPECT_THAT(toolbar, IsSupersetOf({"Customization List:", "Command List:", "Toolbar Preview", "Properties",
                                       "IDC_LOAD_PARTIAL", "IDC_SAVE_ALL", "IDC_COMMAND_FILTER", "IDC_FIND_COMMAND",
                                       "IDC_NEW_COMMAND", "IDC_CUI_TREE", "IDC_COMMAND_LIST"}));
    // Each pane's controls follow its button.
    EXPECT_EQ(toolbar.indexOf("IDC_TOOLBAR_PREVIEW"), toolbar.indexOf("Toolbar Preview") + 1);

    editor.Select("MAIN/Ribbon/Panels/[0]");
    const QStringList panel = walk("Elements, a ribbon panel");
    EXPECT_EQ(panel.indexOf("IDC_PANEL_PREVIEW"), panel.indexOf("Panel Preview") + 1);
    editor.Select("MAIN/Keyboard Shortcuts/Open");
    EXPECT_THAT(walk("Elements, a shortcut"), IsSupersetOf({"Keyboard Shortcuts", "IDC_SHORTCUT_LIST"}));

    editor.ShowTab("Workspace Customization");
    EXPECT_THAT(walk("Workspaces"), IsSupersetOf({"Workspaces", "Properties", "IDC_WS_WORKSPACES_TREE"}));
    editor.ShowTab("Transfer");
    EXPECT_THAT(walk("Transfer"),
                IsSupersetOf({"IDC_TRANSFER_TREE_LEFT", "IDC_TRANSFER_TREE_RIGHT", "IDC_PANEL_OPEN"}));
}

TEST_F(Layout, APanesButtonTakesTheFocusByTabAndTogglesWithSpace)
{
    // Presses Tab until a button with that text or object name has the focus; icon buttons are
    // sought by the latter. After 100 steps it gives null, so a button out of reach fails the test
    // and doesn't hang it.
    const auto tabTo = [](const QString& name) -> QAbstractButton* {
        for (int step = 0; step < 100; ++step) {
            user::Key(Qt::Key_Tab);
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (button && (button->text() == name || button->objectName() == name))
                return button;
        }
        return nullptr;
    };
    editor.Select("MAIN/Toolbars/Draw");
    ASSERT_TRUE(tabTo("Command List:"));
    user::Key(Qt::Key_Space);
    EXPECT_FALSE(Pane("Command List:").m_bExpanded);
    // The pane above takes over the height that the collapsed one gives up.
    EXPECT_GT(Pane("Customization List:").height(), 600);
    user::Key(Qt::Key_Space);
    EXPECT_TRUE(Pane("Command List:").m_bExpanded);

    // While its neighbour lends it the room, a pane can't give it away, and Tab passes its button by.
    ClickCaption("Command List:");
    EXPECT_THAT(user::TabCycle(), testing::Not(testing::Contains("Customization List:")));
    ClickCaption("Command List:");

    // A small icon button shows its focus as plainly as a push button does.
    QAbstractButton* icon = tabTo("IDC_NEW_COMMAND");
    ASSERT_TRUE(icon);
    const auto highlighted = [icon] {
        const QImage image = icon->grab().toImage();
        // Pixels must match the highlight colour exactly, so a frame that is blended with the
        // background would not count.
        const QRgb highlight = icon->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == highlight;
        }
        return count;
    };
    // A frame all round, in the colour of the push buttons' focus.
    EXPECT_GE(highlighted(), 2 * (icon->width() + icon->height()));
    user::Key(Qt::Key_Tab);
    // Once the focus has moved on nothing may be left, which shows that the pixels counted before
    // belonged to the focus frame.
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(Layout, ExpandingNeverMakesTheWindowWiderThanTheScreen)
{
    editor.Press("Show fewer panes");
    // The window is widened while it shows fewer panes, so any width that expanding adds comes on
    // top of 1400 pixels and could run past the screen.
    Resize(kLarge);
    editor.Press("Show all panes and tabs");
    EXPECT_LE(editor.Dialog().width(), editor.Dialog().screen()->availableSize().width());
}

TEST_F(Layout, APreviewIsCentredWhileItFitsAndScrollsOtherwise)
{
    editor.Select("MAIN/Toolbars/Draw");
    const auto& strip = editor.Control<CCuiToolBar>("IDC_TOOLBAR_PREVIEW");
    auto* area = Pane("Toolbar Preview").findChild<QScrollArea*>();
    // One pixel is allowed because both halves are rounded to whole numbers.
    EXPECT_NEAR(strip.geometry().center().x(), area->width() / 2, 1);

    Resize(kSmallest);
    // The rest makes sense only if the toolbar no longer fits.
    ASSERT_GT(strip.width(), area->width());
    // A preview that is too wide must begin at its left end. Centring it would put the first
    // button out of sight. After scrolling to the far end, the last button has to be visible as
    // well.
    EXPECT_TRUE(strip.visibleRegion().contains(strip.GetButtonRect(0).topLeft()));
    area->ensureVisible(strip.width(), 0);
    EXPECT_TRUE(strip.visibleRegion().contains(strip.GetButtonRect(strip.GetButtons().size() - 1).topRight()));
}

TEST_F(Layout, TheTabKeyGoesDownTheLeftColumnThenTheRightOneAndEndsAtTheButtons)
{
    editor.Select("MAIN/Keyboard Shortcuts/Open");
    // Listed in the order in which Tab should meet them, so a correct walk yields the indices 0 to
    // 4 in turn. Focus on another control is ignored.
    const QWidgetList landmarks = {&editor.Commands(), &editor.Shortcuts(),
                                   user::FindButton(editor.Dialog(), "Sort properties alphabetically"),
                                   editor.Cell("Macro"), user::FindButton(editor.Dialog(), "OK")};
    std::vector<qsizetype> visited;
    // Tab is pressed before the tree is asked for the focus, so a walk that begins in the tree
    // doesn't end at once. The limit of 10 stops one that keeps meeting landmarks without getting
    // back to the tree.
    do {
        user::Key(Qt::Key_Tab);
        if (const qsizetype index = landmarks.indexOf(QApplication::focusWidget()); index >= 0)
            visited.push_back(index);
    } while (!editor.Tree().hasFocus() && visited.size() < 10);
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
