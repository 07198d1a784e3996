/*
 * Checks that a save which meets another process's committed but unfinished save completes that
 * one first, and then treats its result as a change to ask about. A forked child stages both files
 * in one transaction, prepares it and is killed there. The parent, which loaded the files before
 * the kill, then tries to save its own edit, answers No to the replacement, and loads the files
 * again after a restart to see which names they hold.
 */
#include "base/strings/Dialogs.h"
#include "files/FileSaver.h"
#include "model/Model.h"
#include "platform/FileTransaction.h"
#include "services/LoadedSections.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A main file and a partial file, each with one toolbar whose name says which save wrote it.
class SaveAfterAKill : public testing::Test
{
protected:
    SaveAfterAKill()
    {
        main.File()->SetFilePath(host.Path("main.cuix"));
        part.File()->SetFilePath(host.Path("a.cuix"));
        main.File()->AddPartialFile("a.cuix");
        for (FileBuilder* file : {&main, &part}) {
            file->Toolbar("Old");
            EXPECT_TRUE(file->File()->Save());
        }
    }

    /// Another Velmora that saves both files with toolbars of that name and is killed right after its commit.
    void SaveAndDieAfterTheCommit(const QString& name)
    {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        // The child works on its own copy of the fixture's memory, so the names it sets here don't
        // reach the parent's objects.
        if (saver == 0) {
            // Ends the child after twenty seconds if the parent gives up before killing it, as
            // pause() would otherwise wait on.
            alarm(20);
            CFileTransaction transaction(host.Path("main.cuix"));
            for (FileBuilder* file : {&main, &part}) {
                file->File()->GetMenuGroup()->GetToolbars()->GetAt(0)->SetName(name);
                file->File()->StageSave(transaction);
            }
            transaction.Prepare();
            [[maybe_unused]] const ssize_t told = write(ready[1], "!", 1);
            pause();
        }
        char byte = 0;
        // Waits for the child's byte, which is written after Prepare(), so that the kill can't
        // come too early.
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
    }

    TestHost host;
    FileBuilder main{"MAIN"};
    FileBuilder part{"A"};
};

TEST_F(SaveAfterAKill, ASaveCompletesAnInterruptedOneFirstAndAsksBeforeReplacingWhatThatWrote)
{
    ASSERT_TRUE(qvedLoadMenuGroup(host.Path("main.cuix"), true));
    CNyCustSection* edited = GetLoadedSections().GetAt(0);
    SaveAndDieAfterTheCommit("Theirs");

    edited->GetMenuGroup()->GetToolbars()->GetAt(0)->SetName("Mine");
    edited->SetModified(true);
    host.prompts.WillAnswer(Answer::No);
    const bool saved = SaveFilesTogether(nullptr, host.Path("main.cuix"), [&](FilesToSave& save) {
        save.files.push_back(edited);
        save.backups.push_back(edited);
    });

    EXPECT_FALSE(saved);
    EXPECT_THAT(host.prompts.TakeMessages(),
                testing::ElementsAre(FormatResString(kStrReplaceChangedFile, "main.cuix")));
    EXPECT_EQ(host.History().filter("interrupted, and has now been completed").size(), 1);
    host.Restart();
    ASSERT_TRUE(qvedLoadMenuGroup(host.Path("main.cuix"), true));
    // Both files carry the other save's name, so completing it covered the partial file too.
    EXPECT_THAT(FirstToolbarsLoaded(), testing::ElementsAre("Theirs", "Theirs"));
    EXPECT_THAT(SaveLeftovers({host.Path(".")}), testing::ElementsAre());
}

} // namespace
