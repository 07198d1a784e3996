/*
 * Saves pairs and single files in a temporary folder and checks what is left there after a race, a
 * failed rename, a cut-off journal or a missing permission. A save opens a CFileTransaction,
 * stages the new content of each target and commits; SetStepObserver lets a test step in while the
 * commit runs, and CompleteInterruptedSaves plays the later start that finds journals. Child
 * processes report by exit code, since a failed expectation in them would not reach the parent. A
 * transaction's scope ends before the folder is checked, so that what it cleans up on leaving
 * counts too.
 */
#include "platform/FileTransaction.h"

#include "platform/SaveJournal.h"
#include "support/core/FileContent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FileTransaction : public testing::Test
{
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A file that can't be opened gives a text of its own, so that a missing file is not taken
        // for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // Goes through the same replacing as a save, so the folder gets the traces of an earlier save
    // as well as the file. Tests that need a half-written or foreign file write it directly
    // instead.
    void Write(const QString& name, const QByteArray& content) const { ReplaceFile(Path(name), content); }

    /// The files of saves in the folder, but for the lock that stays.
    QStringList Leftovers() const
    {
        // Hidden is needed for names that start with a dot, and System for pipes and broken links,
        // which QDir leaves out otherwise.
        QStringList names =
            QDir(m_folder.path())
                .entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(".velmora.lock");
        return names;
    }

    QTemporaryDir m_folder;
};

TEST_F(FileTransaction, TwoProcessesSavingTheSameFilesNeverLeaveAMixedPair)
{
    constexpr int kTrials = 200;
    constexpr int kWaitedTooLong = 2;
    int waitedTooLong = 0;
    Write("a.cuix", "none");
    Write("b.cuix", "none");
    for (int trial = 0; trial < kTrials; ++trial) {
        // The pipe is a starting gate: both children block in read until the parent writes, so
        // their saves overlap instead of running one after the other.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t savers[2];
        for (const char* name : {"first", "second"}) {
            const pid_t saver = fork();
            ASSERT_GE(saver, 0);
            if (saver == 0) {
                // A saver that hangs is ended by SIGALRM. It then has not exited normally,
                // WIFEXITED is false and the trial fails instead of waiting forever.
                alarm(20);
                char go = 0;
                const bool started = read(start[0], &go, 1) == 1;
                try {
                    CFileTransaction transaction(Path("a.cuix"));
                    transaction.Stage(Path("a.cuix"), QByteArray(name));
                    transaction.Stage(Path("b.cuix"), QByteArray(name));
                    transaction.Commit();
                } catch (const FileError& error) {
                    // One that waited for the other longer than a save waits, on a machine that is very busy,
                    // saves nothing and says so: that is no mix.
                    if (error.code == CSaveLock::kBusyCode)
                        _exit(kWaitedTooLong);
                    std::fprintf(stderr, "%s saved nothing: %s\n", name, qPrintable(error.reason));
                    _exit(EXIT_FAILURE);
                }
                // Uses _exit so that the child neither goes on with the parent's loop nor destroys
                // the fixture, which would delete the folder that the parent still uses. No
                // destructors run from here, but the transaction is already gone, as its scope was
                // the try block.
                _exit(started ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            // The comparison serves as an index: "first" goes to 0 and "second" to 1.
            savers[name[0] == 's'] = saver;
        }
        // One byte for each child; a single byte would leave one of them waiting.
        ASSERT_EQ(write(start[1], "!!", 2), 2);
        close(start[0]);
        close(start[1]);
        for (const pid_t saver : savers) {
            int status = 0;
            waitpid(saver, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) &&
                        (WEXITSTATUS(status) == EXIT_SUCCESS || WEXITSTATUS(status) == kWaitedTooLong))
                << "trial " << trial;
            waitedTooLong += WEXITSTATUS(status) == kWaitedTooLong ? 1 : 0;
        }
        // Either saver may have come last, so the test asks just that both files hold the same
        // name.
        ASSERT_EQ(Read(Path("a.cuix")), Read(Path("b.cuix"))) << "trial " << trial;
    }
    EXPECT_THAT(Leftovers(), ElementsAre());
    // Fewer than 20 of the 400 savers may give up. With many more the two would seldom have raced,
    // and the equal pairs would prove little.
    EXPECT_LT(waitedTooLong, kTrials / 10);
}

TEST_F(FileTransaction, ARenameThatFailsTakesBackTheFilesAlreadyInPlace)
{
    Write("a.cuix", "old a");
    Write("b.cuix", "old b");
    {
        CFileTransaction transaction(Path("a.cuix"));
        transaction.Stage(Path("a.cuix"), QByteArray("new a"));
        transaction.Stage(Path("b.cuix"), QByteArray("new b"));
        // Something puts a folder where the second file was, once it is staged.
        ASSERT_TRUE(QFile::remove(Path("b.cuix")));
        // A rename can't put a file where a folder stands, so the second target fails after the
        // first is already in place.
        ASSERT_TRUE(QDir().mkpath(Path("b.cuix/inside")));
        try {
            transaction.Commit();
            FAIL() << "The save was reported as done.";
        } catch (const FileError& error) {
            // The failure must name the target that stopped the save, not the main file the
            // transaction was opened with.
            EXPECT_EQ(transaction.FailedPath(), Path("b.cuix"));
            EXPECT_NE(error.code, 0);
        }
    }
    EXPECT_EQ(Read(Path("a.cuix")), "old a");
    EXPECT_THAT(Leftovers(), ElementsAre());
    // Nothing is left for a later start to "complete".
    const InterruptedSaves later = CompleteInterruptedSaves(m_folder.path(), {});
    EXPECT_THAT(later.completed, ElementsAre());
    EXPECT_EQ(Read(Path("a.cuix")), "old a");
}

TEST_F(FileTransaction, ATargetThatAnotherProgramWroteBeforeAFailedCommitIsTakenBackKeepsWhatItWrote)
{
    Write("a.cuix", "old a");
    Write("b.cuix", "old b");
    {
        CFileTransaction transaction(Path("a.cuix"));
        transaction.Stage(Path("a.cuix"), QByteArray("new a"));
        transaction.Stage(Path("b.cuix"), QByteArray("new b"));
        // Done before the observer is set, so that the observer's first call falls within Commit
        // and not within the preparation.
        transaction.Prepare();
        // The second rename fails, and another program saves a.cuix whole right after the first one.
        ASSERT_TRUE(QFile::remove(Path("b.cuix")));
        ASSERT_TRUE(QDir().mkpath(Path("b.cuix/inside")));
        bool written = false;
        SetStepObserver([&] {
            // exchange returns the old value: the first step gets false and goes on to write,
            // later steps get true and return. Without this the file would be replaced again after
            // the transaction had dealt with it.
            if (std::exchange(written, true))
                return;
            WriteContent(Path("a.cuix.other"), "other's a");
            // Written beside and renamed over the target, so a.cuix becomes another file
            // altogether and not the transaction's own with new bytes.
            EXPECT_EQ(rename(QFile::encodeName(Path("a.cuix.other")).constData(),
                             QFile::encodeName(Path("a.cuix")).constData()),
                      0);
        });
        EXPECT_THROW(transaction.Commit(), FileError);
        // The observer refers to written, which ends with this block, so it must go first. It is
        // cleared before the assertion below, whose failure would return from the test and leave
        // it set.
        SetStepObserver({});
        ASSERT_TRUE(written);
    }
    // Neither "new a" nor "old a": taking back must not overwrite a file that is no longer the one
    // the save put there.
    EXPECT_EQ(Read(Path("a.cuix")), "other's a");
    EXPECT_THAT(Leftovers(), ElementsAre());
}

// The commit records what a target held from what the caller knew of it while the file's size and time say that it
// still holds that, and from the file itself once they don't, for a start trusts the record to tell a change.
TEST_F(FileTransaction, TheCommitTakesWhatATargetHeldFromWhatWasKnownOnlyWhileTheFileIsStillThat)
{
    // Sets both the access and the modification time back by that many seconds, so that the test
    // doesn't have to wait for the clock.
    const auto ageBy = [&](const QString& name, int seconds) {
        struct timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path(name)).constData(), times, 0), 0);
    };
    for (const bool writtenSince : {false, true}) {
        Write("a.cuix", "old a");
        Write("b.cuix", "old b");
        ageBy("a.cuix", 60);
        // A digest that is not of the file's bytes shows where the record took it from.
        const FileStamp known = StampOf(StatFile(Path("a.cuix")), "what the editor read");
        // "OLD A" has the same five bytes in length as "old a", so the size can't give the change
        // away. The time can: it is 30 seconds ago instead of 60.
        if (writtenSince) {
            Write("a.cuix", "OLD A");
            ageBy("a.cuix", 30);
        }
        QByteArray journal;
        // The journal is there just while the commit runs, so it is copied at each step. A step
        // that finds none leaves the last copy as it was.
        SetStepObserver([&] {
            for (const QString& name : QDir(m_folder.path()).entryList({"*.journal"}, QDir::Hidden | QDir::Files))
                journal = Read(Path(name));
        });
        {
            CFileTransaction transaction(Path("a.cuix"));
            // The third argument hands over what the caller knew of the target. The content comes
            // through the sink, in one piece here.
            transaction.Stage(
                Path("a.cuix"), [](const CFileTransaction::ContentSink& put) { put("new a"); }, known);
            transaction.Stage(Path("b.cuix"), QByteArray("new b"));
            transaction.Commit();
        }
        SetStepObserver({});
        // Rewritten since, the record must hold the digest of the bytes "OLD A". Otherwise it must
        // hold the digest of "what the editor read", which the file never contained, so it can
        // have come from the known stamp alone.
        const QByteArray held = writtenSince ? StampOf({}, "OLD A").digest : known.digest;
        EXPECT_THAT(journal.toStdString(), HasSubstr(" 5 " + held.toHex().toStdString() + " ")) << writtenSince;
        EXPECT_EQ(Read(Path("a.cuix")), "new a");
    }
}

TEST_F(FileTransaction, JournalsThatAreNoRegularFilesAreLeftAloneAndToldOnce)
{
    Write("main.cuix", "saved once, so that the folder has seen a save");
    const QString fifo = Path(".main.cuix.velmora-1234567890123456.journal");
    const QString endless = Path(".main.cuix.velmora-0000000000000001.journal");
    // Opening a pipe to read waits for a writer, and none comes; reading the link to /dev/zero
    // would never reach an end. A start that took either for a journal would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", endless));

    const InterruptedSaves first = CompleteInterruptedSaves(m_folder.path(), {});
    EXPECT_EQ(first.notes.size(), 2);
    EXPECT_THAT(first.notes.join('\n').toStdString(), HasSubstr("left alone"));
    // The second look at the same folder finds the same two journals and says nothing more.
    EXPECT_THAT(CompleteInterruptedSaves(m_folder.path(), {}).notes, ElementsAre());
    EXPECT_TRUE(QFileInfo(fifo).exists());
    // Checks the link itself; exists() would follow it to the device.
    EXPECT_TRUE(QFileInfo(endless).isSymLink());
}

TEST_F(FileTransaction, AJournalThatAKillCutShortBeforeItsFirstLineIsRemoved)
{
    Write("main.cuix", "saved once, so that the folder has seen a save");
    const QString journal = Path(".main.cuix.velmora-00000000000000ab.journal");
    // Both ways of being cut before the first line is complete: nothing written yet, and a
    // beginning without its line end.
    for (const QByteArray& content : {QByteArray(), QByteArray("velmora sa")}) {
        QFile file(journal);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const InterruptedSaves found = CompleteInterruptedSaves(m_folder.path(), {});
        EXPECT_THAT(found.notes, ElementsAre());
        EXPECT_FALSE(QFile::exists(journal)) << content.constData();
    }
}

TEST_F(FileTransaction, ASaveWaitsForTheLockOfAnotherAndThenSaysItIsBusy)
{
    // Held in an optional so that reset() can release it in the middle of the test.
    std::optional<CSaveLock> other(std::in_place, m_folder.path(), std::chrono::milliseconds(0));
    try {
        const CSaveLock second(m_folder.path(), std::chrono::milliseconds(50));
        FAIL() << "Two saves held the same folder.";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code, CSaveLock::kBusyCode);
        EXPECT_THAT(error.reason.toStdString(), HasSubstr("Another Velmora is saving"));
    }
    other.reset();
    // Waits for no time at all, so it succeeds only if the release above took effect at once.
    EXPECT_NO_THROW(CSaveLock(m_folder.path(), std::chrono::milliseconds(0)));
}

TEST_F(FileTransaction, AReplacedFileKeepsItsModeAndOwnerAndGetsANewInode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another user.";
    Write("main.cuix", "old");
    const QByteArray name = QFile::encodeName(Path("main.cuix"));
    ASSERT_EQ(chown(name.constData(), 1234, 5678), 0);
    ASSERT_EQ(chmod(name.constData(), 0640), 0);
    struct stat before = {};
    ASSERT_EQ(stat(name.constData(), &before), 0);
    // The second name does two things. It would show a write in place, as both names would then
    // change. It also keeps the old inode in use, so its number can't be given to the new file and
    // the comparison of inodes is reliable.
    ASSERT_EQ(link(name.constData(), QFile::encodeName(Path("second name")).constData()), 0);

    ReplaceFile(Path("main.cuix"), "new");
    struct stat after = {};
    ASSERT_EQ(stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, 1234U);
    EXPECT_EQ(after.st_gid, 5678U);
    // The mask drops the bits for the kind of file and keeps the permissions with the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    EXPECT_NE(after.st_ino, before.st_ino);
    // The other name of the file keeps what it held.
    EXPECT_EQ(Read(Path("second name")), "old");
}

TEST_F(FileTransaction, AFileThatThisProcessMayNotWriteIsNotReplacedThoughItsFolderAllowsIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can act as another user.";
    Write("main.cuix", "root's");
    // Gives everyone full access to the folder, so a rename into it would succeed for the other
    // user. The refusal must come from the file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7777)));
    const pid_t other = fork();
    if (other == 0) {
        alarm(10);
        // The group goes first: once the user is no longer root, the process may not change its
        // group. Exit code 2 means the switch failed, 1 that the file was replaced and 0 that the
        // save was refused.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        try {
            ReplaceFile(Path("main.cuix"), "another user's");
        } catch (const FileError&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save was not refused";
    EXPECT_EQ(Read(Path("main.cuix")), "root's");
}

TEST_F(FileTransaction, AFileWithoutWritePermissionIsNeverReplaced)
{
    Write("main.cuix", "old");
    ASSERT_TRUE(QFile::setPermissions(Path("main.cuix"), QFile::ReadOwner | QFile::ReadGroup));
    // Not skipped for root: the kernel would let root write despite the mode, and the folder
    // allows a rename, so the missing write permission itself has to be respected.
    EXPECT_THROW(ReplaceFile(Path("main.cuix"), "new"), FileError);
    EXPECT_EQ(Read(Path("main.cuix")), "old");
    EXPECT_THAT(Leftovers(), ElementsAre());
}

} // namespace
