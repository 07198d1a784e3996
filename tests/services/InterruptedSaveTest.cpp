/*
 * Kills real processes in the middle of a save and checks what the next load makes of the files.
 * InterruptedSave::Save forks a child that stages, prepares or commits a CFileTransaction over
 * three files and signals through a pipe when it is far enough. The test then loads the main file,
 * and the toolbar names tell which save won, the history what the user was told, and Leftovers
 * what is still on the disk. A last test does the same to a profile, with the kill at a chosen
 * step inside the commit.
 */
#include "model/Model.h"
#include "platform/FileTransaction.h"
#include "platform/SaveJournal.h"
#include "services/CommandLine.h"
#include "services/LoadedSections.h"
#include "services/Profile.h"
#include "services/System.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// How far a save gets before its process is killed.
enum class Until
{
    // All three files are staged, but Prepare has not run, so a later load drops the save.
    kStaged,
    // Prepare has run and Commit has not. From here on a later load can complete the save by
    // itself.
    kCommitted,
    /// Commits a little after it was started, and ends.
    kDoneSoon,
};

/// A main file beside the profile and two partial files, one of them in another folder, the other a link to a file in
/// a third folder, each holding one toolbar whose name says which save wrote it.
class InterruptedSave : public testing::Test
{
protected:
    InterruptedSave()
    {
        // Made first, because the files are saved into these folders below.
        for (const char* folder : {"other", "linked"})
            QDir().mkpath(host.Path(folder));
        for (const auto& [file, name] : Files()) {
            file->SetFilePath(host.Path(name));
            FileBuilder(*file).Toolbar("Old");
        }
        main.File()->AddPartialFile("a.cuix");
        main.File()->AddPartialFile(host.Path("other/b.cuix"));
        // Saves the content at the link's target for now. Nothing may exist at a.cuix yet, since
        // QFile::link doesn't replace a file.
        a.File()->SetFilePath(host.Path("linked/a.cuix"));
        for (const auto& [file, name] : Files())
            EXPECT_TRUE(file->Save());
    }

    // Separate from the constructor because ASSERT_TRUE returns from its function, which a
    // constructor doesn't allow.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(host.Path("linked/a.cuix"), host.Path("a.cuix")))
            << "a.cuix can't be made a symbolic link to linked/a.cuix: these tests need a file system with links";
        // From here on the file is known by the link, the name that the main file refers to.
        a.File()->SetFilePath(host.Path("a.cuix"));
    }

    ~InterruptedSave() override
    {
        // Waiting for a child that a test has already reaped just fails at once, and the result is
        // ignored.
        for (const pid_t saver : m_savers)
            waitpid(saver, nullptr, 0);
    }

    // Main file first, then the partial files in the order they were added, which is the order of
    // the names that the tests expect after a load.
    std::vector<std::pair<CNyCustSection*, QString>> Files() const
    {
        return {{main.File(), "main.cuix"}, {a.File(), "a.cuix"}, {b.File(), "other/b.cuix"}};
    }

    /// Starts a process that saves every file with a toolbar of that name, until it is as far as `until` says. Answers
    /// once it is; the process is then left for the test to kill, and is reaped only when the test ends.
    pid_t Save(const QString& name, Until until)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            // Ends the child after 20 seconds if the test never kills it, so the wait in the
            // destructor comes to an end.
            alarm(20);
            CFileTransaction transaction(main.File()->GetFilePath());
            for (const auto& [file, path] : Files()) {
                // Changes only the child's copy of the memory. The parent's sections still say
                // "Old", and a test that saves one of them starts from that.
                file->GetMenuGroup()->GetToolbars()->GetAt(0)->SetName(name);
                file->StageSave(transaction);
            }
            if (until != Until::kStaged)
                transaction.Prepare();
            // Sent only when the wanted stage is reached, so the parent can't kill the child too
            // early.
            [[maybe_unused]] const ssize_t told = write(ready[1], "!", 1);
            if (until == Until::kDoneSoon) {
                // Long enough for the parent to begin its load while this transaction is still
                // open.
                usleep(300'000);
                transaction.Commit();
                // Leaves without running destructors or exit handlers, which belong to the copy of
                // the test process.
                _exit(EXIT_SUCCESS);
            }
            // Keeps the transaction open until the kill, so nothing gets a chance to tidy up.
            pause();
            _exit(EXIT_FAILURE);
        }
        m_savers.push_back(saver);
        char byte = 0;
        // Blocks until the child has written its byte.
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        return saver;
    }

    // Looks in all three folders, because a save leaves its files beside each target, and the
    // target of a.cuix is in linked.
    QStringList Leftovers() const { return SaveLeftovers({host.Path("."), host.Path("other"), host.Path("linked")}); }

    QStringList Aside() const
    {
        QStringList names;
        for (const QString& folder : {host.Path("."), host.Path("other"), host.Path("linked")})
            names += QDir(folder).entryList({"*.unsaved-*"}, QDir::Files);
        return names;
    }

    // Declared before the builders, so it is made before them and destroyed after them.
    TestHost host;
    FileBuilder main{"MAIN"};
    FileBuilder a{"A"};
    FileBuilder b{"B"};

private:
    std::vector<pid_t> m_savers;
};

TEST_F(InterruptedSave, ACommittedSaveIsCompletedByAStartRightAfterTheKillAndTheUserIsTold)
{
    // Not reaped: the killed process may still be exiting, or a zombie, when the next start looks.
    kill(Save("New", Until::kCommitted), SIGKILL);

    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("New", "New", "New"));
    // The message names linked/a.cuix, the file behind the link, and not the link.
    EXPECT_THAT(host.History(),
                Contains("A save of your customization files was interrupted, and has now been completed: " +
                         host.Path("main.cuix") + ", " + host.Path("linked/a.cuix") + ", " + host.Path("other/b.cuix") +
                         "."));
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, AStartThatReadsAheadCompletesTheSaveFirstAndTellsItAtTheLoad)
{
    kill(Save("New", Until::kCommitted), SIGKILL);
    auto readAhead = std::make_unique<CNyReadAhead>(main.File()->GetFilePath());
    // After this the interrupted save has been completed on disk, though no load has taken place.
    readAhead->Wait();
    // Only what it has to say is left, until it is said.
    ASSERT_EQ(Leftovers().size(), 1);
    EXPECT_TRUE(Leftovers().front().endsWith(".said"));
    // The read-ahead itself says nothing to the user; only the load below does.
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);

    CNySystem::instance().GetMenuGroupManager().AdoptReadAhead(std::move(readAhead));
    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("New", "New", "New"));
    EXPECT_EQ(host.History().filter("interrupted").size(), 1);
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, WhatAReadAheadFoundIsToldByALaterLoadWhenTheFirstLoadIsOfAnotherMainFile)
{
    kill(Save("New", Until::kCommitted), SIGKILL);
    auto readAhead = std::make_unique<CNyReadAhead>(main.File()->GetFilePath());
    readAhead->Wait();
    CNySystem::instance().GetMenuGroupManager().AdoptReadAhead(std::move(readAhead));
    // Loading another main file must neither tell of the save nor lose the note about it.
    ASSERT_TRUE(qvedLoadMenuGroup(host.Path("other/b.cuix"), true));
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);

    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("New", "New", "New"));
    EXPECT_EQ(host.History().filter("interrupted").size(), 1);
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, WhatAStartDidIsKeptUntilAPaintOfTheWindowHasShownItsLines)
{
    kill(Save("New", Until::kCommitted), SIGKILL);
    CNyCommandLine& commandLine = host.System().GetCommandLine();
    // Marks the end of the lines from before the load. LinesShown with this count covers none of
    // the new ones, so the note must stay.
    const qsizetype before = commandLine.GetHistory().size();
    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    // A paint from before the load is on the screen.
    commandLine.LinesShown(before);
    ASSERT_EQ(Leftovers().size(), 1);
    EXPECT_TRUE(Leftovers().front().endsWith(".said"));
    commandLine.LinesShown(commandLine.GetHistory().size());
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, AStartWaitsForASaveThatIsStillUnderWay)
{
    // Returns while the child is still 0.3 seconds from its commit. The load has to wait for it,
    // finds "New" everywhere, and has no interruption to report.
    Save("New", Until::kDoneSoon);
    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("New", "New", "New"));
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, ANewerSaveIsNeverUndoneByTheJournalOfAnOlderOne)
{
    const pid_t older = Save("X", Until::kCommitted);
    kill(older, SIGKILL);
    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("X", "X", "X"));
    // Shown in the window.
    EXPECT_EQ(host.History().filter("interrupted").size(), 1);
    {
        // The parent saves over the completed files in a block of its own, so the transaction is
        // gone before the restart.
        CFileTransaction newer(main.File()->GetFilePath());
        for (const auto& [file, path] : Files()) {
            file->GetMenuGroup()->GetToolbars()->GetAt(0)->SetName("Z");
            file->StageSave(newer);
        }
        newer.Commit();
    }
    waitpid(older, nullptr, 0);

    // If anything of the older journal were still in force, this start would bring "X" back.
    host.Restart();
    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("Z", "Z", "Z"));
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);
}

TEST_F(InterruptedSave, ASaveWhoseTargetChangedSinceIsTakenBackWholeAndKeptAside)
{
    const pid_t saver = Save("New", Until::kCommitted);
    kill(saver, SIGKILL);
    // Makes sure that the child is gone before its files are changed by hand.
    waitpid(saver, nullptr, 0);
    // The save had put the main file in place when it died, and another program has written b.cuix since.
    const QStringList staged = QDir(host.Path(".")).entryList({".main.cuix.velmora-*.new"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(staged.size(), 1);
    // QFile::rename doesn't overwrite, so the old file has to go first.
    ASSERT_TRUE(QFile::remove(host.Path("main.cuix")));
    ASSERT_TRUE(QFile::rename(host.Path(staged.front()), host.Path("main.cuix")));
    b.File()->GetMenuGroup()->GetToolbars()->GetAt(0)->SetName("Other");
    ASSERT_TRUE(b.File()->Save());

    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    // The main file already held "New" and goes back to "Old", a.cuix still held "Old", and b.cuix
    // keeps what the other program wrote.
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("Old", "Old", "Other"));
    const QStringList notes = host.History().filter("could not be completed");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_THAT(notes.front().toStdString(), HasSubstr("other/b.cuix has changed since"));
    // One file set aside for each of the three targets, and nothing else may be left.
    EXPECT_EQ(Aside().size(), 3);
    EXPECT_THAT(Leftovers(), testing::UnorderedElementsAreArray(Aside()));
}

TEST_F(InterruptedSave, FilesOfASaveThatNeverCommittedAreRemovedInEveryFolder)
{
    kill(Save("New", Until::kStaged), SIGKILL);
    // One staged file for each target, spread over the three folders.
    EXPECT_EQ(Leftovers().filter(".new").size(), 3);

    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(FirstToolbarsLoaded(), ElementsAre("Old", "Old", "Old"));
    // No file had been touched by the save, so there is nothing to tell.
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);
    EXPECT_THAT(Leftovers(), ElementsAre());
}

} // namespace

namespace {

// The marker for a file that can't be opened keeps a missing file apart from an empty one.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Puts a new file in place of the old one instead of rewriting its content. The first rename works
// only when the path is free; otherwise the old file is removed and the rename tried again.
void WriteAnew(const QString& path, const QByteArray& content)
{
    QFile file(path + ".tmp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    ASSERT_TRUE(QFile::rename(path + ".tmp", path) || (QFile::remove(path) && QFile::rename(path + ".tmp", path)));
}

TEST(InterruptedSaveOfAProfile, IsSettledBeforeTheInstalledFilesFillTheProfile)
{
    TestHost host;
    const CNyProfileManager& profile = CNySystem::instance().GetProfileManager();
    QString error;
    ASSERT_TRUE(profile.Prepare(error)) << error.toStdString();
    const QString main = profile.GetMainFilePath();
    const QString tools = profile.GetSupportFolder() + "/tools.cuix";
    // Remembered to prove at the end that the installed content did not take the place of the
    // user's.
    const QByteArray installed = ReadBytes(main);
    WriteAnew(main, "user's main");
    WriteAnew(tools, "user's tools");
    // A save of both, killed once main.cuix was in place.
    const pid_t saver = fork();
    if (saver == 0) {
        alarm(20);
        int steps = 0;
        // Set in the child only, so the parent's own steps are not counted. The ninth step depends
        // on how many the transaction reports for two files; if that changes, the check of
        // main.cuix after the wait fails and the number has to be adjusted.
        SetStepObserver([&] {
            if (++steps == 9)
                raise(SIGKILL);
        });
        CFileTransaction transaction(main);
        transaction.Stage(main, QByteArray("new main"));
        transaction.Stage(tools, QByteArray("new tools"));
        transaction.Commit();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    // A child that reached its _exit would fail here. The next check also rules out an end by the
    // alarm before main.cuix was in place.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(ReadBytes(main), "new main");
    // Another program has written tools.cuix since, and a start that took the save back was cut short between
    // setting main.cuix aside and putting its old content back, as a start of an earlier version could leave it.
    WriteAnew(tools, "other's tools");
    const QString aside = main + ".unsaved-20260101-000000";
    // Leaves no main.cuix at all, the state in which filling the profile from the installed files
    // could come before the user's own content is put back.
    ASSERT_TRUE(QFile::rename(main, aside));

    ASSERT_TRUE(profile.Prepare(error)) << error.toStdString();
    EXPECT_EQ(ReadBytes(main), "user's main");
    EXPECT_NE(ReadBytes(main), installed);
    EXPECT_EQ(ReadBytes(tools), "other's tools");
    EXPECT_EQ(ReadBytes(aside), "new main");
    const QString said = host.History().join('\n');
    EXPECT_THAT(said.toStdString(), HasSubstr(main.toStdString() + " holds again what it held"));
    EXPECT_THAT(said.toStdString(),
                HasSubstr("could not be completed, for " + tools.toStdString() + " has changed since"));
    // The copy that was already set aside is named once and keeps its content.
    EXPECT_EQ(said.count(aside), 1);
    EXPECT_EQ(said.count(".unsaved-"), 2) << "what the save wrote for tools.cuix is kept too";
}

} // namespace
