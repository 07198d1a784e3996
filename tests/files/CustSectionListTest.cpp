/*
 * Checks the list of copies that are edited in place of the host's loaded files: how a flyout's
 * reference is resolved across them, what restoring a partial or the main file does to the list,
 * and how the copies are made. Each test starts from the same three files, and the restores are
 * judged by the groups in the list, the stored partial paths and the modified flags.
 */
#include "files/CustSectionList.h"

#include "files/FileLoading.h"
#include "services/LoadedSections.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QFile>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// MAIN with the partial files ONE and TWO, on disk, in the host and in the list.
struct WorkingCopies : testing::Test
{
    WorkingCopies()
    {
        FileBuilder main("MAIN");
        for (const QString group : {"ONE", "TWO"})
            main.File()->AddPartialFile(host.Save(*FileBuilder(group).File(), group + ".cuix"));
        host.LoadAsMain(*main.File());
        // The order gives the indexes that the tests use: 0 is MAIN, 1 is ONE and 2 is TWO.
        for (const char* name : {"main.cuix", "ONE.cuix", "TWO.cuix"})
            sections.Append(LoadForEditing(host.Path(name)));
    }

    QStringList Groups() const
    {
        QStringList groups;
        for (const CNyCustSection* section : sections.All())
            groups << section->GetMenuGroupName();
        return groups;
    }

    // Looked up on each call, so that no test holds on to a main section across a restore.
    CNyCustSection& Main() const { return *sections.GetMainSection(); }

    TestHost host;
    CCustSectionList sections;
};

TEST_F(WorkingCopies, AFlyoutFindsItsToolbarByGroupAndThenByItsWholeText)
{
    FileBuilder main(Main());
    const CNyToolbar* own = main.Toolbar("Arcs");
    const CNyToolbar* dotted = main.Toolbar("ONE.v2");
    // The same name as in MAIN, so that the group in the reference has to decide between the two.
    const CNyToolbar* other = FileBuilder(*sections.GetAt(1)).Toolbar("Arcs");
    auto* flyout = main.Toolbar("Draw")->InsertItem<CNyToolbarFlyout>(kAppend);

    const struct
    {
        const char* reference;
        const CNyToolbar* shown;
        // True where the group is loaded but lacks the toolbar, as with TWO.Arcs. GONE.Arcs finds
        // nothing either but isn't dangling, as no group GONE is loaded.
        bool dangling;
    } cases[] = {{"arcs", own, false},      {"main.Arcs", own, false},     {"one.Arcs", other, false},
                 {"ONE.v2", dotted, false}, {"GONE.Arcs", nullptr, false}, {"TWO.Arcs", nullptr, true},
                 {"Lines", nullptr, true}};
    // Case doesn't count: "arcs" finds Arcs in the flyout's own file. "ONE.v2" is first read as v2
    // in group ONE, which has none, and then as the whole name of a toolbar in MAIN.
    for (const auto& [reference, shown, dangling] : cases) {
        flyout->SetToolbarRef(reference);
        EXPECT_EQ(sections.FindFlyoutToolbar(flyout), shown) << reference;
        EXPECT_EQ(sections.IsFlyoutDangling(flyout), dangling) << reference;
    }
}

TEST_F(WorkingCopies, ARestoredPartialFileMovesToTheEndAsAnUnsavedChangeOfItsOwn)
{
    FileBuilder backup("ONE");
    backup.Toolbar("Old");
    // As a user writes them: relative to the main file, and in an order of their own.
    Main().RemovePartialFile(host.Path("ONE.cuix"));
    Main().AddPartialFile("ONE.cuix");
    Main().AddPartialFile("gone.cuix");
    // Clears the flag that the edits above have set, so that the last check sees what the restore
    // itself does to the main file.
    Main().SetModified(false);
    const QStringList listed = {host.Path("TWO.cuix"), "ONE.cuix", "gone.cuix"};

    ASSERT_TRUE(sections.RestoreFromBackup(host.Save(*backup.File(), "one.bak"), host.Path("ONE.cuix"), true, 1));

    // ONE was at index 1 and comes back behind TWO, at index 2.
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "TWO", "ONE"));
    const CNyCustSection& restored = *sections.GetAt(2);
    EXPECT_THAT(NamesOf(*restored.GetMenuGroup()->GetToolbars()), ElementsAre("Old"));
    EXPECT_EQ(restored.GetFilePath(), host.Path("ONE.cuix"));
    // The content comes from the backup but the path stays that of ONE.cuix, so the copy counts as
    // modified until it is saved.
    EXPECT_TRUE(restored.IsModified());
    QStringList stillListed;
    for (int i = 0; i < Main().GetPartialFileCount(); ++i)
        stillListed << Main().GetPartialFilePath(i);
    // The main file keeps its entries as they were written, the relative path and the missing file
    // included; otherwise it would become modified too.
    EXPECT_EQ(stillListed, listed);
    EXPECT_FALSE(Main().IsModified());
}

TEST_F(WorkingCopies, AFailedRestoreOrSaveAsChangesNothing)
{
    // The failures are a missing backup for a partial file, the same for the main file, and a
    // target in a folder that doesn't exist.
    EXPECT_FALSE(sections.RestoreFromBackup(host.Path("none.bak"), host.Path("ONE.cuix"), true, 1));
    EXPECT_FALSE(sections.RestoreFromBackup(host.Path("none.bak"), host.Path("main.cuix"), false, 0));
    EXPECT_FALSE(sections.SavePartialAs(1, host.Path("no/folder.cuix")));

    EXPECT_THAT(Groups(), ElementsAre("MAIN", "ONE", "TWO"));
    EXPECT_EQ(Main().GetPartialFilePath(0), host.Path("ONE.cuix"));
    EXPECT_FALSE(sections.IsAnyModified());
    EXPECT_THAT(host.History().join(u'\n').toStdString(), HasSubstr("none.bak"));
}

TEST_F(WorkingCopies, AResetMainFileBringsEachReadablePartialGroupOnce)
{
    FileBuilder installed("MAIN");
    // The twin holds the same group TWO under another file name.
    QFile::copy(host.Path("TWO.cuix"), host.Path("twin.cuix"));
    for (const char* stored : {".\\TWO.cuix", "twin.cuix", "gone.cuix"})
        installed.File()->AddPartialFile(stored);

    ASSERT_TRUE(
        sections.RestoreFromBackup(host.Save(*installed.File(), "installed.cuix"), host.Path("main.cuix"), false, 0));

    // The path with a backslash finds TWO.cuix, the twin would bring TWO again and gone.cuix can't
    // be read, so one group is added. ONE goes, as the installed file doesn't list it. The three
    // entries themselves stay in the main file.
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "TWO"));
    EXPECT_EQ(Main().GetFilePath(), host.Path("main.cuix"));
    EXPECT_EQ(Main().GetPartialFileCount(), 3);
    EXPECT_EQ(Main().GetMenuGroup()->GetDigitizerButtons()->GetCount(), 4) << "normalised like any loaded file";
}

TEST_F(WorkingCopies, MadeBesideTheyAreWhatCopyForEditingMakesInTheHostsOrder)
{
    const std::vector<CNyCustSection*> live = GetLoadedSections().GetAll();
    ASSERT_EQ(live.size(), 3u);
    // Take hands over ownership, so the copies outlive the temporary object that made them.
    const std::vector<std::unique_ptr<CNyCustSection>> copies = CEditingCopies(GetLoadedSections()).Take();

    ASSERT_EQ(copies.size(), live.size());
    for (size_t index = 0; index < live.size(); ++index) {
        SCOPED_TRACE(live[index]->GetFilePath().toStdString());
        EXPECT_NE(copies[index].get(), live[index]);
        EXPECT_EQ(copies[index]->GetFilePath(), live[index]->GetFilePath());
        EXPECT_TRUE(copies[index]->IsEqualTo(CopyForEditing(*live[index]).get()));
        EXPECT_EQ(copies[index]->GetMenuGroup()->GetDigitizerButtons()->GetCount(), 4) << "normalised";
        // Normalising a copy must not count as a change by the user.
        EXPECT_FALSE(copies[index]->IsModified());
    }
}

} // namespace
