/*
 * Checks the Transfer tab, where two panels show a file each and can open, create and save files
 * on their own. A panel is named by its side, and the helpers queue the prompts' answers before
 * they press its button. The tests cover what is asked before changes are dropped, which paths are
 * refused because they are in use, and the list of recent files kept in the settings. Others look
 * at a file that is held twice, as a panel's file and as a working copy of the dialog or a section
 * of the host. Each test starts with the main file on the left and an unsaved new file on the
 * right.
 */
#include "controls/tree/CuiTreeCtrl.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "rules/Clipboard.h"
#include "services/LoadedSections.h"
#include "services/Module.h"
#include "services/Profile.h"
#include "services/System.h"
#include "support/tree/TreeChecks.h"
#include "tabs/FilesFixture.h"
#include "tabs/RecentFiles.h"
#include "tree/NodeTypes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr char kMainEntry[] = "Main Customization File(main.cuix)";
constexpr char kSaveQuestion[] = "This file has changed. Do you want to save your changes?";

struct Transfer : FilesFixture
{
    void SetUp() override { Open("CUIEXPORT"); }

    QComboBox& Combo(int side) const
    {
        return editor.Control<QComboBox>(side == kLeft ? "IDC_TRANSFER_COMBO_LEFT" : "IDC_TRANSFER_COMBO_RIGHT");
    }

    // Taken from the root's node, so this is the file that the tree really shows, whatever the
    // combo box says.
    CNyCustSection* File(int side) const { return GetNode(editor.Tree(side).GetRootItem())->section; }
    QString Root(int side) const { return editor.Tree(side).GetRootItem()->text(0); }

    void New(int side) { editor.Press("Create a new customization file", side); }
    void Save(int side) { editor.Press("Save the current customization file", side); }

    // Saving asks for a name only while the file has no path, so this is meant for new files.
    void SaveAs(int side, const QString& name)
    {
        prompts.WillChooseFile(Path(name));
        Save(side);
    }

    /// Drops the new file, if the panel has one.
    void OpenIn(int side, const QString& path)
    {
        // An empty path marks a new file. The question whether to save it comes before the file
        // dialog, so its answer has to be ready first.
        if (File(side)->GetFilePath().isEmpty())
            prompts.WillAnswer(Answer::No);
        prompts.WillChooseFile(path);
        editor.Press("Open customization file", side);
    }

    void Reopen(const QString& command = "CUIEXPORT")
    {
        editor.Press("Cancel");
        editor.Run(command);
    }
};

TEST_F(Transfer, TheCommandDecidesWhichSideHasTheMainFile)
{
    const QString mainCaption = QString("Customizations in ") + kMainEntry;
    EXPECT_THAT(editor.Panes(), ElementsAre(mainCaption, "Customizations in New File"));
    EXPECT_EQ(File(kLeft), editor.File());
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), ElementsAre("Draw"));

    Reopen("CUIIMPORT");
    EXPECT_THAT(editor.Panes(), ElementsAre("Customizations in New File", mainCaption));
    EXPECT_EQ(File(kRight), editor.File());
}

TEST_F(Transfer, ANewFileHasTheLegacyDefaultsAndTakesTheNameItIsSavedUnder)
{
    QDir().mkdir(Path("My.Files"));
    // Only the last suffix gives way to ".cuix", trailing dots go, and a suffix that fits in any
    // letter case stays as typed. The dot in the folder's name "My.Files" is not taken for the
    // start of a suffix. The group is the bare name in capitals: "Report.v2.txt" becomes
    // Report.v2.cuix with the group "REPORT.V2".
    const struct
    {
        const char* typed;
        const char* written;
        const char* group;
    } names[] = {{"My.Files/Plain", "My.Files/Plain.cuix", "PLAIN"},
                 {"Report.v2.txt", "Report.v2.cuix", "REPORT.V2"},
                 {"Dots..", "Dots.cuix", "DOTS"},
                 {"Loud.CUIX", "Loud.CUIX", "LOUD"}};
    for (const auto& [typed, written, group] : names) {
        SCOPED_TRACE(typed);
        SaveAs(kRight, typed);
        EXPECT_EQ(editor.Saved(written)->GetMenuGroupName(), group);
        EXPECT_EQ(Root(kRight), group);
        EXPECT_EQ(Combo(kRight).currentText(), QFileInfo(written).fileName());
        // Each round needs a new file, since one that has a path would be saved there without
        // asking for a name.
        New(kRight);
    }

    const auto saved = editor.Saved("Dots.cuix");
    const CNyMenuGroup& group = *saved->GetMenuGroup();
    EXPECT_THAT(NamesOf(*group.GetMacroGroups()), ElementsAre("NEWGROUP"));
    EXPECT_THAT(Each(*group.GetTabletMenus(), &CNyTabletMenu::GetItemCount), ElementsAre(9, 9, 9, 9));
    // The aliases count from one, so the menu at index 3 is number 4.
    EXPECT_THAT(group.GetTabletMenus()->GetAt(3)->GetAliases(), ElementsAre("Alternate Tablet Menu 4"));
    EXPECT_THAT(IdsOf(*group.GetDigitizerButtons()), ElementsAre("DG_0001", "DG_0002", "DG_0003", "DG_0004"));
    EXPECT_THAT(group.GetDigitizerButtons()->GetAt(0)->GetAliases(), ElementsAre("Alternate BUTTONS1"));
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(Transfer, ItsFileDialogsStartBesideThePanelsFileElseWhereTheyLastChose)
{
    QDir().mkdir(Path("out"));
    SaveAs(kRight, "out/First");
    // The new file has no folder and nothing has been chosen yet, which leaves the support folder.
    EXPECT_EQ(prompts.LastFileRequest().startPath, CNySystem::instance().GetProfileManager().GetSupportFolder());
    New(kRight);
    SaveAs(kRight, "Second");
    // Also a new file, but now there is a last choice to start from.
    EXPECT_EQ(prompts.LastFileRequest().startPath, Path("out"));

    OpenIn(kLeft, Path("out/First.cuix"));
    EXPECT_EQ(prompts.LastFileRequest().startPath, QFileInfo(main.File()->GetFilePath()).absolutePath());
    OpenIn(kLeft, Path("Second.cuix"));
    EXPECT_EQ(prompts.LastFileRequest().startPath, Path("out"));
}

TEST_F(Transfer, SavingUnderANameAsksBeforeReplacingAndSparesFilesInUse)
{
    // The file is opened and then left again, so no panel shows it any more. It remains among the
    // recent files, and that is enough to make it a file in use.
    OpenIn(kLeft, Write("recent.cuix", "RECENT"));
    user::Pick(Combo(kLeft), kMainEntry);
    // The main file, a loaded partial file and a recent one. Yes agrees to replace each, and the
    // refusal must come nonetheless.
    for (const char* name : {"main", "extra.cuix", "recent.cuix"}) {
        SCOPED_TRACE(name);
        prompts.WillAnswer(Answer::Yes);
        SaveAs(kRight, name);
        EXPECT_EQ(prompts.LastMessage().caption, "Cannot Overwrite another Loaded customization File.");
        EXPECT_EQ(Root(kRight), "New File");
    }

    Write("old.cuix", "OLD");
    prompts.WillAnswer(Answer::No);
    SaveAs(kRight, "old.txt");
    EXPECT_THAT(SavedToolbars("old.cuix"), ElementsAre("Stored"));
    prompts.WillAnswer(Answer::Yes);
    SaveAs(kRight, "old.txt");
    // The new file has no toolbar, so an empty list proves that the old contents were replaced.
    EXPECT_THAT(SavedToolbars("old.cuix"), IsEmpty());
}

TEST_F(Transfer, APanelLeavesItsChangesOnlyWhenTheyAreSavedOrDeclined)
{
    const CNyRef<CNyCustSection> fresh = File(kRight);
    AddToolbar(fresh, "Mine");
    prompts.WillAnswer(Answer::Cancel);
    New(kRight);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre(kSaveQuestion));

    // Yes asks for a save, but then no name is chosen. The changes are neither saved nor declined,
    // so the panel must stay.
    prompts.WillAnswer(Answer::Yes);
    prompts.WillChooseFile({});
    New(kRight);

    prompts.WillAnswer(Answer::Yes);
    prompts.WillChooseFile(Path("nowhere/first"));
    prompts.WillAnswer(Answer::Ok);
    New(kRight);
    EXPECT_THAT(prompts.TakeMessages(),
                Contains("Customization file 'first.cuix' can't be saved: its folder doesn't exist."));
    // Three ways of not saving have been tried by now: cancelling, choosing no name and a folder
    // that doesn't exist. The panel must still hold the same object, not merely an equal one.
    ASSERT_EQ(File(kRight), fresh.Get());

    // The file is saved, and then no other one is chosen.
    prompts.WillAnswer(Answer::Yes);
    prompts.WillChooseFile(Path("second"));
    prompts.WillChooseFile({});
    editor.Press("Open customization file", kRight);
    // The label has changed to "SECOND", so the save took effect although nothing was opened after
    // it.
    EXPECT_THAT(editor.Children(OnRight("SECOND/Toolbars")), ElementsAre("Mine"));

    AddToolbar(fresh, "More");
    // This time the file has a path but can't be written. The second answer closes the message
    // about that.
    Protect("second.cuix");
    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Ok);
    New(kRight);
    ASSERT_EQ(File(kRight), fresh.Get());

    PutElementOnClipboard(kClipToolbar, fresh->GetMenuGroup()->GetToolbars()->GetAt(0), true);
    prompts.WillAnswer(Answer::No);
    New(kRight);
    EXPECT_THAT(editor.Children(OnRight("New File/Toolbars")), IsEmpty());
    EXPECT_THAT(SavedToolbars("second.cuix"), ElementsAre("Mine"));
    // The toolbar on the clipboard belonged to the file that was dropped, so it must not stay
    // there to be pasted.
    EXPECT_EQ(GetClipboardKind(), kClipNone);
}

TEST_F(Transfer, ANameThatIsBeingTypedCountsAsAChange)
{
    OpenIn(kRight, Write("other.cuix", "OTHER"));
    editor.Select(OnRight("OTHER/Toolbars/Stored"));
    // The new label is typed but never confirmed. New has to take it over before it decides
    // whether there is anything to save.
    user::Key(Qt::Key_F2);
    user::TypeOver("Typed");
    prompts.WillAnswer(Answer::Yes);
    New(kRight);
    EXPECT_THAT(SavedToolbars("other.cuix"), ElementsAre("Typed"));
}

TEST_F(Transfer, ARenameUnderWayEndsWithItsFile)
{
    prompts.WillAnswer(Answer::No);
    editor.Choose("New Toolbar", OnRight("New File/Toolbars"));
    // The command leaves the new toolbar's label open for editing, which the rest of the test
    // depends on.
    ASSERT_TRUE(editor.Tree(kRight).IsEditingLabel());
    // Not through the window, where the click would end the edit first.
    user::FindButton(editor.Dialog(), "Create a new customization file", kRight)->click();
    // The edit belongs to an item of the file that is gone, so it has to end before it could be
    // applied.
    EXPECT_FALSE(editor.Tree(kRight).IsEditingLabel());
}

TEST_F(Transfer, AFileThatCannotBeShownLeavesThePanelAsItWas)
{
    OpenIn(kRight, Write("gone.cuix", "GONE"));
    OpenIn(kRight, Write("other.cuix", "OTHER"));
    // Opening the file put it among the recent ones, so it can still be picked there after it is
    // deleted.
    QFile::remove(Path("gone.cuix"));
    AddToolbar(File(kRight), "Mine");
    // A refusal must leave three things alone: the shown file, its unsaved edit, and the entry
    // selected in the combo box, which has to go back after a failed pick.
    const auto expectRefusal = [&](const QString& message) {
        EXPECT_TRUE(prompts.LastMessage().text.startsWith(message)) << prompts.LastMessage().text.toStdString();
        EXPECT_THAT(ToolbarsOf(File(kRight)), ElementsAre("Stored", "Mine"));
        EXPECT_EQ(Combo(kRight).currentText(), "other.cuix");
    };

    // No declines the save, but the edit may be dropped only when another file really takes its
    // place.
    prompts.WillAnswer(Answer::No);
    OpenIn(kRight, WriteBroken("broken.cuix"));
    // The question is still the last message, so the broken file itself is reported in the host's
    // history and not by another prompt.
    expectRefusal(kSaveQuestion);
    EXPECT_TRUE(editor.host.History().last().startsWith(Path("broken.cuix") + ":1: "));

    prompts.WillAnswer(Answer::No);
    user::Pick(Combo(kRight), "gone.cuix");
    expectRefusal("Unable to open customization file");

    prompts.WillAnswer(Answer::No);
    user::Pick(Combo(kRight), kMainEntry);
    expectRefusal("The file '" + Path("main.cuix") + "' has been opened on the other panel.");

    // The path is spelled differently but leads to the file on the right. The message repeats the
    // path as it was given.
    OpenIn(kLeft, Path("./other.cuix"));
    expectRefusal("The file '" + Path("./other.cuix") + "' has been opened on the other panel.");
    EXPECT_EQ(File(kLeft), editor.File());
}

TEST_F(Transfer, OpeningTheShownFileAgainLoadsItAnew)
{
    OpenIn(kRight, Write("other.cuix", "OTHER"));
    // The file is rewritten with another toolbar before the panel opens it, so only a new load
    // from disk can show "Newer".
    OpenIn(kRight, Write("other.cuix", "OTHER", "Newer"));
    EXPECT_THAT(editor.Children(OnRight("OTHER/Toolbars")), ElementsAre("Newer"));
    // Opening a file twice must not list it twice.
    EXPECT_THAT(user::EntriesOf(Combo(kRight)), ElementsAre(kMainEntry, "other.cuix"));
}

// Adds to the main file a flyout ">Gone" whose toolbar doesn't exist. It is there at first and is
// removed when a tree is brought in step with the model.
struct TransferWithADanglingFlyout : Transfer
{
    void SetUp() override
    {
        main.Toolbar("Tools", {"Line", ">Gone"});
        main.Workspace("First");
        main.Workspace("Second");
        // Comes last because it opens the dialog, and the main file must be complete by then.
        Transfer::SetUp();
    }

    void ExpectFreshTrees() const
    {
        for (const int side : {kLeft, kRight})
            EXPECT_TRUE(MatchesFreshTree(editor.Tree(side), editor.Dialog().GetSections(), kPanelFileNode)) << side;
    }
};

TEST_F(TransferWithADanglingFlyout, WhatTheOneTreeRemovesAsItComesInStepGoesFromTheOtherToo)
{
    FileBuilder other("OTHER");
    // A flyout onto the main file's toolbar, so the right tree shows the same elements below it as
    // the left one does.
    other.Toolbar("Stored", {">MAIN.Tools"});
    OpenIn(kRight, editor.host.Save(*other.File(), "other.cuix"));
    ASSERT_THAT(editor.Children(OnRight("OTHER/Toolbars/Stored/MAIN.Tools")), ElementsAre("Line", "Gone"));

    // Showing the main file again removes the flyout that finds no toolbar.
    user::Pick(Combo(kLeft), kMainEntry);
    EXPECT_THAT(editor.Children("MAIN/Toolbars/Tools"), ElementsAre("Line"));
    EXPECT_THAT(editor.Children(OnRight("OTHER/Toolbars/Stored/MAIN.Tools")), ElementsAre("Line"));
}

TEST_F(TransferWithADanglingFlyout, WhatAnEditOfTheOneTreeRemovesAsItComesInStepGoesFromTheOtherToo)
{
    // Both gestures change only workspaces in the left tree. The flyout goes as a side effect, so
    // neither tree is told of it by the edit itself.
    const struct
    {
        const char* gesture;
        std::function<void(EditorDriver&)> make;
    } kCases[] = {
        {"a workspace dragged onto another",
         [](EditorDriver& editor) { editor.Drag("MAIN/Workspaces/Second", On("MAIN/Workspaces/[0]"), Half::Upper); }},
        {"a workspace pasted",
         [](EditorDriver& editor) {
             editor.Choose("Copy", On("MAIN/Workspaces/Second"));
             editor.Choose("Paste", On("MAIN/Workspaces"));
         }},
    };
    FileBuilder other("OTHER");
    other.Toolbar("Stored", {">MAIN.Tools"});
    const QString otherPath = editor.host.Save(*other.File(), "other.cuix");
    for (const auto& [gesture, make] : kCases) {
        SCOPED_TRACE(gesture);
        // Cancelling discards what the round before removed, so the flyout is back. The assertion
        // below makes sure of it.
        Reopen();
        OpenIn(kRight, otherPath);
        ASSERT_THAT(editor.Children(OnRight("OTHER/Toolbars/Stored/MAIN.Tools")), ElementsAre("Line", "Gone"));
        make(editor);
        EXPECT_THAT(editor.Children("MAIN/Toolbars/Tools"), ElementsAre("Line"));
        EXPECT_THAT(editor.Children(OnRight("OTHER/Toolbars/Stored/MAIN.Tools")), ElementsAre("Line"));
        // Comparing with trees built anew also finds rows that are stale elsewhere than below the
        // two toolbars.
        ExpectFreshTrees();
    }
}

TEST_F(Transfer, RecentFilesSurviveARestart)
{
    // Makes a path of more than 300 characters: 150 + 1 + 150 for the folder alone. The file's
    // name has a comma, which an INI file would otherwise read as a separator.
    const QString folder = QString(150, u'A') + u'/' + QString(150, u'b');
    QDir(Path({})).mkpath(folder);
    OpenIn(kLeft, Write(folder + "/Deep, down.cuix", "DEEP"));
    SaveAs(kRight, "Saved");
    EXPECT_THAT(user::EntriesOf(Combo(kRight)), ElementsAre(kMainEntry, "Saved.cuix"));

    editor.Press("Cancel");
    // The module is shut down, the host restarted and the module started again, in that order, so
    // the list can only come from the stored settings.
    qvrxEntryPoint(kEntryUninitialize, nullptr);
    editor.host.Restart();
    qvrxEntryPoint(kEntryInitialize, nullptr);
    Open("CUIEXPORT");
    // The oldest file comes first. "New File" is at the end because the right panel shows one, and
    // was missing above while the panel showed Saved.cuix.
    EXPECT_THAT(user::EntriesOf(Combo(kRight)), ElementsAre(kMainEntry, "Deep, down.cuix", "Saved.cuix", "New File"));
    user::Pick(Combo(kLeft), "Deep, down.cuix");
    EXPECT_EQ(Root(kLeft), "DEEP");
}

TEST_F(Transfer, RecentFilesEndAtAGapAndNeverCopyTheMainFile)
{
    CNySettingsStore& settings = editor.host.System().GetSettingsStore();
    const QString key = GetProfileKey("Dialogs\\CustomizeDialog\\MRUFiles");
    settings.SetValue(key, "MRUFile1", Path("main.cuix"));
    // There is no MRUFile2, so reading stops after the first entry and this one is not listed.
    settings.SetValue(key, "MRUFile3", Path("third.cuix"));
    Reopen();
    EXPECT_THAT(user::EntriesOf(Combo(kLeft)), ElementsAre(kMainEntry, "main.cuix"));

    OpenIn(kLeft, Write("second.cuix", "SECOND"));
    // The next file goes to the first free number, which is the gap.
    EXPECT_EQ(settings.GetValue(key, "MRUFile2"), Path("second.cuix"));
    user::Pick(Combo(kLeft), "main.cuix");
    // The recent entry leads to the main file the dialog already has. A second copy could be
    // edited apart from the first.
    EXPECT_EQ(File(kLeft), editor.File());
    EXPECT_EQ(Combo(kLeft).currentText(), kMainEntry);
}

TEST_F(Transfer, RecentFilesListEachFileOnceHoweverItWasStored)
{
    CNySettingsStore& settings = editor.host.System().GetSettingsStore();
    const QString key = GetProfileKey("Dialogs\\CustomizeDialog\\MRUFiles");
    settings.SetValue(key, "MRUFile1", Path("a.cuix"));
    // Differs from the first entry in the letter case of its key and its path and in its slashes,
    // and still counts as the same file. The three stored values give two entries.
    settings.SetValue(key, "mrufile2", QString(Path("A.cuix")).replace(u'/', u'\\'));
    settings.SetValue(key, "MRUFile3", Path("b.cuix"));
    Reopen();
    EXPECT_THAT(user::EntriesOf(Combo(kLeft)), ElementsAre(kMainEntry, "a.cuix", "b.cuix"));

    OpenIn(kLeft, Write("B.cuix", "BEE"));
    SaveAs(kRight, "a.cuix");
    // Neither B.cuix nor a.cuix is new to the list, so no fourth value may be stored.
    EXPECT_EQ(settings.GetValue(key, "MRUFile4"), std::nullopt);
    EXPECT_THAT(user::EntriesOf(Combo(kLeft)), ElementsAre(kMainEntry, "a.cuix", "b.cuix"));
    EXPECT_THAT(user::EntriesOf(Combo(kRight)), ElementsAre(kMainEntry, "a.cuix", "b.cuix"));
    EXPECT_EQ(Combo(kRight).currentText(), "a.cuix");
}

TEST(RecentFileKeys, NameOneFileHoweverItsPathIsSpelled)
{
    // Covers backslashes, doubled and trailing slashes, "." and "..", and letter case beyond
    // ASCII. In ".menus" the dot is part of the name and must stay.
    const struct
    {
        const char* spelled;
        const char* plain;
    } cases[] = {
        {"C:\\Work\\Menus\\Custom.CUIX", "c:/work/menus/custom.cuix"},
        {"/work//menus/./custom.cuix", "/work/menus/custom.cuix"},
        {"/work/other/../menus/custom.cuix", "/work/menus/custom.cuix"},
        {"/work/menus/", "/work/menus"},
        {"C:\\Work\\", "c:/work"},
        {"/work/.menus/custom.cuix", "/work/.menus/custom.cuix"},
        {"/Wörk/MÉNUS/Ärger.cuix", "/wörk/ménus/ärger.cuix"},
        {"\\\\Server\\Ä\\.\\x.cuix", "//server/ä/x.cuix"},
    };
    for (const auto& [spelled, plain] : cases) {
        EXPECT_EQ(RecentFileKey(QString::fromUtf8(spelled)), RecentFileKey(QString::fromUtf8(plain))) << spelled;
        // The plain spellings are their own keys. Together with the last check, this rules out a
        // key that is equal for different files.
        EXPECT_EQ(RecentFileKey(QString::fromUtf8(plain)), QDir::cleanPath(QString::fromUtf8(plain))) << plain;
    }
    EXPECT_NE(RecentFileKey("/work/menus/a.cuix"), RecentFileKey("/work/menus/b.cuix"));
}

TEST_F(Transfer, TwentyThousandRecentFilesAreListedAtOnce)
{
    constexpr int kRecent = 20000;
    const QString key = GetProfileKey("Dialogs/CustomizeDialog/MRUFiles");
    // The dialog must be closed before its settings are changed behind its back.
    editor.Press("Cancel");
    {
        // QSettings writes its values at the latest when it is destroyed, so the block has to end
        // before the host restarts and reads them.
        QSettings settings(Path("profile/settings.ini"), QSettings::IniFormat);
        settings.beginGroup(WithForwardSlashes(key));
        for (int i = 1; i <= kRecent; ++i)
            settings.setValue("MRUFile" + QString::number(i), Path(QString("recent%1.cuix").arg(i)));
    }
    qvrxEntryPoint(kEntryUninitialize, nullptr);
    editor.host.Restart();
    qvrxEntryPoint(kEntryInitialize, nullptr);

    QElapsedTimer watch;
    watch.start();
    Open("CUIEXPORT");
    OpenIn(kRight, Write("recent7.cuix", "SEVEN"));
    // A look-up in the settings for each entry, or a comparison of each with the others, would take minutes.
    EXPECT_LT(watch.elapsed(), 30'000);
    EXPECT_EQ(Combo(kLeft).count(), kRecent + 1);
    // The main file has index 0, so the recent file number 7 has index 7. It was found in the list
    // and not added, which is why there is no number 20001 either.
    EXPECT_EQ(Combo(kRight).currentIndex(), 7);
    EXPECT_EQ(editor.host.System().GetSettingsStore().GetValue(key, "MRUFile20001"), std::nullopt);
}

TEST_F(Transfer, SavingTheMainFileBacksItUpOnceAndReachesTheHost)
{
    Save(kLeft);
    // A save without changes writes nothing, and so makes no backup.
    EXPECT_FALSE(QFile::exists(Path("main.cuix.bak"))) << "nothing had changed";
    for (const char* name : {"First", "Second"}) {
        AddToolbar(editor.File(), name);
        Save(kLeft);
        EXPECT_FALSE(editor.IsEnabled("Apply"));
    }
    // The second save leaves the backup alone. It still has the file from before the first one,
    // without "First".
    EXPECT_THAT(SavedToolbars("main.cuix.bak"), ElementsAre("Draw"));

    editor.Press("Cancel");
    EXPECT_THAT(ToolbarsOf(GetLoadedSections().GetAt(0)), ElementsAre("Draw", "First", "Second"));
}

TEST_F(Transfer, OkSavesThePanelsFilesAndStaysOpenWhileOneCannotBeWritten)
{
    OpenIn(kLeft, Write("left.cuix", "LEFT"));
    OpenIn(kRight, Write("right.cuix", "RIGHT"));
    AddToolbar(File(kLeft), "Mine");
    AddToolbar(File(kRight), "Mine");
    // Changes in the panels' own files don't count for Apply, which stays disabled.
    EXPECT_FALSE(editor.IsEnabled("Apply"));
    // Closing the window asks about the changes, and No keeps it open, so the edits are still
    // there for OK.
    prompts.WillAnswer(Answer::No);
    editor.CloseWindow();

    Protect("left.cuix");
    prompts.WillAnswer(Answer::Ok);
    editor.Press("OK");
    EXPECT_THAT(prompts.TakeMessages(), Contains("Customization file 'left.cuix' is write protected."));
    ASSERT_TRUE(editor.IsOpen());
    // The right file could have been written, but the left one could not, so neither was.
    EXPECT_THAT(SavedToolbars("right.cuix"), SizeIs(1)) << "one save writes all of its files or none";

    Unprotect("left.cuix");
    editor.Press("OK");
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_THAT(SavedToolbars("left.cuix"), SizeIs(2));
}

TEST_F(Transfer, AFileThatIsEditedInAPanelAndAsAWorkingCopyIsNotOverwrittenUnasked)
{
    // The partial file is now held twice, by the panel and as the dialog's working copy, and each
    // gets a toolbar that the other lacks.
    OpenIn(kRight, Path("extra.cuix"));
    AddToolbar(File(kRight), "Panel");
    AddToolbar(editor.File("EXTRA"), "Copy");
    // OK would have to write both versions to one path, so it asks. No leaves the file untouched
    // and the dialog open.
    prompts.WillAnswer(Answer::No);
    editor.Press("OK");
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Build"));

    // Nobody has written the file since the panel opened it, so this save goes through without a
    // question.
    Save(kRight);
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Build", "Panel"));
    // The working copy is now behind the disk. Yes lets it replace the panel's version, and
    // "Panel" is lost.
    prompts.WillAnswer(Answer::Yes);
    editor.Press("Apply");
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Build", "Copy"));

    // The same the other way round: now the panel is behind, and No leaves the working copy's
    // version on disk.
    AddToolbar(File(kRight), "More");
    prompts.WillAnswer(Answer::No);
    Save(kRight);
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Build", "Copy"));
}

TEST_F(Transfer, EditsOfALoadedPartialFileOutliveItsUntouchedWorkingCopy)
{
    for (const QString ending : {"OK", "Cancel"}) {
        SCOPED_TRACE(ending.toStdString());
        OpenIn(kRight, Path("extra.cuix"));
        AddToolbar(File(kRight), ending);
        // With OK, a change in the main file makes the dialog save its own files too, and the
        // untouched copy of the partial file must not win over the panel's. With Cancel, the panel
        // has saved before.
        if (ending == "OK")
            AddToolbar(editor.File(), "Main");
        else
            Save(kRight);
        editor.Press(ending);
        EXPECT_THAT(ToolbarsOf(GetLoadedSections().GetAt(1)), Contains(ending));
        editor.Run("CUIEXPORT");
    }
}

TEST_F(Transfer, EditsOfALoadedPartialFileOutliveARestoreOfTheMainFile)
{
    // The backup equals the file, so the restore replaces the main file's object without changing
    // its contents.
    QFile::copy(Path("main.cuix"), Path("main.cuix.bak"));
    OpenIn(kRight, Path("extra.cuix"));
    AddToolbar(File(kRight), "Mine");
    editor.ShowTab("Elements Customization");
    editor.Choose("Restore", "MAIN", Answer::Yes);
    // The partial file is still loaded after the restore, and its untouched copy must not be
    // written over the panel's edit.
    ASSERT_TRUE(editor.File("EXTRA"));
    editor.Press("OK");
    EXPECT_THAT(SavedToolbars("extra.cuix"), ElementsAre("Build", "Mine"));
}

TEST_F(Transfer, APartialFileTakesThePathOfAPanelsFileOnlyOnceThePanelHasLeftIt)
{
    // Save As is on the other tab, so it goes there and returns for the next step. Yes is queued
    // for the question about replacing.
    const auto saveExtraAsOther = [this] {
        editor.ShowTab("Elements Customization");
        prompts.WillChooseFile(Path("other.cuix"));
        editor.Choose("Save As...", "MAIN/Partial Customization Files/EXTRA", Answer::Yes);
        editor.ShowTab("Transfer");
    };
    OpenIn(kRight, Write("other.cuix", "OTHER"));
    saveExtraAsOther();
    EXPECT_EQ(prompts.LastMessage().caption, "Cannot Overwrite another Loaded customization File.");
    EXPECT_THAT(SavedToolbars("other.cuix"), ElementsAre("Stored"));

    // Once the panel has left the file, its place among the recent ones doesn't bar the partial
    // file from it, though it would bar a panel's new file.
    New(kRight);
    saveExtraAsOther();
    EXPECT_THAT(SavedToolbars("other.cuix"), ElementsAre("Build"));
}

TEST_F(Transfer, TheRightPanelTakesTheRoomThatTheWindowGainsAndTheBarSharesIt)
{
    const QSize left = editor.Tree(kLeft).size();
    const QSize right = editor.Tree(kRight).size();
    editor.Dialog().resize(editor.Dialog().size() + QSize(200, 50));
    user::Settle();
    // The left tree grows in height only, and the right one gets all 200 pixels of width.
    EXPECT_EQ(editor.Tree(kLeft).size(), left + QSize(0, 50));
    EXPECT_EQ(editor.Tree(kRight).size(), right + QSize(200, 50));

    QWidget* page = editor.Tree(kLeft).parentWidget()->parentWidget()->parentWidget();
    const QPoint bar(507, 200);
    user::Drag({page, bar}, {page, bar + QPoint(120, 0)});
    EXPECT_EQ(editor.Tree(kLeft).width(), left.width() + 120);
    // The right tree gained 200 pixels from the window and gives 120 to the left one, which leaves
    // 80.
    EXPECT_EQ(editor.Tree(kRight).width(), right.width() + 80);
}

TEST_F(Transfer, APanelsFileThatSomethingElseChangedIsReplacedOnlyWhenTheUserSaysSo)
{
    OpenIn(kRight, Write("right.cuix", "RIGHT"));
    // Empties the record of messages, so that the comparison below sees only those of this save.
    prompts.TakeMessages();
    AddToolbar(File(kRight), "Mine");
    // Writes to the same path without the panel's knowledge, as another program could.
    Write("right.cuix", "RIGHT", "Theirs");

    prompts.WillAnswer(Answer::No);
    Save(kRight);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("'right.cuix' has been changed on disk since it was opened here. "
                                                    "Do you want to replace those changes with these?"));
    EXPECT_THAT(SavedToolbars("right.cuix"), ElementsAre("Theirs"));

    // OK asks the same question as the panel's button. No keeps the dialog open, and the edit with
    // it.
    prompts.WillAnswer(Answer::No);
    editor.Press("OK");
    ASSERT_TRUE(editor.IsOpen());
    prompts.WillAnswer(Answer::Yes);
    editor.Press("OK");
    EXPECT_FALSE(editor.IsOpen());
    // The panel's version replaces the file as a whole, so "Theirs" is not merged into it.
    EXPECT_THAT(SavedToolbars("right.cuix"), ElementsAre("Stored", "Mine"));
}

} // namespace
