// Short runs by default; scripts/fuzz makes them long.

#include "files/FileSaver.h"
#include "model/Model.h"
#include "model/XmlFormat.h"
#include "platform/FileTransaction.h"
#include "platform/SaveJournal.h"
#include "services/LoadedSections.h"
#include "support/core/KillRounds.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QDir>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int Setting(const char* variable, int fallback)
{
    // A variable that is set but holds no number gives 0, not the fallback.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

/// Two versions of a main file and two partial files of several megabytes each, one of them in another folder; the
/// toolbar of each file says which version it is.
class KilledSave : public testing::Test
{
protected:
    KilledSave()
    {
        // The folder has to exist before b.cuix is written into it.
        QDir().mkpath(host.Path("other"));
        for (int version = 0; version < 2; ++version) {
            const QString name = "V" + QString::number(version);
            auto& files = m_versions[version];
            for (const char* group : {"MAIN", "A", "B"})
                files.push_back(std::make_unique<FileBuilder>(group));
            for (size_t i = 0; i < files.size(); ++i) {
                files[i]->Toolbar(name);
                // Five megabytes of one letter, 'a' for version 0 and 'b' for version 1, make a
                // save last long enough to be hit by a kill partway.
                files[i]->Command("Big")->SetMacro(QString(kMegabytes * 1024 * 1024, QChar('a' + version)));
                files[i]->File()->SetFilePath(host.Path(kNames[i]));
            }
            // One partial file is listed by a relative path and the other by a full one, so the
            // load has to resolve both.
            files[0]->File()->AddPartialFile("a.cuix");
            files[0]->File()->AddPartialFile(host.Path("other/b.cuix"));
        }
        // Written from other copies, so that these know nothing of the disk, as copies that a user edited.
        for (size_t i = 0; i < 3; ++i)
            ReplaceFile(host.Path(kNames[i]), WriteXml(*m_versions[0][i]->File()));
    }

    /// The save of OK, of every file and the main file's backup, in a process of its own that writes to `done` once
    /// the save has returned.
    pid_t StartSaving(int version, int done)
    {
        // The child works on its own copy of the memory, so the save doesn't touch the file
        // objects of the test.
        const pid_t saver = fork();
        if (saver == 0) {
            // Ends a child that hangs, which the test would otherwise wait for without end.
            alarm(60);
            const auto choose = [&](FilesToSave& save) {
                for (const auto& file : m_versions[version])
                    save.files.push_back(file->File());
                save.backups.push_back(m_versions[version][0]->File());
            };
            const bool saved = SaveFilesTogether(nullptr, host.Path("main.cuix"), choose);
            [[maybe_unused]] const ssize_t told = write(done, saved ? "y" : "n", 1);
            // Leaves without the exit handlers and unflushed output that the child inherited from
            // the test process.
            _exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        return saver;
    }

    QStringList Leftovers() const { return SaveLeftovers({host.Path("."), host.Path("other")}); }

    static constexpr int kMegabytes = 5;
    static constexpr const char* kNames[] = {"main.cuix", "a.cuix", "other/b.cuix"};

    TestHost host;
    std::array<std::vector<std::unique_ptr<FileBuilder>>, 2> m_versions;
};

TEST_F(KilledSave, AStartRightAfterAKillLoadsOneSaveWholeAndLeavesNothingBehind)
{
    int pipeEnds[2];
    // The test keeps a write end open itself, so a blocking read of the empty pipe would never
    // return.
    ASSERT_EQ(pipe2(pipeEnds, O_NONBLOCK), 0);
    KillRounds rounds({"killed before its commit", "killed, completed by the next start",
                       "killed once it had removed its journal", "saved before the kill"},
                      Setting("TAILOR_FUZZ_KILLS", 4), static_cast<unsigned>(Setting("TAILOR_FUZZ_SEED", 1)),
                      {host.Path(kNames[0]), host.Path(kNames[1]), host.Path(kNames[2])});
    int current = 0;
    while (rounds.Next()) {
        const int round = rounds.Round();
        // Saves the version that isn't on disk, so that the loaded toolbars tell whether the save
        // took effect.
        const int next = 1 - current;
        char drained[16];
        // Empties the pipe, so that an answer read below belongs to the saver of this round.
        while (read(pipeEnds[0], drained, sizeof drained) > 0) {
        }
        const pid_t saver = StartSaving(next, pipeEnds[1]);
        rounds.Kill(saver);

        // The next start, at once: the killed process may still be exiting.
        host.Restart();
        ASSERT_TRUE(qvedLoadMenuGroup(host.Path("main.cuix"), true)) << host.History().join('\n').toStdString();
        const QStringList loaded = FirstToolbarsLoaded();
        const QString expected = "V" + QString::number(next);
        ASSERT_EQ(loaded.size(), 3);
        // The three files must show the same version, be it the old or the new one.
        ASSERT_TRUE(loaded.count(loaded.front()) == 3) << "round " << round << ": a mix was loaded";
        // A save whose files are in place is told as completed until it has removed its journal.
        const bool told = !host.History().filter("has now been completed").isEmpty();
        const bool isNew = loaded.front() == expected;
        ASSERT_TRUE(!told || isNew) << "round " << round;
        ASSERT_THAT(host.History().filter("could not be completed"), testing::ElementsAre());
        ASSERT_THAT(Leftovers(), testing::ElementsAre()) << "round " << round;

        int status = 0;
        // Waits only after the load, which has to cope with a process still exiting. Once the
        // child is gone no answer can arrive late, so the read below is final.
        waitpid(saver, &status, 0);
        char answer = 0;
        const bool finished = read(pipeEnds[0], &answer, 1) == 1;
        ASSERT_FALSE(finished && answer != 'y') << "A save failed.";
        // A save that has returned success must survive the kill.
        ASSERT_FALSE(finished && !isNew) << "round " << round << ": a finished save was lost";
        // The order of the questions matters, as a finished save is new as well. Without an answer
        // and without a message, new files mean that the journal was already gone, and old files
        // that the save never took effect.
        rounds.Count(finished ? "saved before the kill"
                     : told   ? "killed, completed by the next start"
                     : isNew  ? "killed once it had removed its journal"
                              : "killed before its commit");
        // From version 0, a save of 1 that took effect makes 0 the next to be saved; one that
        // didn't is tried again.
        current = isNew ? next : current;
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::cout << rounds.Counts() << std::flush;
    EXPECT_THAT(rounds.Missing(), testing::IsEmpty()) << "after " << rounds.Round() << " kills";
}

TEST_F(KilledSave, AStartKilledWhileItTakesASaveBackLosesNoFileAndTheNextStartEndsIt)
{
    FileBuilder other("B");
    other.Toolbar("Other");
    // Stands for what another program writes: a B that is neither the old nor the saved version.
    const QByteArray otherB = WriteXml(*other.File());
    QByteArrayList old;
    QByteArrayList saved;
    for (size_t i = 0; i < 3; ++i) {
        old.append(WriteXml(*m_versions[0][i]->File()));
        saved.append(WriteXml(*m_versions[1][i]->File()));
    }
    const QStringList targets = {host.Path(kNames[0]), host.Path(kNames[1]), host.Path(kNames[2])};
    const QStringList folders = {host.Path("."), host.Path("other")};
    // Lists the files put aside under new names. Cleaning the path removes the "." of the first
    // folder, so that the path can be found in the history's text.
    const auto setAside = [&] {
        QStringList paths;
        for (const QString& folder : folders) {
            for (const QString& name : QDir(folder).entryList({"*.unsaved-*", "*.previous-*"}, QDir::Files))
                paths.append(QDir::cleanPath(folder + '/' + name));
        }
        return paths;
    };
    KillRounds rounds(
        {"killed before it put a file back", "killed partway, ended by the next start", "taken back before the kill"},
        Setting("TAILOR_FUZZ_KILLS", 4), static_cast<unsigned>(Setting("TAILOR_FUZZ_SEED", 1)), targets);
    while (rounds.Next()) {
        const int round = rounds.Round();
        // Each round starts from the old version of the three files, whatever the round before has
        // left.
        for (int i = 0; i < 3; ++i)
            ReplaceFile(targets[i], old[i]);
        // A save killed once main.cuix was in place; another program has written b.cuix since.
        const pid_t saver = fork();
        if (saver == 0) {
            alarm(60);
            int steps = 0;
            // Set in the child alone, so the steps of the test process aren't counted. SIGKILL
            // can't be caught, so the transaction gets no chance to clean up.
            SetStepObserver([&] {
                if (++steps == 12)
                    raise(SIGKILL);
            });
            CFileTransaction transaction(targets[0]);
            for (int i = 0; i < 3; ++i)
                transaction.Stage(targets[i], saved[i]);
            transaction.Commit();
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(saver, &status, 0);
        // A save with fewer than 12 steps would reach its _exit and fail here, so a change to the
        // steps of a transaction shows up at once.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the save was not killed";
        // Has to come after the kill: the journal now describes a b.cuix that is no longer the one
        // on disk.
        ReplaceFile(targets[2], otherB);
        // What the killed save left, kept to tell below whether the start changed anything before
        // it was killed in turn.
        const QStringList hidden = Leftovers();

        // The start that takes it back, killed; the next one at once.
        const pid_t start = fork();
        if (start == 0) {
            alarm(60);
            for (const QString& folder : folders)
                CompleteInterruptedSaves(folder, {});
            _exit(EXIT_SUCCESS);
        }
        rounds.Kill(start);
        // Here the killed process is waited for first, so that the checks see a state that no
        // longer changes.
        waitpid(start, nullptr, 0);
        // Wherever the kill fell, there must be a file under each of the three names.
        for (const QString& target : targets)
            ASSERT_TRUE(QFile::exists(target)) << "round " << round << ": " << target.toStdString() << " is missing";
        const bool journalLeft = !Leftovers().filter(".journal").isEmpty();
        // Either sign will do: the leftovers differ from those of the killed save, or a file has
        // already been put aside.
        const bool touched = Leftovers() != hidden || !setAside().isEmpty();

        host.Restart();
        ASSERT_TRUE(qvedLoadMenuGroup(targets[0], true)) << host.History().join('\n').toStdString();
        // The main file and a.cuix are back at the old version, while b.cuix keeps what the other
        // program wrote.
        ASSERT_THAT(FirstToolbarsLoaded(), testing::ElementsAre("V0", "V0", "Other")) << "round " << round;
        const QString said = host.History().join('\n');
        const QStringList aside = setAside();
        // The number must not depend on the kill: a start that repeats a step of the one before
        // would put a file aside twice.
        ASSERT_EQ(aside.size(), 4) << "round " << round << ": " << said.toStdString();
        for (const QString& path : aside) {
            // Named once by the next start: this one never said what it did, whether it was killed or not.
            ASSERT_EQ(said.count(path), 1) << "round " << round << ": " << path.toStdString();
            // Removed so that the next round counts its own files alone.
            QFile::remove(path);
        }
        ASSERT_THAT(Leftovers(), testing::ElementsAre()) << "round " << round;
        // Without a journal the killed start had already finished. With one, a change on disk
        // means that it was stopped partway, and no change that it hadn't begun.
        rounds.Count(!journalLeft ? "taken back before the kill"
                     : touched    ? "killed partway, ended by the next start"
                                  : "killed before it put a file back");
    }
    std::cout << rounds.Counts() << std::flush;
    // Fails if one of the named outcomes was still missing at the end, as the checks above would
    // then not have covered it.
    EXPECT_THAT(rounds.Missing(), testing::IsEmpty()) << "after " << rounds.Round() << " kills";
}

} // namespace
