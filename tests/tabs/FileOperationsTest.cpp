/*
 * Drives the customization dialog through its buttons, menus and scripted prompts, and checks what
 * loading, unloading, saving, restoring and resetting do to files. Three states are kept apart:
 * the dialog's working copies, the files on disk, which SavedToolbars reads, and the host's loaded
 * sections, which LiveFiles lists. A command may change one of them and must leave the others
 * alone until OK or a save. Answers and file choices are queued before the step that asks for
 * them. One test calls CFileOperations directly, without the dialog.
 */
#include "tabs/FileOperations.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/FileLoading.h"
#include "lists/CommandList.h"
#include "lists/ShortcutList.h"
#include "services/LoadedSections.h"
#include "services/Profile.h"
#include "services/System.h"
#include "tabs/FilesFixture.h"

#include <QDir>
#include <sys/stat.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr char kExtraNode[] = "MAIN/Partial Customization Files/EXTRA";
constexpr char kSaveAll[] = "Save all current customization files";

struct FileOperations : FilesFixture
{
    // The path is queued before the button is pressed, since the press already asks for it. An
    // empty path stands for a file dialog that is left without a choice.
    void LoadPartial(const QString& path)
    {
        prompts.WillChooseFile(path);
        editor.Press("Load partial customization file");
    }

    // The answer is for the question about replacing a file that exists under the new name.
    void SaveExtraAs(const QString& name, std::optional<Answer> answer = {})
    {
        prompts.WillChooseFile(Path(name));
        editor.Choose("Save As...", kExtraNode, answer);
    }

    QString ShownFile() const { return editor.Control<QComboBox>("IDC_FILE_COMBO").currentText(); }
    QStringList Commands() const { return EditorDriver::Column(editor.Commands(), kCommandNameColumn); }

    /// Also while the list is out of sight.
    QStringList ListedShortcuts() const
    {
        // The search goes by object name and finds hidden widgets too. The cast to a reference
        // throws if the widget is of another type, so the test can't go on with a wrong list.
        const auto& list = dynamic_cast<CCuiListCtrl&>(*editor.Dialog().findChild<QWidget*>("IDC_SHORTCUT_LIST"));
        return EditorDriver::Column(list, kShortcutNameColumn);
    }

    static QString Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The order is that of the host's list, with the main file first; the tests compare it as it
    // stands.
    static QStringList LiveFiles()
    {
        QStringList names;
        for (int i = 0; i < GetLoadedSections().GetCount(); ++i)
            names << QFileInfo(GetLoadedSections().GetAt(i)->GetFilePath()).fileName();
        return names;
    }
};

TEST_F(FileOperations, ALoadedPartialFileIsShownAloneAndStaysAfterOk)
{
    Open();
    LoadPartial(Write("My Tools.cuix", "TOOLS"));
    EXPECT_EQ(ShownFile(), "TOOLS");
    EXPECT_THAT(editor.Children("TOOLS/Toolbars"), ElementsAre("Stored"));
    // "Door" is the command that Write puts into its toolbar. That "Line" and "Wall" are missing
    // shows that the other two files are filtered out.
    EXPECT_THAT(Commands(), ElementsAre("Door"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    editor.Press("OK");
    EXPECT_THAT(LiveFiles(), ElementsAre("main.cuix", "extra.cuix", "My Tools.cuix"));
}

TEST_F(FileOperations, LoadingRefusesUnreadableFilesAndThoseThatAreLoaded)
{
    Open();
    // The loaded copy no longer bears the group name that extra.cuix has on disk. The last case
    // below must be refused all the same.
    editor.File("EXTRA")->GetMenuGroup()->SetName("RENAMED");
    // The group "main" differs from the loaded "MAIN" only in letter case and still counts as
    // taken.
    const std::pair<QString, QString> refusals[] = {{WriteBroken("broken.cuix"), "Unable to open"},
                                                    {Write("twin.cuix", "main"), "The customization group name"},
                                                    {Path("extra.cuix"), "The customization group name"}};
    for (const auto& [path, message] : refusals) {
        SCOPED_TRACE(path.toStdString());
        LoadPartial(path);
        EXPECT_TRUE(prompts.TakeMessages().value(0).startsWith(message));
        EXPECT_EQ(editor.Dialog().GetSections().GetCount(), 2);
    }
    // This line comes from the first case. It could not be the last one still if the two later
    // refusals had written to the history.
    EXPECT_TRUE(editor.host.History().last().startsWith(Path("broken.cuix") + ":1: "));
    // The main file keeps the list of its partial files, so a refused load must not have touched
    // it.
    EXPECT_FALSE(editor.File()->IsModified());
}

TEST_F(FileOperations, APipeOrAKernelsFileIsRefusedWithItsReasonAndNeverWaitedFor)
{
    const QString pipe = Path("pipe.cuix");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A loader that opened it first and looked afterwards would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The pagemap reports itself as a regular file, as files under /proc commonly do, so asking
    // for the file type alone would let it through.
    const QStringList paths = {"/proc/self/pagemap", pipe};
    // With both paths listed in the main file, opening the dialog tries them without a prompt.
    // LoadPartial then sends the same paths through the button, where a message is expected as
    // well.
    for (const QString& path : paths)
        main.File()->AddPartialFile(path);
    Open();
    for (const QString& path : paths) {
        EXPECT_THAT(editor.host.History(),
                    Contains("Customization file not loaded: " + path + ": This is not a regular file."));
        LoadPartial(path);
        EXPECT_TRUE(prompts.TakeMessages().value(0).startsWith("Unable to open"));
        EXPECT_EQ(editor.host.History().last(), path + ": This is not a regular file.");
    }
    EXPECT_EQ(editor.Dialog().GetSections().GetCount(), 2);
    editor.Press("OK");
    EXPECT_THAT(LiveFiles(), ElementsAre("main.cuix", "extra.cuix"));
}

TEST_F(FileOperations, AnUnloadedFileLeavesTheListsAndThenTheHost)
{
    main.Shortcut("Line", "CTRL", "L");
    extra.Shortcut("Wall", "CTRL", "W");
    Open();
    // The selected command belongs to the file that is about to go, so the list has to drop its
    // own selection with it.
    editor.SelectCommand("Wall");
    editor.Choose("Unload", kExtraNode);
    EXPECT_FALSE(editor.Has(kExtraNode));
    EXPECT_THAT(Commands(), ElementsAre("Line"));
    EXPECT_THAT(ListedShortcuts(), ElementsAre("Line"));

    editor.Press("OK");
    EXPECT_THAT(LiveFiles(), ElementsAre("main.cuix"));
}

TEST_F(FileOperations, SaveAllKeepsWhatItCannotWriteAndCancelKeepsWhatItWrote)
{
    Open();
    AddToolbar(editor.File("EXTRA"), "Mine");
    Protect("extra.cuix");
    // The answer closes the message about the file that can't be written. Apply stays enabled
    // because the edit is still unsaved.
    prompts.WillAnswer(Answer::Ok);
    editor.Press(kSaveAll);
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    Unprotect("extra.cuix");
    editor.Press(kSaveAll);
    EXPECT_FALSE(editor.IsEnabled("Apply"));
    // The backup has the contents from before the save that succeeded, so "Mine" is not in it.
    EXPECT_THAT(SavedToolbars("extra.cuix.bak"), ElementsAre("Build"));
    editor.Press("Cancel");
    // Index 1 is the partial file. Cancel takes back no save, so the host must have what is now on
    // disk.
    EXPECT_THAT(ToolbarsOf(GetLoadedSections().GetAt(1)), ElementsAre("Build", "Mine"));
}

TEST_F(FileOperations, APartialFileMovesToANewNameOnlyWhenItIsWrittenThere)
{
    Open();
    AddToolbar(editor.File("EXTRA"), "Mine");
    Write("taken.cuix", "TAKEN");
    // "taken.txt" is turned into taken.cuix, which exists, so the question comes and No leaves
    // that file as it was.
    SaveExtraAs("taken.txt", Answer::No);
    // Yes is not enough here: main.cuix is loaded, and a loaded file is refused as a target even
    // after the user agrees to replace it.
    SaveExtraAs("main", Answer::Yes);
    EXPECT_EQ(prompts.LastMessage().caption, "Cannot Overwrite another Loaded customization File.");
    SaveExtraAs("nowhere/lost");
    EXPECT_EQ(prompts.LastMessage().text, "Customization file 'lost.cuix' can't be saved: its folder doesn't exist.");
    EXPECT_THAT(SavedToolbars("taken.cuix"), ElementsAre("Stored"));
    EXPECT_THAT(SavedToolbars("main.cuix"), ElementsAre("Draw"));
    // Three attempts have failed by now. None may have left a new path for the partial file in the
    // main file.
    EXPECT_FALSE(editor.File()->IsModified());

    SaveExtraAs("Moved");
    EXPECT_TRUE(editor.Properties().join(u'\n').contains(Path("Moved.cuix")));
    editor.Press("OK");
    EXPECT_THAT(LiveFiles(), ElementsAre("main.cuix", "Moved.cuix"));
    EXPECT_THAT(SavedToolbars("Moved.cuix"), ElementsAre("Build", "Mine"));
    // The file under the old name stays on disk without the edit, which went to the new name only.
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Build"));
}

TEST_F(FileOperations, ItsFileDialogsStartBesideTheFileElseWhereTheyLastChoseElseInTheSupportFolder)
{
    Open();
    const QString support = CNySystem::instance().GetProfileManager().GetSupportFolder();
    QDir().mkdir(Path("tools"));
    SaveExtraAs("tools/Extra");
    EXPECT_EQ(prompts.LastFileRequest().startPath, Path("extra.cuix"));
    // The first save moved the partial file to tools/Extra.cuix, so its dialog now starts there
    // and no longer at extra.cuix.
    SaveExtraAs("Again");
    EXPECT_EQ(prompts.LastFileRequest().startPath, Path("tools/Extra.cuix"));

    // The choices made for Save As don't count for loading, which still starts in the support
    // folder. Choosing tools/Mine.cuix is what makes tools the place for the next load.
    LoadPartial(Write("tools/Mine.cuix", "MINE"));
    EXPECT_EQ(prompts.LastFileRequest().startPath, support);
    LoadPartial({});
    EXPECT_EQ(prompts.LastFileRequest().startPath, Path("tools"));

    // What the last choice left behind is no place to start.
    QDir(Path("tools")).removeRecursively();
    LoadPartial({});
    EXPECT_EQ(prompts.LastFileRequest().startPath, support);
}

TEST_F(FileOperations, APartialFileSavedOverItselfReachesTheHostDespiteCancel)
{
    Open();
    AddToolbar(editor.File("EXTRA"), "Mine");
    // The target is the file's own path, so agreeing to replace it suffices, unlike with the path
    // of another loaded file.
    SaveExtraAs("extra.cuix", Answer::Yes);
    // Cancel drops the dialog's copies, but the file on disk has already changed, and the host
    // must not fall behind it.
    editor.Press("Cancel");
    EXPECT_THAT(ToolbarsOf(GetLoadedSections().GetAt(1)), ElementsAre("Build", "Mine"));
}

TEST_F(FileOperations, RestoringAPartialFileShowsItAloneUnlessTheBackupIsUnreadable)
{
    main.Shortcut("Line", "CTRL", "L");
    extra.Shortcut("Wall", "CTRL", "W");
    Open();
    AddToolbar(editor.File("EXTRA"), "Mine");
    // The first restore is confirmed and then fails on the unreadable backup, the second is
    // declined. The edit must survive both.
    WriteBroken("extra.cuix.bak");
    editor.Choose("Restore", kExtraNode, Answer::Yes);
    EXPECT_TRUE(prompts.LastMessage().text.startsWith("Unable to open"));
    Write("extra.cuix.bak", "EXTRA");
    editor.Choose("Restore", kExtraNode, Answer::No);
    EXPECT_THAT(ToolbarsOf(editor.File("EXTRA")), ElementsAre("Build", "Mine"));

    editor.Choose("Restore", kExtraNode, Answer::Yes);
    EXPECT_EQ(ShownFile(), "EXTRA");
    // The backup that Write made has "Door" as its command and no shortcut, so "Wall" leaves both
    // lists. "Line" stays among the shortcuts although the main file isn't shown: that list
    // doesn't follow the choice of file.
    EXPECT_THAT(Commands(), ElementsAre("Door"));
    EXPECT_THAT(ListedShortcuts(), ElementsAre("Line"));
    editor.Press("OK");
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Stored"));
}

TEST_F(FileOperations, ResetTakesOnlyTheChosenFileBackToItsInstalledCopy)
{
    editor.OpenInstalledFiles();
    AddToolbar(editor.File(), "Mine");
    AddToolbar(editor.File("ARCH"), "Mine");
    editor.Choose("Reset", "MAIN/Partial Customization Files/ARCH", Answer::Yes);
    // The question ends with the path, so the user can tell which of the files is about to be
    // replaced.
    EXPECT_TRUE(prompts.LastMessage().text.endsWith(editor.File("ARCH")->GetFilePath()));
    EXPECT_THAT(ToolbarsOf(editor.File("ARCH")), Not(Contains("Mine")));
    EXPECT_THAT(ToolbarsOf(editor.File()), Contains("Mine"));

    // OK writes "Mine" into the main file, and the new run loads it from there. The reset then has
    // to undo a saved change, not just a pending one.
    editor.Press("OK");
    editor.Run("CUI");
    editor.Choose("Reset", "MAIN", Answer::Yes);
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), Not(Contains("Mine")));
    // Replacing the main file must not unload its partial file.
    EXPECT_THAT(editor.Children("MAIN/Partial Customization Files"), ElementsAre("ARCH"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));
    // Only the contents come from the installed copy. The file keeps its own path, or the next
    // save would go elsewhere.
    EXPECT_EQ(editor.File()->GetFilePath(), editor.host.System().GetProfileManager().GetMainFilePath());
}

TEST_F(FileOperations, ReplacingAPartialFileLeavesTheMainFileAsWritten)
{
    editor.OpenInstalledFiles();
    const QString mainPath = editor.File()->GetFilePath();
    const QString written = Contents(mainPath);
    for (const char* replace : {"Reset", "Restore"}) {
        SCOPED_TRACE(replace);
        AddToolbar(editor.File("ARCH"), "Mine");
        editor.Choose(replace, "MAIN/Partial Customization Files/ARCH", Answer::Yes);
        EXPECT_THAT(ToolbarsOf(editor.File("ARCH")), Not(Contains("Mine")));
        EXPECT_FALSE(editor.File()->IsModified());
        editor.Press("OK");
        // The whole text is compared, so a main file that was written again with the same meaning
        // but another layout would fail too.
        EXPECT_EQ(Contents(mainPath), written);
        EXPECT_THAT(LiveFiles(), ElementsAre("main.cuix", "architecture.cuix"));
        editor.Run("CUI");
    }
}

TEST_F(FileOperations, AStoredCopyThatHasVanishedCostsNoEdit)
{
    // The menu grays both commands then, unless the copy goes while the menu or the question is open.
    CCustSectionList sections;
    CNyCustSection* file = sections.Append(LoadForEditing(Write("lone.cuix", "LONE")));
    FileBuilder(*file).Toolbar("Mine");
    CFileSaver saver(sections);
    QWidget page;
    CFileOperations operations(page, sections, saver);

    // Pointers to the two methods put both through the same steps. Yes is queued, so each gets
    // past its question and only then finds no copy to take.
    for (const auto replace : {&CFileOperations::ResetFileToInstalled, &CFileOperations::RestoreFileFromBackup}) {
        prompts.WillAnswer(Answer::Yes);
        (operations.*replace)(file);
        EXPECT_EQ(prompts.LastMessage().text, "The file is not existed!");
        // The edit would be lost if a command let go of the file before it had a replacement in
        // hand.
        EXPECT_THAT(ToolbarsOf(sections.GetMainSection()), ElementsAre("Stored", "Mine"));
    }
}

TEST_F(FileOperations, OnlyThePanelThatShowedTheMainFileFollowsItsRestore)
{
    Write("main.cuix.bak", "MAIN");
    // The number is the side that shows the main file: CUIEXPORT puts it on the left (0),
    // CUIIMPORT on the right (1). The new file is on side 1 - mainSide.
    for (const int mainSide : {0, 1}) {
        SCOPED_TRACE(mainSide);
        editor.Open(main.File(), {}, mainSide == 0 ? "CUIEXPORT" : "CUIIMPORT");
        AddToolbar(GetNode(editor.Tree(1 - mainSide).GetRootItem())->section, "Mine");
        editor.ShowTab("Elements Customization");
        editor.Choose("Restore", "MAIN", Answer::Yes);

        editor.ShowTab("Transfer");
        // "Stored" comes from the backup and has replaced "Draw". The other panel still has its
        // unsaved toolbar, so it was not loaded again.
        EXPECT_THAT(editor.Children({"MAIN/Toolbars", mainSide}), ElementsAre("Stored"));
        EXPECT_THAT(editor.Children({"New File/Toolbars", 1 - mainSide}), ElementsAre("Mine"));
        editor.Press("Cancel");
    }
}

} // namespace
