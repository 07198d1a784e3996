/*
 * Works the dialogs behind the edit buttons of the property rows, and the image editor opened from
 * the command list. A test prepares the files through the builders, opens the editor and queues a
 * handler, which then plays the user inside the dialog. Afterwards the row and the model are
 * compared with what was entered. The files must be prepared before Open(), and a handler or file
 * choice must be queued before the press that needs it.
 */
#include "controls/images/PictureList.h"
#include "controls/list/CuiListCtrl.h"
#include "services/Profile.h"
#include "services/System.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <iostream>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// The label is found by its object name and has to exist in the dialog, since its text is read
// directly.
QString LabelText(const QDialog& dialog, const QString& name)
{
    return dialog.findChild<QLabel*>(name)->text();
}

QString Lines(const QDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>()->toPlainText();
}

// The keys go to whatever has the focus, so the text field must have it when this is called. All
// old text is deleted first, so an empty list clears the field. Each line ends with Return, which
// leaves an empty last line that the editor has to ignore.
void TypeLines(QDialog& dialog, const QStringList& lines)
{
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Key(Qt::Key_Delete);
    for (const QString& line : lines) {
        user::Type(line);
        user::Key(Qt::Key_Return);
    }
    user::Press(dialog, "OK");
}

// Clicks in the middle of a cell of the first picture list found. The index counts the pictures in
// grid order, from 0.
void ClickPicture(QDialog& dialog, int index)
{
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (auto* list = dynamic_cast<PictureList*>(child))
            return user::Click({list, list->GetCellRect(index).center()});
    }
}

// Both commands start with images named after them, such as LINE and LINE_32. MakeDefault comes
// after the images are set, so a later change of image counts as a departure from the default.
struct Editors : testing::Test
{
    Editors()
    {
        for (const QString name : {"Line", "Circle"}) {
            main.Command(name)->SetSmallImage(name.toUpper());
            main.Command(name)->SetLargeImage(name.toUpper() + "_32");
            main.Command(name)->MakeDefault();
        }
    }

    void Open() { editor.Open(main.File(), {extra.File()}); }

    void OpenOnLine()
    {
        Open();
        editor.SelectCommand("Line");
    }

    // The handler is queued before the press because the dialog is worked while the press is still
    // running.
    void Edit(const QString& row, std::function<void(QDialog&)> user)
    {
        editor.prompts.WillWorkDialog(std::move(user));
        editor.PressEditButton(row);
    }

    void EditImage(std::function<void(QDialog&)> user)
    {
        editor.prompts.WillWorkDialog(std::move(user));
        editor.ChooseOnCommand("Edit Button Image...", "Line");
    }

    // Reads the command from the file that the editor holds, so the checks see the edited state.
    const CNyMenuMacro& Line() const { return *FileBuilder(*editor.File()).Command("Line"); }
    QStringList Images() const { return {Line().GetSmallImage(), Line().GetLargeImage()}; }

    // Saves a small red picture in the host's folder and returns its full path. The plain colour
    // lets a test recognise it once it has been drawn.
    QString SaveImage(const QString& name)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(editor.host.Path(name));
        return editor.host.Path(name);
    }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};

TEST_F(Editors, AliasesAreEditedOneOnEachLine)
{
    main.Toolbar("Draw")->AddAlias("OLD");
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    const CNyToolbar& toolbar = *editor.File()->GetMenuGroup()->GetToolbars()->GetAt(0);

    Edit("Aliases", [](QDialog& dialog) {
        EXPECT_EQ(Lines(dialog), "Draw\nOLD");
        // The empty line and the line with just a blank give no alias. \"my bar\" is stored as
        // MY_BAR, in capitals and with an underscore.
        TypeLines(dialog, {"my bar", "", " ", "tb3"});
    });
    EXPECT_THAT(toolbar.GetAliases(), ElementsAre("MY_BAR", "TB3"));

    Edit("Aliases", [](QDialog& dialog) {
        user::Type("typo");
        user::Press(dialog, "Cancel");
    });
    EXPECT_EQ(editor.Value("Aliases"), "MY_BAR, TB3");

    // Clearing the field is a valid edit and removes all the aliases; it is not taken as a cancel.
    Edit("Aliases", [](QDialog& dialog) { TypeLines(dialog, {}); });
    EXPECT_THAT(toolbar.GetAliases(), IsEmpty());
}

TEST_F(Editors, TagsKeepTheirLetterCase)
{
    OpenOnLine();
    Edit("Tags", [](QDialog& dialog) {
        EXPECT_EQ(LabelText(dialog, "IDC_COMMAND_NAME"), "Line");
        // Tags get the underscore as aliases do, but not the capitals.
        TypeLines(dialog, {"my tag", "Other"});
    });
    EXPECT_THAT(Line().GetTags(), ElementsAre("my_tag", "Other"));
}

TEST_F(Editors, AMacroComesBackExactlyAsItWasTypedOrLeft)
{
    // The text field works with plain \\n line ends, so its text differs from a macro with \\r\\n
    // even if nobody touched it. OK without typing must not write that difference back.
    main.Command("Line")->SetMacro("a\r\nb ");
    OpenOnLine();
    Edit("Macro", [](QDialog& dialog) { user::Press(dialog, "OK"); });
    EXPECT_FALSE(editor.File()->IsModified());

    // What is typed replaces the whole macro, although nothing is deleted first. The no-break
    // space is there because Qt's plain text turns it into an ordinary one, which would change the
    // macro.
    Edit("Macro", [](QDialog& dialog) {
        user::Type(" _text a\u00A0b ");
        user::Press(dialog, "OK");
    });
    EXPECT_EQ(Line().GetMacro(), " _text a\u00A0b ");
}

TEST_F(Editors, TheKeyEditorNamesTheOwnerOfTheKeysAndWarnsBeforeSharingThem)
{
    main.Shortcut("Line", "CTRL", "L");
    extra.Shortcut("Wall", "CTRL+SHIFT", "W");
    // This shortcut points to an id that no command has. Its keys are taken, but there is no name
    // to show, so the owner is empty and not \"[unassigned]\".
    extra.Shortcut("Wall", "NONE", "F3")->SetMacroId("ID_Gone");
    Open();
    editor.Select("MAIN/Keyboard Shortcuts/Line");

    Edit("Keys", [&](QDialog& dialog) {
        // Presses one key combination and returns the owner that the dialog then names.
        const auto ownerOf = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            user::Key(key, modifiers);
            return LabelText(dialog, "IDC_ASSIGNED_TO");
        };
        EXPECT_EQ(LabelText(dialog, "IDC_ASSIGNED_TO"), "Line");
        EXPECT_THAT(user::TabCycle(), ElementsAre("Assign", "Cancel", "CGetKeyEdit"));
        EXPECT_EQ(ownerOf(Qt::Key_F3), "");
        // Escape is captured like any other key and must not close the dialog.
        EXPECT_EQ(ownerOf(Qt::Key_Escape), "[unassigned]");
        EXPECT_EQ(ownerOf(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier), "Wall");

        editor.prompts.WillAnswer(Answer::Cancel);
        user::Press(dialog, "Assign");
        // The text puts SHIFT before CTRL, although the shortcut of Wall was built with
        // \"CTRL+SHIFT\".
        EXPECT_TRUE(editor.prompts.LastMessage().text.startsWith("SHIFT+CTRL+W is already assigned to Wall."));
        ASSERT_TRUE(dialog.isVisible());
        // After the warning the next key is captured again, not lost on the button.
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit*>());
        EXPECT_EQ(ownerOf(Qt::Key_F5), "[unassigned]");
        // F5 has replaced the captured keys, so the shared combination has to be pressed again
        // before it can be assigned.
        EXPECT_EQ(ownerOf(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier), "Wall");
        editor.prompts.WillAnswer(Answer::Ok);
        user::Press(dialog, "Assign");
    });
    EXPECT_EQ(editor.Value("Keys"), "SHIFT+CTRL+W");
    EXPECT_EQ(editor.File()->GetMenuGroup()->GetAccelerators()->GetAt(0)->GetModifiers(), "SHIFT+CTRL");
}

TEST_F(Editors, AShortcutsOwnKeysAndNoKeysAreAcceptedWithoutAWarning)
{
    // A shortcut without keys comes first, so that Line ends up with the same lack of keys. Two
    // empty shortcuts must not count as sharing.
    main.Shortcut("Circle", "NONE", "");
    main.Shortcut("Line", "CTRL", "L");
    Open();
    editor.Select("MAIN/Keyboard Shortcuts/Line");
    Edit("Keys", [](QDialog&) { user::Key(Qt::Key_Return); });
    // X without a modifier is not accepted as a shortcut and leaves no keys at all, which Return
    // then assigns.
    Edit("Keys", [](QDialog&) {
        user::Key(Qt::Key_X);
        user::Key(Qt::Key_Return);
    });
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
    const CNyMenuAccelerator& shortcut = *editor.File()->GetMenuGroup()->GetAccelerators()->GetAt(1);
    // The bar makes the empty key visible: \"NONE|\" means no modifiers and no key. Line has index
    // 1, because the shortcut of Circle was added before it.
    EXPECT_EQ(shortcut.GetModifiers() + u'|' + shortcut.GetKey(), "NONE|");
}

TEST_F(Editors, TheImageEditorSetsTheImagesThatAreAskedFor)
{
    OpenOnLine();
    // OK without a picked picture and Cancel after a pick must both leave the command unchanged.
    EditImage([](QDialog& dialog) { user::Press(dialog, "OK"); });
    EditImage([](QDialog& dialog) {
        ClickPicture(dialog, 1);
        user::Press(dialog, "Cancel");
    });
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    // The cases build on each other. The first changes only the large image, \"Both\" with picture
    // 0 brings back the pair of Line, and the last changes only the small image. The large image
    // takes the picture's large name, as in CIRCLE_32.
    const std::tuple<const char*, int, QStringList> cases[] = {{"Large image", 1, {"LINE", "CIRCLE_32"}},
                                                               {"Both", 0, {"LINE", "LINE_32"}},
                                                               {"Small image", 1, {"CIRCLE", "LINE_32"}}};
    for (const auto& [target, picture, images] : cases) {
        EditImage([&](QDialog& dialog) {
            user::Press(dialog, target);
            ClickPicture(dialog, picture);
            user::Press(dialog, "OK");
        });
        EXPECT_EQ(Images(), images);
        EXPECT_EQ(QStringList({editor.Value("Small image"), editor.Value("Large image")}), images);
    }
    EXPECT_TRUE(editor.IsEnabled("Apply"));
    EXPECT_TRUE(editor.IsEnabled("Reset Defaults"));
}

TEST_F(Editors, TheImageGridTakesTheFocusByTabAndPicksWithSpaceOrEnter)
{
    OpenOnLine();
    EditImage([&](QDialog& dialog) {
        user::Press(dialog, "Small image");
        const QStringList reached = user::TabCycle();
        std::cout << "Button image: " << reached.join(", ").toStdString() << "\n";
        EXPECT_THAT(reached, IsSupersetOf({"IDC_PICTURE_LIST", "Add Image File...", "OK", "Cancel"}));
        const auto& grid = dynamic_cast<PictureList&>(*dialog.findChild<QWidget*>("IDC_PICTURE_LIST"));
        // The grid must be reached by Tab alone, since a click would already pick a picture.
        while (!grid.hasFocus())
            user::Key(Qt::Key_Tab);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
            user::Key(key);
        // Enter picks in the grid and leaves the dialog open.
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(grid.GetChosenPicture()->m_strName, "CIRCLE");
        // The arrow keys lead away and back again, so Space must pick the same picture that Enter
        // did.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space})
            user::Key(key);
        user::Press(dialog, "OK");
    });
    EXPECT_THAT(Images(), ElementsAre("CIRCLE", "LINE_32"));
}

TEST_F(Editors, AnAddedImageFileIsCopiedAndChosenOnlyByAClick)
{
    OpenOnLine();
    const QString copy = *GetIconFolder() + "/mine.png";
    EditImage([&](QDialog& dialog) {
        // A picture is picked before the file is added. It must stay the choice, which shows that
        // adding a file does not select it.
        ClickPicture(dialog, 1);
        editor.prompts.WillChooseFile(SaveImage("mine.png"));
        user::Press(dialog, "Add Image File...");
        user::Press(dialog, "OK");
    });
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(Line().GetSmallImage(), "CIRCLE");

    EditImage([](QDialog& dialog) {
        // The added file follows the two pictures of the commands, at index 2. The command stores
        // the full path of the copy, while the label and the row show just the file name.
        ClickPicture(dialog, 2);
        EXPECT_EQ(LabelText(dialog, "IDC_IMAGE_NAME"), "mine.png");
        user::Press(dialog, "OK");
    });
    EXPECT_EQ(Line().GetSmallImage(), copy);
    EXPECT_EQ(editor.Value("Small image"), "mine.png");
    const CCuiListCtrl& list = editor.Commands();
    // The repaint draws the row at once, so that the pixel read next comes from the new image.
    list.viewport()->repaint();
    EXPECT_EQ(GetItemImage(list.GetRow(list.m_nCurRow)).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST_F(Editors, AnImageThatIsAPipeOrAKernelsFileIsToldOnceAndNeverWaitedFor)
{
    const QString pipe = editor.host.Path("pipe.png");
    // Opening a pipe for reading normally blocks until something writes to it. Nothing ever does
    // here, so a loader that simply opened the file would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    main.Command("Line")->SetSmallImage("/proc/self/pagemap");
    main.Command("Line")->SetLargeImage(pipe);
    OpenOnLine();
    EditImage([&](QDialog& dialog) {
        editor.prompts.WillChooseFile(pipe);
        user::Press(dialog, "Add Image File...");
        ClickPicture(dialog, 1);
        user::Press(dialog, "OK");
    });
    // Drawing the list asks for the images again. The count of exactly one below shows that a
    // failed image is not reported a second time.
    editor.Commands().viewport()->repaint();
    const QStringList history = editor.host.History();
    for (const QString& path : {QString("/proc/self/pagemap"), pipe})
        EXPECT_EQ(history.count("Image not loaded: " + path + ": This is not a regular file."), 1)
            << path.toStdString();
    // This entry has no \"Image not loaded\" in front: it is the separate answer to adding the
    // pipe by hand.
    EXPECT_THAT(history, Contains(pipe + ": This is not a regular file."));
    EXPECT_EQ(Line().GetSmallImage(), pipe);
    EXPECT_TRUE(editor.IsOpen());
}

TEST_F(Editors, AnImageRowsButtonAsksForAFile)
{
    OpenOnLine();
    editor.prompts.WillChooseFile(SaveImage("big.png"));
    editor.PressEditButton("Large image");
    // The host's own image is no file, so the dialog starts in the profile.
    EXPECT_EQ(editor.prompts.LastFileRequest().startPath, CNySystem::instance().GetProfileManager().GetSupportFolder());
    EXPECT_THAT(Images(), ElementsAre("LINE", "big.png"));

    // An empty choice stands for a cancelled file dialog. Only its starting point matters here:
    // the row now names a file, so the dialog opens on the copy in the icon folder.
    editor.prompts.WillChooseFile({});
    editor.PressEditButton("Large image");
    EXPECT_EQ(editor.prompts.LastFileRequest().startPath, *GetIconFolder() + "/big.png");
    editor.prompts.WillChooseFile({});
    // The small image is still the host's LINE and gives no path. This time the dialog starts in
    // the folder of the file chosen earlier, not in the profile.
    editor.PressEditButton("Small image");
    EXPECT_EQ(editor.prompts.LastFileRequest().startPath, QFileInfo(editor.host.Path("big.png")).absolutePath());
}

} // namespace
