/*
 * Exercises a tree control together with its partner tree as a user would, with keys and mouse
 * events sent to the dialog's window. Recording owners take the place of the real ones: they
 * collect the notification codes, and their answers decide whether a label or a drag goes ahead. A
 * drag runs from a press through moves to a release, and each drop is written down as a short
 * phrase that the tests compare. Further tests cover the links between item records, check boxes,
 * icons, scrolling during a drag and a layout that must come to rest.
 */
#include "controls/tree/CuiTreeCtrl.h"

#include "RecordingOwner.h"
#include "base/Icons.h"
#include "base/ResString.h"
#include "platform/Paths.h"
#include "services/DragData.h"
#include "support/host/TestHost.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using Shape = CCuiTreeCtrl::MarkShape;

// Pause before the first move of a drag. It has to stay above the time the tree wants between
// press and move: a pick-up with 1 ms is expected to start no drag.
constexpr int kUnhurriedMs = 80;

/// Counts how often a widget is shown, and turns the tree's horizontal scroll bar off for good when it keeps coming.
class ShowCounter : public QObject
{
public:
    ShowCounter(QTreeWidget& tree, int limit) : m_tree(tree), m_limit(limit)
    {
        // The filter sits on the scroll bar itself, so showing the tree or its other children does
        // not count.
        tree.horizontalScrollBar()->installEventFilter(this);
    }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // With a limit of 20, the 21st show since the last reset switches the bar off. A tree that
        // swings between two layouts can then come to rest, and the test fails on its count
        // instead of going on with the swinging.
        if (event->type() == QEvent::Show && ++shown > m_limit)
            m_tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The event is only watched; returning false lets the scroll bar handle it as usual.
        return false;
    }

private:
    QTreeWidget& m_tree;
    int m_limit;
};

/// Gives the event loop time to go round a few times, as a user who looks at the window does: a view that swings
/// between two layouts goes on doing so.
void Settle()
{
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round)
        QCoreApplication::processEvents();
}

/// Two partner trees side by side in a dialog, each with "Menus" > "File" (New, Open), "Edit" (Cut) and "Toolbars".
class TreeControl : public testing::Test
{
protected:
    void SetUp() override
    {
        int x = 0;
        for (CCuiTreeCtrl* each : {tree, partner}) {
            // The exchange gives 0 to the first tree and leaves 220 for the partner, so a gap from
            // 200 to 220 stays between them. Tests use a point in it, such as (210, 100), as a
            // place that belongs to neither tree.
            each->setGeometry(std::exchange(x, 220), 0, 200, 240);
            each->m_pOtherTree = each == tree ? partner : tree;
            QTreeWidgetItem* root = Add(*each, nullptr, "MAIN", {.kind = CuiNodeKind::kFile, .isCategory = true});
            QTreeWidgetItem* menus = Add(*each, root, "Menus", {.kind = CuiNodeKind::kMenu, .isCategory = true});
            AddMenu(*each, menus, "File", {"New", "Open"});
            AddMenu(*each, menus, "Edit", {"Cut"});
            Add(*each, root, "Toolbars", {.kind = CuiNodeKind::kToolbar, .isCategory = true});
            each->SelectItemQuiet(Item("New", each));
        }
        dialog.resize(420, 280);
        okButton->move(0, 250);
        QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
        // Return would press this button and Escape would reject the dialog, so a key that slips
        // out of a tree or its label editor closes the dialog. Tests notice that through
        // isVisible().
        okButton->setDefault(true);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        tree->setFocus();
        // The owners are set after the trees are filled, shown and focused, so that the setup
        // leaves no codes in them.
        tree->SetOwner(&owner, 1, "tree");
        partner->SetOwner(&partnerOwner, 2, "partner");
        owner.answer = [this](int code) { return Answer(*tree, code); };
        partnerOwner.answer = [this](int code) { return Answer(*partner, code); };
    }

    // Plays an owner that agrees to everything: a drag is offered to the partner as soon as it
    // begins, and the 1 accepts a new label as well as a drag. Tests that want a refusal replace
    // the answer with one that returns 0.
    int Answer(CCuiTreeCtrl& sender, int code)
    {
        if (code == CTN_BEGINDRAG)
            sender.OfferDragToOtherTree();
        if (code == CTN_DROP) {
            // A drop without a drag item comes from a dragged command. An entry of the other tree
            // reads like "Open above New across", a command like "command above Open".
            drops << (sender.m_hDragItem ? sender.m_hDragItem->text(0) : "command") +
                         (sender.m_bDropAbove ? " above " : " on ") + sender.m_hDropTarget->text(0) +
                         (sender.m_bOtherTreeDrag ? " across" : "");
        }
        return 1;
    }

    static QTreeWidgetItem* Add(CCuiTreeCtrl& to, QTreeWidgetItem* parent, const QString& text, const CuiNodeData& data)
    {
        return to.InsertNode(data, text, 0, parent);
    }

    static void AddMenu(CCuiTreeCtrl& to, QTreeWidgetItem* parent, const QString& name, const QStringList& entries)
    {
        QTreeWidgetItem* menu = Add(to, parent, name, {.kind = CuiNodeKind::kMenu});
        for (const QString& entry : entries)
            Add(to, menu, entry, {.kind = CuiNodeKind::kMenu, .isItem = true});
    }

    // Gives the first match in the whole tree, or null when there is none. A label that occurs
    // twice would make a test act on the wrong item, so the labels it asks for should be unique.
    QTreeWidgetItem* Item(const QString& text, CCuiTreeCtrl* in = nullptr) const
    {
        return (in ? in : tree)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    /// The labels of an item's children as its record's links give them, checked in both directions.
    static QStringList Linked(const QTreeWidgetItem* item)
    {
        QStringList labels;
        const CuiTreeNode* previous = nullptr;
        for (const CuiTreeNode* node = GetNode(item)->firstChild; node; node = node->nextSibling) {
            // The exchange returns the node before and stores the current one, so the first child
            // must have a null prevSibling and each later one must point back to its predecessor.
            EXPECT_EQ(node->prevSibling, std::exchange(previous, node));
            labels << node->item->text(0);
        }
        return labels;
    }

    // Mouse events go to the dialog's window, which passes them on by position, so points in a
    // tree's viewport have to be mapped to the dialog first.
    QPoint InWindow(QPoint point, CCuiTreeCtrl* in = nullptr) const
    {
        return (in ? in : tree)->viewport()->mapTo(&dialog, point);
    }

    // A negative dy aims at the upper part of the row and a positive one at the lower part, which
    // is how a test chooses between the line above and the line below an item.
    QPoint At(const QString& text, int dy = 0, CCuiTreeCtrl* in = nullptr) const
    {
        return InWindow((in ? in : tree)->GetLabelRect(Item(text, in)).center() + QPoint(0, dy), in);
    }

    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(dialog.windowHandle(), button, {}, point);
    }
    void MoveTo(QPoint point, int delayMs = -1) { QTest::mouseMove(dialog.windowHandle(), point, delayMs); }
    void ReleaseAt(QPoint point) { QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, point); }
    void Key(Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); }

    // Leaves the button down, so the caller has to end with ReleaseAt. The 20 pixels go sideways:
    // far enough to count as a drag, yet still on the row that was pressed.
    void PickUp(const QString& text, int delayMs = kUnhurriedMs)
    {
        QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, At(text));
        MoveTo(At(text) + QPoint(20, 0), delayMs);
    }

    // Acts on the current item of the focused tree. The text goes to whichever widget has the
    // focus, because the editor exists only once F2 has opened it; if it did not open, the tree
    // gets the letters.
    void Rename(const QString& text, Qt::Key endKey = Qt::Key_Return)
    {
        Key(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), text);
        Key(endKey);
    }

    void DragCommand(const std::function<void()>& user, int kind = kDragDataCommands)
    {
        // The press lands on the bare dialog below the trees, so neither of them takes it for the
        // start of a drag of its own.
        QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, {300, 260});
        // DoDragDrop does not return before the drag is over, so the user's moves are queued first
        // and run from inside it. They must end with a release, or the call would wait on.
        QTimer::singleShot(0, user);
        tree->BeginCommandDrag();
        GetDragManager()->DoDragDrop(std::make_unique<CNyDragData>(kind));
        tree->EndDrag();
    }

    void ExpectMark(const QString& text, Shape shape, CCuiTreeCtrl* in = nullptr) const
    {
        EXPECT_EQ((in ? in : tree)->GetDropMark().item, Item(text, in));
        EXPECT_EQ((in ? in : tree)->GetDropMark().shape, shape);
    }

    // Members are destroyed in reverse order: the dialog goes first and takes the trees and the
    // button, its children, with it, while the owners and the host they refer to still exist.
    TestHost host;
    CRecordingOwner owner;
    CRecordingOwner partnerOwner;
    QStringList drops;
    QDialog dialog;
    CCuiTreeCtrl* tree = new CCuiTreeCtrl(&dialog);
    CCuiTreeCtrl* partner = new CCuiTreeCtrl(&dialog);
    QPushButton* okButton = new QPushButton(&dialog);
};

TEST_F(TreeControl, DeletingForgetsTheSubtreeAndTellsTheOwnerOnceItIsOver)
{
    const CTreeItemRef entry = Item("New");
    const CTreeItemRef menu = Item("File");
    const QSignalSpy deleted(tree, &CCuiTreeCtrl::ItemsDeleted);
    // With quiet mode off, a report about the selection that moves during the deletion would reach
    // the owner, so the empty list at the end means something.
    tree->m_bQuiet = false;
    {
        // The scope gathers both deletions, and its end sends the one signal. Deleting "Cut"
        // inside it shows that further changes are possible before anyone is told.
        const CCuiTreeCtrl::ChangeScope change(*tree);
        tree->DeleteItem(Item("File"));
        tree->DeleteItem(Item("Cut"));
        EXPECT_EQ(deleted.count(), 0);
    }
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(entry || entry.Node() || menu);
    EXPECT_THAT(Linked(Item("Menus")), ElementsAre("Edit"));
    EXPECT_THAT(Linked(Item("Edit")), IsEmpty());
    // "New" was selected and went with its menu, so the selection moves on to "Edit".
    EXPECT_THAT(tree->selectedItems(), ElementsAre(Item("Edit")));
    EXPECT_THAT(owner.Take(), IsEmpty());
}

TEST_F(TreeControl, ACopyHasNoRecordsUntilTheyAreAttached)
{
    Item("Open", partner)->setCheckState(0, Qt::Checked);
    // The rename in the partner gives the copy a label of its own, so that it can be told from the
    // "File" that is already in the tree.
    Item("File", partner)->setText(0, "Copy");
    QTreeWidgetItem* copy = tree->CopySubtree(Item("Copy", partner), Item("Menus"), 1);
    EXPECT_EQ(copy->child(1)->checkState(0), Qt::Checked);
    EXPECT_FALSE(GetNode(copy) || GetNode(copy->child(0)));

    // The copy stands at index 1 without a record, so the record of "View" at index 2 has to link
    // past it to "File". Once the copy is attached, it must slip in between the two.
    tree->InsertNode({}, "View", 0, Item("Menus"), 2);
    EXPECT_THAT(Linked(Item("Menus")), ElementsAre("File", "View", "Edit"));
    tree->AttachNode(copy, {});
    EXPECT_THAT(Linked(Item("Menus")), ElementsAre("File", "Copy", "View", "Edit"));

    // "Edit" is copied into its own child. The copied "Cut" must be empty; if the children were
    // read after the copy had been hung in, the copy would contain itself.
    EXPECT_EQ(tree->CopySubtree(Item("Edit"), Item("Cut"))->child(0)->childCount(), 0);
}

TEST_F(TreeControl, AnItemShowsTheIconOfItsImageAndAnUnknownImageNone)
{
    // Opened after the trees were made: they read an icon when it is first shown.
    OpenResourceLibraries(qvutGetZelkAppDir());
    const auto shownIcon = [this](int image) {
        return tree->InsertNode({}, "Shown", image, Item("Menus"))->data(0, Qt::DecorationRole).value<QIcon>();
    };
    for (const int id : {kIconFile, kIconMenu, kIconImageTileMenuItem}) {
        ASSERT_FALSE(LoadResIcon(id).isNull()) << id;
        // Equal cache keys mean the same shared icon and not just one that looks alike, which
        // relies on LoadResIcon returning the same icon for the same id.
        EXPECT_EQ(shownIcon(CCuiTreeCtrl::GetImageIndex(id)).cacheKey(), LoadResIcon(id).cacheKey()) << id;
    }
    EXPECT_TRUE(shownIcon(-1).isNull());
    // Taking the next index as unknown relies on this icon being the last one in the tree's image
    // list. An icon added behind it has to take its place here.
    EXPECT_TRUE(shownIcon(CCuiTreeCtrl::GetImageIndex(kIconImageTileMenuItem) + 1).isNull());
    CloseResourceLibraries();
}

TEST_F(TreeControl, OnlyTheUsersSelectionIsReported)
{
    tree->SelectItemQuiet(Item("File"));
    EXPECT_THAT(owner.Take(), IsEmpty());
    Key(Qt::Key_Down);
    EXPECT_THAT(owner.Take(), ElementsAre(CTN_SELCHANGED));
    // A right click selects first and reports the click second, so an owner that opens a menu
    // finds the clicked item selected.
    Click(At("Edit"), Qt::RightButton);
    EXPECT_THAT(owner.Take(), ElementsAre(CTN_SELCHANGED, CTN_RCLICK));
    EXPECT_EQ(tree->m_ptRightClick, dialog.mapToGlobal(At("Edit")));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(tree, &menuKey);
    EXPECT_THAT(owner.Take(), testing::Contains(CTN_RCLICK));

    // The point is below the last row. Neither a click there nor a Ctrl+click on the selected item
    // may clear the selection, and none of the three clicks reports anything: the delete key is
    // the one code that follows.
    Click(InWindow({100, 220}), Qt::RightButton);
    Click(InWindow({100, 220}));
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::ControlModifier, At("Edit"));
    EXPECT_THAT(tree->selectedItems(), ElementsAre(Item("Edit")));
    Key(Qt::Key_Delete);
    EXPECT_THAT(owner.Take(), ElementsAre(CTN_DELETEKEY));

    tree->m_bQuiet = true;
    // The focus returns once as after a popup and once as by Tab. Just one of the two may be
    // reported, and that although quiet mode is on.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::TabFocusReason}) {
        okButton->setFocus();
        tree->setFocus(reason);
    }
    EXPECT_THAT(owner.Take(), ElementsAre(CTN_SELCHANGED));
}

TEST_F(TreeControl, TheOwnerDecidesOnANewLabel)
{
    QTreeWidgetItem* menu = Item("File");
    tree->SelectItemQuiet(menu);
    Rename("Lost", Qt::Key_Escape);
    // A label that differs from the old one only in case counts as unchanged: the owner is not
    // asked, and the old spelling stays.
    Rename("FILE");
    EXPECT_THAT(owner.Take(), Not(Contains(CTN_ENDLABELEDIT)));
    EXPECT_EQ(menu->text(0), "File");

    // Blanks at both ends and the single ampersand are dropped, while the doubled one, which
    // stands for a literal ampersand, is kept.
    Rename("  &Save && Close ");
    EXPECT_EQ(menu->text(0), "Save && Close");
    EXPECT_EQ(tree->GetEditedItem(), menu);

    // A message box takes the focus from the editor.
    owner.Take();
    owner.answer = [&](int code) {
        // Losing the focus also ends an edit. As this happens while the first end is still being
        // reported, the tree must not report a second one.
        if (code == CTN_ENDLABELEDIT)
            okButton->setFocus();
        return 0;
    };
    Rename("Refused");
    EXPECT_THAT(owner.Take(), Contains(CTN_ENDLABELEDIT).Times(1));
    EXPECT_EQ(menu->text(0), "Save && Close");
    EXPECT_FALSE(tree->IsEditingLabel());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(TreeControl, AnOpenEditorKeepsDeleteAndSurvivesItsItem)
{
    Key(Qt::Key_F2);
    EXPECT_FALSE(tree->IsEditingLabel()) << "a menu entry takes no name";

    tree->SelectItemQuiet(Item("File"));
    Key(Qt::Key_F2);
    // The key belongs to the editor, where it clears the selected label. If the tree took it, the
    // owner would get CTN_DELETEKEY.
    Key(Qt::Key_Delete);
    EXPECT_EQ(tree->findChild<QLineEdit*>()->text(), "");
    tree->DeleteItem(Item("File"));
    EXPECT_THAT(owner.Take(), IsEmpty());

    // The owner empties the tree in the middle of the report, so the item being renamed is gone
    // when the answer comes back. The 1 accepts a label that no longer has an item to go to.
    owner.answer = [&](int code) {
        if (code == CTN_ENDLABELEDIT)
            tree->DeleteAllItems();
        return 1;
    };
    Rename("Gone");
    EXPECT_EQ(tree->GetRootItem(), nullptr);
    EXPECT_FALSE(tree->IsEditingLabel());
}

TEST_F(TreeControl, ACheckBoxTogglesOnceBeforeItIsReported)
{
    QTreeWidgetItem* menu = Item("Edit");
    menu->setCheckState(0, Qt::Unchecked);
    tree->m_bCheckBoxes = true;
    std::vector<Qt::CheckState> states;
    owner.answer = [&](int code) {
        // The state is read inside the report, which proves that the box was toggled beforehand.
        // The item in question is handed over in m_hDragItem.
        if (code == CTN_CHECKCLICK)
            states.push_back(tree->m_hDragItem->checkState(0));
        return 0;
    };
    Click(InWindow(tree->GetCheckBoxRect(menu).center()));
    Key(Qt::Key_Space);
    // A double click counts as two clicks. Click, Space and double click therefore give four
    // states, and the Space after the box is removed adds none.
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, InWindow(tree->GetCheckBoxRect(menu).center()));
    CCuiTreeCtrl::ClearCheckState(menu);
    Key(Qt::Key_Space);
    EXPECT_THAT(states, ElementsAre(Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked));
    EXPECT_FALSE(CCuiTreeCtrl::HasCheckBox(menu));
}

TEST_F(TreeControl, TheMarkFollowsADragAndAnyItemTakesTheDrop)
{
    PickUp("New");
    MoveTo(At("Open", 4));
    ExpectMark("Open", Shape::kLineBelow);
    MoveTo(At("Edit", -4));
    ExpectMark("Edit", Shape::kInto);
    ReleaseAt(At("Edit", -4));

    PickUp("Edit");
    MoveTo(At("File", -4));
    // A menu gets no mark in the lower part of "Toolbars", so the mark stays where it last fitted,
    // above "File". The drop still names the item under the mouse: the mark is a hint and does not
    // decide on the target.
    MoveTo(At("Toolbars", 4));
    ExpectMark("File", Shape::kLineAbove);
    ReleaseAt(At("Toolbars", 4));
    PickUp("Edit");
    ReleaseAt(At("Toolbars", -4));

    EXPECT_THAT(drops, ElementsAre("New on Edit", "Edit on Toolbars", "Edit above Toolbars"));
    EXPECT_EQ(tree->currentItem(), Item("Edit"));
    EXPECT_FALSE(tree->GetDropMark().item || tree->m_hDragItem || tree->m_hDropTarget);
}

TEST_F(TreeControl, ADragCrossesToThePartnerAndBack)
{
    PickUp("Open");
    MoveTo(At("New", -4));
    MoveTo(At("New", -4, partner));
    ExpectMark("New", Shape::kLineAbove, partner);
    EXPECT_FALSE(tree->GetDropMark().item);
    ReleaseAt(At("New", -4, partner));

    PickUp("Open");
    // Coming back from the partner has to take the offer back as well: the drop is reported to the
    // tree's own owner, without "across", and the partner's owner hears of the first drag alone.
    MoveTo(At("Edit", 0, partner));
    MoveTo(At("Edit"));
    EXPECT_FALSE(partner->GetDropMark().item);
    ReleaseAt(At("Edit"));

    EXPECT_THAT(drops, ElementsAre("Open above New across", "Open on Edit"));
    EXPECT_THAT(partnerOwner.Take(), ElementsAre(CTN_DROP));
}

TEST_F(TreeControl, ADragThatComesToNothingLeavesNothingBehind)
{
    PickUp("New");
    ReleaseAt(InWindow({100, 220}));
    EXPECT_FALSE(tree->m_hDragItem || partner->m_hDragItem || partner->m_bOtherTreeDrag);

    owner.Take();
    PickUp("Menus");
    ReleaseAt(At("Edit", 0, partner));
    EXPECT_THAT(owner.Take(), Contains(CTN_BEGINDRAG));

    // One millisecond between press and move is too quick to be meant as a drag.
    PickUp("Open", 1);
    ReleaseAt(At("Edit"));
    EXPECT_THAT(owner.Take(), Not(Contains(CTN_BEGINDRAG)));

    PickUp("New");
    // Escape has to end the drag without reaching the dialog, which would close on it.
    Key(Qt::Key_Escape);
    ReleaseAt(At("Edit"));
    EXPECT_TRUE(dialog.isVisible());

    PickUp("Open");
    // The dragged item disappears before the release, so the drag has nothing left to drop.
    tree->DeleteItem(Item("Open"));
    ReleaseAt(At("Edit"));
    EXPECT_THAT(drops, IsEmpty());
}

TEST_F(TreeControl, RestingExpandsAndTheEdgeScrolls)
{
    // The new menu starts collapsed, and its 30 entries make the tree taller than its view once it
    // is open, which the scrolling below depends on.
    AddMenu(*tree, Item("Menus"), "Long", QStringList(30, "Entry"));
    PickUp("New");
    MoveTo(At("Long"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Item("Long")->isExpanded(); }));

    // Five pixels from the edge is inside the zone that scrolls, and the mark is hidden there
    // because the rows move under the mouse.
    MoveTo(InWindow({100, tree->viewport()->height() - 5}));
    EXPECT_FALSE(tree->GetDropMark().item);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->verticalScrollBar()->value() >= 2; }));
    MoveTo(InWindow({100, 5}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->verticalScrollBar()->value() == 0; }));
    ReleaseAt({210, 100});
}

TEST_F(TreeControl, TakesCommandsAndNoOtherData)
{
    DragCommand([&] {
        MoveTo(At("Edit"));
        ExpectMark("Edit", Shape::kInto);
        // Between the trees the mark must go, yet the drag continues and can still be dropped on
        // an item afterwards.
        MoveTo({210, 100});
        EXPECT_FALSE(tree->GetDropMark().item);
        ReleaseAt(At("Open", -4));
    });
    const auto dropOnEdit = [&] {
        MoveTo(At("Edit"));
        EXPECT_FALSE(tree->GetDropMark().item);
        ReleaseAt(At("Edit"));
    };
    // Any kind other than kDragDataCommands will do here; the tree must neither mark an item nor
    // take the drop.
    DragCommand(dropOnEdit, kDragDataCommands + 1);
    EXPECT_THAT(drops, ElementsAre("command above Open"));
}

TEST_F(TreeControl, AWideLabelBringsTheScrollBarOnceAndTakesItAway)
{
    // The column is measured over the rows on show and some around them, and a horizontal scroll bar hides a row: a
    // wide label anywhere near the view, low in it or past its end, brings the bar once and it goes with the label.
    AddMenu(*tree, Item("Menus"), "Long", QStringList(300, "Entry"));
    tree->expandAll();
    // What the tree needs around its viewport. Adding it to the height of ten rows and 2 pixels
    // leaves just that much for the viewport, so the scroll bar takes the place of a row when it
    // appears.
    const int frame = tree->height() - tree->viewport()->height();
    tree->resize(tree->width(), 10 * tree->visualItemRect(Item("New")).height() + 2 + frame);
    ShowCounter bar(*tree, 20);
    QTreeWidgetItem* menu = Item("Long");
    // Starts the view at its very end and one and two rows above it, since the rows that are
    // measured depend on the position.
    for (const int fromTheEnd : {0, 1, 2}) {
        for (int row = 0; row < menu->childCount(); ++row) {
            QScrollBar& scrollBar = *tree->verticalScrollBar();
            scrollBar.setValue(scrollBar.maximum() - fromTheEnd);
            menu->child(row)->setText(0, QString(120, 'W'));
            Settle();
            menu->child(row)->setText(0, "Entry");
            Settle();
            // The bar may appear twice for one wide label; more means that it comes and goes. The
            // exchange resets the count for the next row.
            ASSERT_LE(std::exchange(bar.shown, 0), 2) << row << " " << fromTheEnd;
            ASSERT_FALSE(tree->horizontalScrollBar()->isVisible()) << row;
        }
    }
}

} // namespace
