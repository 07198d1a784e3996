/*
 * Drives a list control in a real window with simulated keys and mouse events, and checks its
 * rows, its selection and the codes it sends to its owner. The fixture fills four rows and waits
 * for an active window, because keys go to whichever widget has the focus. The owner records each
 * code until Take hands them over, and its answer decides whether an edit is accepted. Counters
 * for loaded images and made rows show that this work is put off until something needs it.
 */
#include "controls/list/CuiListCtrl.h"

#include "RecordingOwner.h"
#include "controls/edits/InPlaceEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

#include <functional>
#include <utility>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Counts its image loads in a counter outside the row, so the count carries on when a refill
// replaces the rows.
struct ImageRow final : ListRow
{
    explicit ImageRow(int& loadCount) : loads(loadCount) {}

    QPixmap LoadImage() const override
    {
        ++loads;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        return red;
    }

    int& loads;
};

class ListControl : public testing::Test
{
protected:
    void SetUp() override
    {
        list.SetOwner(&owner, 1, "list");
        list.SetColumns({{"", 20}, {"Command", 150}, {"Source", 80}});
        list.m_nEditColumn = 1;
        list.setGeometry(0, 0, 350, 200);
        other.setGeometry(0, 210, 100, 20);
        Fill({"Line", "arc", "Move", "Circle"});
        window.show();
        // Without an active window there is no focus widget, and the key helpers below would have
        // no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Fill(const QStringList& names, std::optional<int> sortColumn = std::nullopt)
    {
        ListRows rows;
        // Names of four letters get the source MAIN and others "aec", so Line and Move share one
        // source, arc and Circle the other. That gives the sort tests equal keys.
        for (const QString& name : names)
            rows.emplace_back(std::make_unique<ImageRow>(loads))->texts = {"", name, name.size() == 4 ? "MAIN" : "aec"};
        list.SetRows(std::move(rows), sortColumn);
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            // Each reading of the names also checks that the records know their own row, which a
            // sort has to keep up to date.
            EXPECT_EQ(list.GetRow(row)->rowIndex, row);
            names.append(list.GetItemText(row, 1));
        }
        return names;
    }

    // A point in the Command column, which spans 20 to 170, and 8 pixels below the top of the row.
    static QPoint At(int row) { return {60, row * kListRowHeight + 8}; }
    void Click(int row, Qt::KeyboardModifiers held = {})
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, held, At(row));
    }
    void DoubleClick(int row)
    {
        Click(row);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, At(row));
        // Drops what the two clicks reported, so a test sees only the codes that come afterwards.
        owner.Take();
    }
    void ClickHeading(int column)
    {
        QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, {list.columnViewportPosition(column) + 9, 9});
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers held = {})
    {
        // The focus decides the target: the cell editor while one is open, otherwise the list.
        QTest::keyClick(QApplication::focusWidget(), key, held);
    }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static bool Editing() { return qobject_cast<CInPlaceEdit*>(QApplication::focusWidget()); }

    // Declared before the list, so it outlives the rows that hold a reference to it.
    int loads = 0;
    CRecordingOwner owner;
    QWidget window;
    QLineEdit other{&window};
    CCuiListCtrl list{&window};
};

TEST_F(ListControl, HeadingsSortAndTheCurrentRowFollowsItsRecord)
{
    Click(0);
    // The first column holds the images, and a click on its heading leaves the order as it is.
    ClickHeading(0);
    EXPECT_THAT(Names(), ElementsAre("Line", "arc", "Move", "Circle"));

    // "aec" sorts before "MAIN", and rows with the same source keep their order: arc before
    // Circle, Line before Move.
    ClickHeading(2);
    EXPECT_THAT(Names(), ElementsAre("arc", "Circle", "Line", "Move"));
    ClickHeading(1);
    // The second click on the same heading turns the order round. The record Line, clicked in row
    // 0, ends up in row 1, and the current row goes with it.
    ClickHeading(1);
    EXPECT_THAT(Names(), ElementsAre("Move", "Line", "Circle", "arc"));
    EXPECT_EQ(list.m_nCurRow, 1);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(1));

    // Still descending, so C comes first. "A" and "a" are equal without case and stay in the order
    // given. The refill also drops the current row.
    Fill({"b", "A", "a", "C"}, 1);
    EXPECT_THAT(Names(), ElementsAre("C", "b", "A", "a")) << "a refill keeps the direction, and equal rows their order";
    EXPECT_EQ(list.m_nCurRow, -1);
}

TEST_F(ListControl, SortingIgnoresTheCaseOfEveryAlphabet)
{
    Fill({"Éclair", "zebra", "éa", "Apple", "Zebra", "ÄB", "äa"}, 1);
    // Accented letters come after "z" here, and case is ignored for them too: "äa" stands before
    // "ÄB", and "éa" before "Éclair".
    EXPECT_THAT(Names(), ElementsAre("Apple", "zebra", "Zebra", "äa", "ÄB", "éa", "Éclair"));
}

TEST_F(ListControl, ReportsTheUsersSelectionButNotThePrograms)
{
    list.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list.m_nCurRow, -1);
    Press(Qt::Key_Down);
    EXPECT_EQ(list.m_nCurRow, 0);
    // Up in the first row changes nothing and reports nothing, as does the second Down below in
    // the last row. That leaves three changes: to rows 0, 2 and 3.
    Press(Qt::Key_Up);
    Click(2);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(3));
    Press(Qt::Key_Delete);
    EXPECT_THAT(owner.Take(), ElementsAre(CLN_SELCHANGED, CLN_SELCHANGED, CLN_SELCHANGED, CLN_DELETEKEY));

    list.SelectRow(1);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(1));
    // Moves the selection but not the current row, which stays at 1.
    list.HighlightRow(2);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(2));
    EXPECT_EQ(list.m_nCurRow, 1);
    EXPECT_THAT(owner.Take(), IsEmpty());
}

TEST_F(ListControl, AnEditCommitsItsTrimmedTextOnceEvenWhenTheOwnerTakesTheFocus)
{
    owner.answer = [this](int code) {
        if (code == CLN_ENDEDIT) {
            // Taking the focus from the editor would commit it as well, so this happens in the
            // middle of a commit and must not lead to a second report.
            other.setFocus();
            EXPECT_EQ(list.GetEditText(), "Ray");
        }
        return 1;
    };
    Click(2);
    Press(Qt::Key_F2);
    // Left and Delete take the "x" away again, which leaves " Ray " to be trimmed to "Ray". Down
    // stays in the editor: had it reached the list, another selection change would be reported.
    Type(" Ray x");
    Press(Qt::Key_Left);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_THAT(owner.Take(), ElementsAre(CLN_SELCHANGED, CLN_ENDEDIT));
    EXPECT_THAT(Names(), ElementsAre("Line", "arc", "Ray", "Circle"));
}

TEST_F(ListControl, AClickElsewhereCommitsToTheEditedRow)
{
    DoubleClick(0);
    Type("Ray");
    Click(3);
    // The edit is reported before the selection moves, so the text lands in row 0 and not in the
    // clicked row 3.
    EXPECT_THAT(owner.Take(), ElementsAre(CLN_ENDEDIT, CLN_SELCHANGED));
    EXPECT_THAT(Names(), ElementsAre("Ray", "arc", "Move", "Circle"));
}

TEST_F(ListControl, CancelledBlankAndRefusedEditsLeaveTheCell)
{
    owner.answer = [](int) { return 0; };
    // The number is how often the owner is asked. Escape and a blank text end the edit without
    // asking, and only the last case gets as far as the owner's refusal.
    const std::tuple<QString, Qt::Key, size_t> cases[] = {
        {"Ray", Qt::Key_Escape, 0}, {"  ", Qt::Key_Return, 0}, {"Ray", Qt::Key_Enter, 1}};
    for (const auto& [text, key, reports] : cases) {
        DoubleClick(0);
        Type(text);
        Press(key);
        EXPECT_TRUE(list.hasFocus());
        EXPECT_EQ(owner.Take().size(), reports);
        EXPECT_EQ(list.GetItemText(0, 1), "Line");
    }
}

TEST_F(ListControl, AnOwnerMayRefillWhileItIsToldOfAnEdit)
{
    DoubleClick(0);
    owner.answer = [this](int) {
        // Replaces the edited row while the list waits for the answer. The accepted text must then
        // not be written to the new row 0.
        Fill({"Other"});
        return 1;
    };
    Press(Qt::Key_Return);
    EXPECT_THAT(Names(), ElementsAre("Other"));
}

TEST_F(ListControl, NoEditorOpensWithoutOneUnlockedRow)
{
    list.BeginCellEdit();
    EXPECT_FALSE(Editing());

    Click(0);
    // Two selected rows leave it open which cell is meant, so F2 does nothing.
    Click(2, Qt::ControlModifier);
    Press(Qt::Key_F2);
    EXPECT_FALSE(Editing());

    // The lock holds for all three ways to an editor: double click, F2 and the direct call.
    list.m_bEditLocked = true;
    DoubleClick(1);
    Press(Qt::Key_F2);
    list.BeginCellEdit();
    EXPECT_FALSE(Editing());
}

TEST_F(ListControl, TheKeyEditorCommitsThePressedShortcut)
{
    list.m_nEditMode = kListEditKeys;
    DoubleClick(1);
    // The keys are taken as a shortcut instead of being typed as text, and Return then commits
    // them.
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(list.GetKeyEditText(), "SHIFT+CTRL+S");
    Press(Qt::Key_Return);
    EXPECT_THAT(owner.Take(), ElementsAre(CLN_ENDEDIT));
    EXPECT_EQ(list.GetItemText(1, 1), "SHIFT+CTRL+S");
    EXPECT_EQ(list.GetKeyEditText(), "");
}

TEST_F(ListControl, ADragIsNoClickAndSelectsNothingOnItsWay)
{
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, At(1));
    QTest::mouseMove(list.viewport(), At(2));
    QTest::mouseMove(list.viewport(), At(3));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, At(3));
    // The press makes row 1 current, yet no selection change is reported once it has turned into a
    // drag, and rows 2 and 3 are passed without being selected.
    EXPECT_THAT(owner.Take(), ElementsAre(CLN_BEGINDRAG));
    EXPECT_EQ(list.m_nCurRow, 1);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(1));
}

TEST_F(ListControl, OnlyTheRowsAreaHasAContextMenu)
{
    const auto rightClick = [this](QPoint point) {
        // Sent to the window rather than to the viewport, so that the widget under the point gets
        // the click. At y = -10 that is the heading above the rows.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, list.viewport()->mapTo(&window, point));
        return owner.Take();
    };
    EXPECT_THAT(rightClick({60, -10}), IsEmpty());
    EXPECT_THAT(rightClick(At(2)), ElementsAre(CLN_SELCHANGED, CLN_CONTEXTMENU));
    EXPECT_EQ(list.m_nCurRow, 2);
    EXPECT_EQ(list.m_ptContextMenu, list.viewport()->mapToGlobal(At(2)));
}

TEST_F(ListControl, ALongListLoadsOnlyTheImagesOnShowAndScrollingCommits)
{
    loads = 0;
    Fill(QStringList(2000, "Line"));
    // The point is x = 8 in row 1, inside the image column of 20 pixels. The grab paints the list,
    // which loads the images of the rows on show.
    EXPECT_EQ(list.viewport()->grab().toImage().pixelColor(At(1) - QPoint(52, 0)), QColor(Qt::red));
    const int visible = loads;
    EXPECT_LT(visible, 20);
    // Only this row's image is given up, so the next painting loads exactly one more.
    list.RefreshRowImage(1);
    list.grab();
    EXPECT_EQ(loads, visible + 1);

    DoubleClick(0);
    list.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_THAT(owner.Take(), ElementsAre(CLN_ENDEDIT));
    EXPECT_FALSE(Editing());
}

TEST_F(ListControl, RowsMadeWhenReadAreMadeOnceForWhateverReadsThemFirst)
{
    // Each entry is a different first access to rows that have not been made yet.
    const std::pair<const char*, std::function<void(CCuiListCtrl&)>> reads[] = {
        {"count", [](CCuiListCtrl& hidden) { hidden.GetItemCount(); }},
        {"record", [](CCuiListCtrl& hidden) { hidden.GetRow(0); }},
        {"model", [](CCuiListCtrl& hidden) { hidden.model()->index(2, 1).data(); }},
        {"selection", [](CCuiListCtrl& hidden) { hidden.SelectRow(1); }},
        {"sort", [](CCuiListCtrl& hidden) { hidden.SortByColumn(1); }},
        {"show", [](CCuiListCtrl& hidden) { hidden.grab(); }},
    };
    for (const auto& [read, first] : reads) {
        // As the shortcut list is in its pane until that is opened.
        CCuiListCtrl hidden(&window);
        hidden.SetColumns({{"", 20}, {"Command", 150}, {"Source", 80}});
        int makes = 0;
        const auto fill = [&](const QStringList& names) {
            // Hands over a function instead of rows. It keeps its own copy of the names, since it
            // runs after fill has returned.
            hidden.SetRowsWhenRead(
                [&makes, names, this] {
                    ++makes;
                    ListRows rows;
                    for (const QString& name : names)
                        rows.emplace_back(std::make_unique<ImageRow>(loads))->texts = {"", name, "MAIN"};
                    return rows;
                },
                1);
        };
        fill({"left", "behind"});
        // Replaces the first function before anything was read, so "left" and "behind" are never
        // made.
        fill({"b", "C", "a"});
        QApplication::processEvents();
        EXPECT_EQ(makes, 0) << read << ": a list out of view reads nothing";

        first(hidden);
        EXPECT_EQ(makes, 1) << read;
        // Showing and painting the list after the first access must use the rows that are there,
        // not make them again.
        hidden.show();
        hidden.grab();
        QStringList names;
        for (int row = 0; row < hidden.GetItemCount(); ++row)
            names << hidden.GetItemText(row, 1);
        EXPECT_THAT(names, ElementsAre("a", "b", "C")) << read;
        EXPECT_EQ(makes, 1) << read;
    }
}

} // namespace
