/*
 * Renames elements, commands and whole files through the label editors of the tree and the command
 * list, then checks the model, the trees, the lists and the saved files. The tests build a Scene,
 * open the dialog, and rename either with one driver call or with single keys and clicks where
 * timing and focus matter. Two prompt wrappers stand in front of the scripted prompts while they
 * live, to read or disturb the dialog while a message is up. Each puts back the prompts it
 * replaced, so wrappers must end in reverse order of their making and before the scene does.
 */
#include "commands/Scene.h"
#include "controls/list/CuiListCtrl.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

using testing::Contains;
using testing::ElementsAre;

namespace {

using Rename = SceneTest;

constexpr char kEmptyName[] = "The name must be at least one character long.";

// Reads which file the first toolbar entry of the first workspace refers to. Neither GetAt(0) is
// checked, so the file needs a workspace that shows a toolbar.
QString FirstToolbarGroup(const CNyCustSection* file)
{
    return file->GetWorkspaceRoot()->GetAt(0)->GetWSToolbarRoot()->GetAt(0)->GetMenuGroupName();
}

/// Long enough for the editor that a click on the selected node asks for.
void WaitLikeAUser()
{
    QTest::qWait(QApplication::doubleClickInterval() + kPastTheTimer);
}

/// Passes every prompt on, and notes what a label reads while a message box stands over it.
class LabelUnderMessages final : public CPrompts
{
public:
    // SetPrompts installs this object and returns the one it replaces, which is kept both to
    // forward to and to restore in the destructor.
    explicit LabelUnderMessages(std::function<QString()> label) : m_label(std::move(label)), m_pNext(SetPrompts(this))
    {}
    ~LabelUnderMessages() override { SetPrompts(m_pNext); }
    Q_DISABLE_COPY_MOVE(LabelUnderMessages)

    Answer ShowMessage(QWidget* parent, const MessageBox& message) override
    {
        // Read before the message is passed on, so the entry holds what stood in the tree at the
        // moment the box came up.
        labels << m_label();
        return m_pNext->ShowMessage(parent, message);
    }
    void ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting) override
    {
        m_pNext->ShowWhileWaiting(parent, text, waiting);
    }
    QString ChooseFile(QWidget* parent, const FileRequest& request) override
    {
        return m_pNext->ChooseFile(parent, request);
    }
    QAction* TrackPopupMenu(QMenu& menu, QPoint point) override { return m_pNext->TrackPopupMenu(menu, point); }
    bool RunModal(QDialog& dialog) override { return m_pNext->RunModal(dialog); }

    // One entry for each message, in the order in which they were shown.
    QStringList labels;

private:
    std::function<QString()> m_label;
    CPrompts* m_pNext;
};

/// Stands a modal window over the dialog for each message while it is read, as the host's message box does, and
/// passes the message on.
class ModalMessages final : public CPrompts
{
public:
    explicit ModalMessages(std::function<void()> whileShown)
        : m_whileShown(std::move(whileShown)), m_pNext(SetPrompts(this))
    {}
    ~ModalMessages() override { SetPrompts(m_pNext); }
    Q_DISABLE_COPY_MOVE(ModalMessages)

    Answer ShowMessage(QWidget* parent, const MessageBox& message) override
    {
        QDialog box(parent);
        // The timer can fire only once exec() below runs its event loop, so the callback acts
        // while the box is modal. With the box as context, the call is dropped if the box goes
        // first.
        QTimer::singleShot(0, &box, [&] {
            m_whileShown();
            QCoreApplication::processEvents();
            // processEvents() leaves out deletions that were deferred at this same loop level.
            // Sending them here makes a window that the callback closed really go while the box
            // still stands.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            box.reject();
        });
        box.exec();
        // Lets the events that follow from the closing of the box arrive before the caller gets
        // its answer.
        QCoreApplication::processEvents();
        return m_pNext->ShowMessage(parent, message);
    }
    void ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting) override
    {
        m_pNext->ShowWhileWaiting(parent, text, waiting);
    }
    QString ChooseFile(QWidget* parent, const FileRequest& request) override
    {
        return m_pNext->ChooseFile(parent, request);
    }
    QAction* TrackPopupMenu(QMenu& menu, QPoint point) override { return m_pNext->TrackPopupMenu(menu, point); }
    bool RunModal(QDialog& dialog) override { return m_pNext->RunModal(dialog); }

private:
    std::function<void()> m_whileShown;
    CPrompts* m_pNext;
};

TEST(RenameOnBothTabs, EveryNamedElementTakesItsNewNameWhereverItIsShown)
{
    for (const EditTab tab : kBothTabs) {
        SCOPED_TRACE(NameOf(tab));
        Scene scene;
        scene.Open(tab);
        int number = 0;
        // Children come before their parents, as "Toolbars/Draw/Arcs" could no longer be found
        // once Draw had its new name. A path added here has to keep to that order.
        for (const QString path :
             {"Toolbars/Draw/Arcs", "Toolbars/Draw", "Menus/Edit/Recent", "Shortcut Menus/Grips/Edit", "Menus/File",
              "Double Click Actions/ARC", "Quick Access Toolbars/Quick/Undo", "Quick Access Toolbars/Quick",
              "Ribbon/Panels/Shapes/Row 1/Line", "Ribbon/Panels/Shapes", "Ribbon/Tabs/Home",
              "Legacy/Image Tile Menus/Tiles/Arc", "Legacy/Image Tile Menus/Tiles"}) {
            SCOPED_TRACE(path.toStdString());
            const QString name = "Name" + QString::number(++number);
            scene.editor.Rename("MAIN/" + path, name);
            // The section drops the last part of the path: "Toolbars/Draw/Arcs" becomes
            // "Toolbars/Draw", and the node is then looked for at "MAIN/Toolbars/Draw/Name1".
            EXPECT_TRUE(scene.IsSelected("MAIN/" + path.section('/', 0, -2) + '/' + name));
            EXPECT_TRUE(scene.TreesAreFresh());
        }
        EXPECT_TRUE(scene.editor.IsEnabled("Apply"));
        // Menus/File is the fifth path, hence Name5. The menu was built as "File(&F)", and its
        // access key must outlive a rename of the label, which shows only "File".
        EXPECT_EQ(MenusOf(scene.editor.File())->FindByAlias("POP1")->GetName(), "Name5(&F)");
    }
}

TEST(RenameOnBothTabs, ARefusedNameChangesNothing)
{
    // Each case gives a path, the name to try and the messages expected. An empty path stands for
    // the node of the main file. "modify" meets the toolbar Modify in spite of its case, "extra"
    // meets the partial file EXTRA, and the name of 257 characters is turned down without a
    // message.
    const std::tuple<QString, QString, QStringList> kCases[] = {
        {"", "", {kEmptyName}},
        {"Toolbars/Draw", "", {kEmptyName}},
        {"Menus/File", "", {kEmptyName}},
        {"Toolbars/Draw", "modify", {"The name, modify, is already in use.\tYou will need to enter a different name."}},
        {"Toolbars/Arcs", QString(257, 'x'), {}},
        {"", "extra", {"The name extra is already in use.\n\nYou will need to enter a different name."}},
    };
    for (const EditTab tab : kBothTabs) {
        SCOPED_TRACE(NameOf(tab));
        Scene scene;
        scene.Open(tab);
        for (const auto& [path, name, messages] : kCases) {
            const Node node = path.isEmpty() ? "MAIN" : "MAIN/" + path;
            scene.editor.Rename(node, name);
            EXPECT_EQ(scene.prompts.TakeMessages(), messages);
            EXPECT_TRUE(scene.editor.Has(node));
        }
        // Checked after all cases, so a single refusal that marked the file as changed would show
        // here.
        EXPECT_FALSE(scene.editor.IsEnabled("Apply"));
    }
}

TEST_F(Rename, ARefusedNameIsNeverShownOnTheNode)
{
    Open();
    // The item is held from the start, so its text can be read while the message is up and again
    // at the end without looking it up by path.
    const CTreeItemRef draw = editor.Item("MAIN/Toolbars/Draw");
    // An editor that stayed open would stand over the label.
    LabelUnderMessages watch([&] {
        const QLineEdit* edit = editor.Tree().findChild<QLineEdit*>();
        return edit && edit->isVisible() ? edit->text() : draw->text(0);
    });
    editor.Rename("MAIN/Toolbars/Draw", "Modify");
    editor.Rename("MAIN/Toolbars/Draw", "");
    // One entry for each refusal, first the name in use and then the empty one. Seeing "Modify" or
    // an empty text here would mean that the refused name stood in the tree behind its message.
    EXPECT_THAT(watch.labels, ElementsAre("Draw", "Draw"));
    EXPECT_EQ(prompts.TakeMessages().size(), 2);
    EXPECT_EQ(draw->text(0), "Draw");
}

TEST_F(Rename, ANameRefusedAsAnotherWindowTakesTheFocusLeavesThatWindowWhole)
{
    Open();
    const CTreeItemRef draw = editor.Item("MAIN/Toolbars/Draw");
    editor.Select("MAIN/Toolbars/Draw");
    user::Key(Qt::Key_F2);
    user::Type("Modify");
    ASSERT_TRUE(editor.Tree().IsEditingLabel());
    // A window of its own that comes up takes the focus from the editor, and the box that explains the refusal
    // closes it, as the box closes a menu.
    const QPointer<QWidget> other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    // Must be made before the window is shown, because the refusal comes as soon as the editor
    // loses the focus.
    const ModalMessages boxes([&] {
        if (other)
            other->close();
    });
    other->show();
    user::Settle();
    EXPECT_FALSE(other);
    EXPECT_FALSE(editor.Tree().IsEditingLabel());
    // Exactly one message: the focus moves again when the box opens and the window closes, and
    // neither may commit the refused name a second time.
    EXPECT_THAT(prompts.TakeMessages(),
                ElementsAre("The name, Modify, is already in use.\tYou will need to enter a different name."));
    EXPECT_EQ(draw->text(0), "Draw");
}

TEST_F(Rename, F2OpensTheEditorAtOnceAndKeepsWhatIsTypedAfterIt)
{
    Open();
    editor.Select("MAIN/Toolbars/Arcs");
    // This click asks for an editor after the double-click interval, which F2 doesn't wait for.
    editor.Select("MAIN/Toolbars/Arcs");
    user::Key(Qt::Key_F2);
    EXPECT_TRUE(editor.Tree().IsEditingLabel());
    user::Type("Zed\n");
    // The timer of the second click runs out during this wait. The name is committed by then, and
    // no new editor may open.
    WaitLikeAUser();
    EXPECT_FALSE(editor.Tree().IsEditingLabel());
    EXPECT_THAT(NamesOf(*ToolbarsOf(editor.File())), ElementsAre("Draw", "Zed", "Modify"));

    editor.SelectCommand("Line");
    // The second click on the selected command sets up the same pending request in the list, which
    // again must not disturb what is typed after F2.
    editor.SelectCommand("Line");
    user::Key(Qt::Key_F2);
    user::Type("Zed\n");
    EXPECT_THAT(editor.Column(editor.Commands(), 1), Contains("Zed"));
    user::DoubleClick(editor.SpotOfRow(editor.Commands(), "Zed"));
    user::Type("Zoe\n");
    EXPECT_THAT(editor.Column(editor.Commands(), 1), Contains("Zoe"));
}

TEST_F(Rename, EveryKeyTypedRightAfterTheEntryOfANewElementGoesIntoItsName)
{
    enum Gesture
    {
        kEnter, ///< which takes the first entry while none is highlighted
        kArrowsAndEnter,
        kClick,
    };
    // Each name starts with the letter of another node, which the tree's type-ahead would select.
    const struct
    {
        const char* node;
        const char* entry;
        Gesture gesture;
        const char* name;
    } cases[] = {{"MAIN/Toolbars", "New Toolbar", kEnter, "Kbar One"},
                 {"MAIN/Toolbars", "New Toolbar", kClick, "Mouse"},
                 {"MAIN/Menus", "New Menu", kArrowsAndEnter, "Quick"},
                 {"MAIN/Double Click Actions", "New Double Click Action", kClick, "Legacy 1234567890"}};
    Open();
    for (const auto& [node, entry, gesture, name] : cases) {
        SCOPED_TRACE(QString("%1, gesture %2").arg(entry).arg(gesture).toStdString());
        editor.Select(node);
        // The keys are typed while the menu is still winding up its event loop, before the command has even run.
        prompts.WillWorkMenu([&](QMenu& menu) {
            const QList<QAction*> entries = menu.actions();
            // A menu text may carry its shortcut after a tab, so only the part before the tab is
            // compared.
            const auto chosen = std::ranges::find_if(
                entries, [&](const QAction* action) { return action->text().section(u'\t', 0, 0) == entry; });
            ASSERT_NE(chosen, entries.end());
            if (gesture == kClick)
                user::Click({&menu, menu.actionGeometry(*chosen).center()});
            // Presses Down until the wanted entry is highlighted. The limit on the steps ends the
            // loop with a failure if the highlight never gets there.
            for (qsizetype step = 0; gesture == kArrowsAndEnter && menu.activeAction() != *chosen; ++step) {
                ASSERT_LT(step, entries.size());
                user::Key(Qt::Key_Down);
            }
            if (gesture != kClick)
                user::Key(Qt::Key_Return);
            // Typed inside the handler, so these keys are sent before the new element has an
            // editor. They have to wait for it, and the final line break commits the name.
            user::Type(QString(name) + u'\n');
        });
        if (gesture == kClick)
            user::Click(editor.SpotOf(node), Qt::RightButton);
        else
            user::Key(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_FALSE(editor.Tree().IsEditingLabel());
        EXPECT_THAT(editor.Children(node), Contains(name));
        // A key that got through to the tree's type-ahead would have moved the selection to
        // another node.
        EXPECT_EQ(editor.Selection(), QString(node) + u'/' + name);
        EXPECT_EQ(editor.Value("Name"), QString(name));
        EXPECT_TRUE(editor.Tree().hasFocus());
    }
}

TEST_F(Rename, OnlyAClickOnTheLabelOfTheSelectedNodeRenamesIt)
{
    Open();
    CCuiTreeCtrl& tree = editor.Tree();
    const Node node = "MAIN/Toolbars/Draw";
    editor.Select(node);
    // Measured once while the node is selected. The points below are in coordinates of the
    // viewport, as the clicks need them.
    const QRect label = tree.GetLabelRect(editor.Item(node));
    const struct
    {
        const char* where;
        QPoint point;
        bool renames;
    } clicks[] = {
        {"on the icon", {label.left() - 8, label.center().y()}, false},
        {"beside the label", {label.right() + 20, label.center().y()}, false},
        {"on the label", label.center(), true},
    };
    for (const auto& [where, point, renames] : clicks) {
        SCOPED_TRACE(where);
        user::Click({tree.viewport(), point});
        WaitLikeAUser();
        EXPECT_EQ(tree.IsEditingLabel(), renames);
        // Closes the editor without a rename, so that the double click below starts from a plain
        // label.
        if (tree.IsEditingLabel())
            user::Key(Qt::Key_Escape);
    }

    user::DoubleClick({tree.viewport(), label.center()});
    // The first half of a double click is itself a click on the label of the selected node.
    // Waiting past the interval shows that the second half called the rename off.
    WaitLikeAUser();
    EXPECT_FALSE(tree.IsEditingLabel()) << "a double click is no rename";
    EXPECT_TRUE(editor.Item(node)->isExpanded());
}

TEST_F(Rename, TheEditedNodeIsRenamedWhateverThePropertiesShow)
{
    Open();
    editor.Choose("Rename", "MAIN/Toolbars/Arcs/Arc");
    user::TypeOver("Bow");
    // This click does two things at once: it ends the edit on Arc and selects Modify. The typed
    // name must go to the edited node, not to the one the properties show by then.
    user::Click(editor.SpotOf("MAIN/Toolbars/Modify"));

    // Draw holds a flyout to the toolbar Arcs, so the new name has to show there too.
    EXPECT_EQ(Below("MAIN/Toolbars/Draw/Arcs"), "Bow, Circle");
    EXPECT_EQ(editor.Value("Name"), "Modify");

    editor.Rename("MAIN/Menus/File", "Datei");
    // The label was typed without an access key, while the property shows the full name with the
    // "(&F)" kept.
    EXPECT_EQ(editor.Value("Name"), "Datei(&F)");
}

TEST_F(Rename, AShortcutRenamesItsCommandInBothLists)
{
    Open();
    editor.Rename("MAIN/Keyboard Shortcuts/Arc", "Bow");

    // The command is found by its old id, so the rename changes the name alone.
    EXPECT_EQ(FindMacroById(editor.File(), "ID_Arc")->GetName(), "Bow");
    EXPECT_THAT(editor.Column(editor.Shortcuts(), 0), Contains("Bow"));
    EXPECT_THAT(editor.Column(editor.Commands(), 1), Contains("Bow"));
}

TEST_F(Rename, TheMainFilesWorkspacesAndTheCommandListFollowARenamedPartialFile)
{
    // Points the main file's workspace at a toolbar group of EXTRA, so that there is a reference
    // to follow the rename.
    main.File()->GetWorkspaceRoot()->GetAt(0)->GetWSToolbarRoot()->GetAt(0)->SetMenuGroupName("EXTRA");
    Open();
    editor.Rename("MAIN/Partial Customization Files/EXTRA", "ANNEX");
    EXPECT_EQ(FirstToolbarGroup(editor.File()), "ANNEX");
    EXPECT_THAT(editor.Column(editor.Commands(), 2), Contains("ANNEX"));
    // A count of one rules out both a category that was never renamed and one that was added
    // twice.
    EXPECT_EQ(user::EntriesOf(editor.Control<QComboBox>("IDC_COMMAND_CATEGORY")).filter("ANNEX").size(), 1);
}

TEST_F(Rename, FlyoutsOfEveryLoadedFileFollowARenamedPartialFile)
{
    FileBuilder third("THIRD");
    // The flyout names its toolbar by file and toolbar, so it breaks unless the file part follows
    // the rename.
    third.Toolbar("Borrowed", {">EXTRA.Build"});
    editor.Open(main.File(), {extra.File(), third.File()});
    const QString borrowed = "MAIN/Partial Customization Files/THIRD/Toolbars/Borrowed/[0]";
    // Asserted first, because the same check after the rename proves nothing if the flyout never
    // found its toolbar.
    ASSERT_EQ(Below(borrowed), "Wall");

    editor.Rename("MAIN/Partial Customization Files/EXTRA", "ANNEX");
    EXPECT_EQ(Below(borrowed), "Wall");
    editor.Press("OK");

    // Looks at the stored reference in the saved file, since the tree only shows what the
    // reference leads to.
    const auto saved = editor.Saved("third.cuix");
    const auto& flyout = dynamic_cast<const CNyToolbarFlyout&>(*ToolbarsOf(saved.get())->GetAt(0)->Items().GetAt(0));
    EXPECT_EQ(flyout.GetToolbarRef(), "ANNEX.Build");
}

TEST_F(Rename, AFileOpenedInAPanelRewritesOnlyItsOwnReferences)
{
    // The twin has the same name as the file on the left and is renamed to that of the left file's
    // partial file. Matching references by name alone, across panels, would change the wrong file.
    FileBuilder twin("MAIN");
    twin.Show(twin.Workspace("Theirs"), twin.Toolbar("Own", {"Door"}));
    twin.Toolbar("Outer", {">MAIN.Own"});
    OpenBeside(twin);

    editor.Rename(OnRight("MAIN"), "EXTRA");

    EXPECT_EQ(FirstToolbarGroup(RightFile()), "EXTRA");
    EXPECT_EQ(Below(OnRight("EXTRA/Toolbars/Outer/[0]")), "Door");
    EXPECT_FALSE(editor.File()->IsModified());
}

TEST_F(Rename, TheEditorOnANewElementOpensAtOnceAndEndsWithItsItem)
{
    Open();
    editor.Choose("New Toolbar", "MAIN/Toolbars");
    ASSERT_TRUE(editor.Tree().IsEditingLabel());
    user::Type("Mine\n");
    EXPECT_THAT(NamesOf(*ToolbarsOf(editor.File())), ElementsAre("Draw", "Arcs", "Modify", "Mine"));

    // As a command does that has made an element and brought the tree in step.
    const QList<EditContext*> contexts = editor.Dialog().findChildren<EditContext*>();
    // The dialog can hold several contexts, so the one that works on this tree is picked. The
    // result is dereferenced unchecked and relies on there being one.
    EditContext* context =
        *std::ranges::find_if(contexts, [&](const EditContext* each) { return &each->GetTree() == &editor.Tree(); });
    context->StartRename(editor.Item("MAIN/Toolbars/Mine"));
    ASSERT_TRUE(editor.Tree().IsEditingLabel());
    user::Type("Other");
    // Clearing first removes the very item that is being edited. The editor has to close with it
    // and drop "Other" instead of committing it, so the toolbar stays "Mine".
    context->GetSynchronizer().RefreshTreeItem(editor.Item("MAIN/Toolbars"), {.clearFirst = true});
    EXPECT_FALSE(editor.Tree().IsEditingLabel());
    EXPECT_THAT(NamesOf(*ToolbarsOf(editor.File())), ElementsAre("Draw", "Arcs", "Modify", "Mine"));
}

} // namespace
