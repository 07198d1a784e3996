#include "model/FileTransaction.h"
#include "model/Model.h"
#include "services/LoadedSections.h"
#include "services/System.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QDir>
#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A main file beside the profile and two partial files, one of them in another folder, each holding one toolbar
/// whose name says which save wrote it.
class InterruptedSave : public testing::Test
{
protected:
    InterruptedSave()
    {
        QDir().mkpath(host.Path("other"));
        for (const auto& [file, name] : Files()) {
            file->SetFilePath(host.Path(name));
            FileBuilder(*file).Toolbar("Old");
            EXPECT_TRUE(file->Save());
        }
        main.File()->AddPartialFile("a.cuix");
        main.File()->AddPartialFile(host.Path("other/b.cuix"));
        EXPECT_TRUE(main.File()->Save());
    }

    std::vector<std::pair<CNyCustSection*, QString>> Files() const
    {
        return {{main.File(), "main.cuix"}, {a.File(), "a.cuix"}, {b.File(), "other/b.cuix"}};
    }

    /// A process that stages new files and dies: after recording the save when `recorded`, else before. With
    /// `killWhen`, it waits to be killed when that is called.
    void DieWhileSaving(bool recorded, const std::function<void()>& killWhen = {})
    {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            CFileTransaction transaction(main.File()->GetFilePath());
            for (const auto& [file, name] : Files()) {
                file->GetMenuGroup()->GetToolbars()->GetAt(0)->SetName("New");
                file->StageSave(transaction);
            }
            if (recorded)
                transaction.Prepare();
            if (killWhen) {
                ssize_t ignored = write(ready[1], "!", 1);
                (void)ignored;
                pause();
            }
            _exit(EXIT_SUCCESS);
        }
        if (killWhen) {
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1);
            killWhen();
            kill(saver, SIGKILL);
        }
        close(ready[0]);
        close(ready[1]);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) || WIFSIGNALED(status));
    }

    QStringList Leftovers() const
    {
        QStringList names;
        for (const QString& folder : {host.Path("."), host.Path("other")})
            names += QDir(folder).entryList({".*velmora*"}, QDir::Files | QDir::Hidden);
        return names;
    }

    static QStringList ToolbarsLoaded()
    {
        QStringList names;
        for (const CNyCustSection* file : GetLoadedSections().GetAll())
            names << file->GetMenuGroup()->GetToolbars()->GetAt(0)->GetName();
        return names;
    }

    TestHost host;
    FileBuilder main{"MAIN"};
    FileBuilder a{"A"};
    FileBuilder b{"B"};
};

TEST_F(InterruptedSave, ARecordedSaveIsCompletedAtTheStartAndTheUserIsTold)
{
    DieWhileSaving(true);
    EXPECT_EQ(Leftovers().filter(".journal").size(), 1);

    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(ToolbarsLoaded(), ElementsAre("New", "New", "New"));
    EXPECT_THAT(host.History(), Contains("A save of your customization files was interrupted, and has now been "
                                         "completed: main.cuix, a.cuix, b.cuix."));
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, AStartThatReadsAheadCompletesTheSaveFirstAndTellsItAtTheLoad)
{
    DieWhileSaving(true);
    auto readAhead = std::make_unique<CNyReadAhead>(main.File()->GetFilePath());
    readAhead->Wait();
    EXPECT_THAT(Leftovers(), ElementsAre());
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);

    CNySystem::instance().GetMenuGroupManager().AdoptReadAhead(std::move(readAhead));
    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(ToolbarsLoaded(), ElementsAre("New", "New", "New"));
    EXPECT_EQ(host.History().filter("interrupted").size(), 1);
}

TEST_F(InterruptedSave, ASaveThatAnotherVelmoraIsStillMakingIsLeftToIt)
{
    DieWhileSaving(true, [&] {
        EXPECT_THAT(CompleteInterruptedSaves(host.Path(".")), ElementsAre());
        EXPECT_EQ(Leftovers().size(), 4);
    });
    EXPECT_EQ(CompleteInterruptedSaves(host.Path(".")).size(), 3);
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(InterruptedSave, NewFilesWithoutARecordAreRemovedAndChangeNothing)
{
    DieWhileSaving(false);
    EXPECT_EQ(Leftovers().size(), 3);

    ASSERT_TRUE(qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    EXPECT_THAT(ToolbarsLoaded(), ElementsAre("Old", "Old", "Old"));
    EXPECT_EQ(host.History().filter("interrupted").size(), 0);
    EXPECT_THAT(Leftovers(), ElementsAre());
}

} // namespace
