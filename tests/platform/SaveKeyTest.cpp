// A save never stops for its key: where no usable key can be had it goes on, with a journal that no start obeys, and
// says so once; and nothing in the state folder is changed through a link or when it is another user's.

#include "platform/SaveKey.h"
#include "platform/SaveJournal.h"
#include "support/core/Apart.h"
#include "support/core/FileContent.h"
#include "support/core/NoModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Lines as gmock's text matchers take them.
std::vector<std::string> Std(const QStringList& lines)
{
    // The order of the lines is kept, as ElementsAre compares place by place.
    std::vector<std::string> converted;
    for (const QString& line : lines)
        converted.push_back(line.toStdString());
    return converted;
}

// Serves as user and as group: where the tests run as root they give files to it, and their
// children turn into it to meet folders they may not write.
constexpr uid_t kNobody = 65534;

// Looks at a link itself, not at what it leads to, and takes in the set-id and sticky bits beside
// the permissions. A path that can't be looked at gives 0, so a missing file never passes for one
// with the expected mode.
mode_t ModeOf(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// chmod is not narrowed by the umask, so the mode is exactly the one asked for, which a mode given
// at creation would not be. It follows links. A failed assertion leaves only this function; the
// calling test goes on, marked as failed.
void SetMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

/// Replaces the file by a new one, as a program that saves its files whole does.
void WriteAnew(const QString& path, const QByteArray& content)
{
    // The rename within one folder puts a new file under the old name at once, so no reader meets
    // a half-written one.
    WriteContent(path + ".tmp", content);
    ASSERT_EQ(::rename(QFile::encodeName(path + ".tmp").constData(), QFile::encodeName(path).constData()), 0);
}

/// Saves in a folder of their own, with a state folder of their own.
class SaveKey : public testing::Test
{
protected:
    /// Small enough to stop a save in the middle of a staged file, large enough for its journal.
    static constexpr rlim_t kSizeLimit = 4096;

    // The value the environment had is taken before SetStateHome changes it, and the destructor
    // puts it back.
    SaveKey() : m_savedState(qgetenv("XDG_STATE_HOME"))
    {
        // Of the two folders only this one is made here. The state home is merely named, so that
        // each test chooses what a save finds there: nothing, a link, a folder of another user's.
        QDir().mkpath(Path("files"));
        WriteContent(Path("files/main.cuix"), "old main");
        WriteContent(Path("files/a.cuix"), "old a");
        SetStateHome(Path("state"));
    }
    ~SaveKey() override
    {
        // A test that stops at a failed assertion leaves no seam that captures its locals.
        SetTagSource({});
        SetStepObserver({});
        // The variable belongs to the whole process: left as it is, it would name a folder that
        // goes away with m_folder.
        qputenv("XDG_STATE_HOME", m_savedState);
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QString State() const { return m_stateHome + "/velmora"; }
    void SetStateHome(const QString& home)
    {
        // Both must change together: State() is built from the member, while the code under test
        // goes by the environment.
        m_stateHome = home;
        qputenv("XDG_STATE_HOME", QFile::encodeName(home));
    }

    /// Saves both files; answers what the save has for the command line.
    QStringList SaveBoth(const QByteArray& version) const
    {
        // The version leads both contents, so "new" gives "new main" and "new a". The notes are
        // asked for after the commit, when it is known what the save had to do without.
        CFileTransaction transaction(Path("files/main.cuix"));
        transaction.Stage(Path("files/main.cuix"), version + " main");
        transaction.Stage(Path("files/a.cuix"), version + " a");
        transaction.Commit();
        return transaction.Settled().notes;
    }

    QByteArrayList Contents() const
    {
        // main.cuix comes first, then a.cuix; the expected lists of the tests rely on that order.
        return {ReadContent(Path("files/main.cuix")), ReadContent(Path("files/a.cuix"))};
    }

    QStringList Leftovers() const
    {
        // Staged files and journals begin with a dot and are listed only with QDir::Hidden;
        // QDir::System adds pipes and dangling links. The lock file may stay behind after a save,
        // so it doesn't count. The list is sorted by name, which lets two calls be compared.
        QStringList names = QDir(Path("files")).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(".velmora.lock");
        names.removeAll("main.cuix");
        names.removeAll("a.cuix");
        return names;
    }

    void MakeKey(mode_t mode) const
    {
        // The folder is made fit first, so that a refusal can come only from the mode given to the
        // key: 0600 makes a usable key, 0644 one that is refused. It may be called again over an
        // existing key, which then gets the new mode.
        QDir().mkpath(State());
        SetMode(State(), 0700);
        WriteContent(State() + "/journal.key", QByteArray(32, 'k'));
        SetMode(State() + "/journal.key", mode);
    }

    // Declared first, as the constructor's body already builds paths from it. The folder and all
    // it holds are removed with the fixture.
    QTemporaryDir m_folder;
    QByteArray m_savedState;
    QString m_stateHome;
};

// Each case spoils the state folder or the key in one way, then saves twice. Both saves must go
// through; the first has one note with the reason, the second has none.
TEST_F(SaveKey, ASaveWithoutAUsableKeySavesAllTheSameAndSaysSoOnce)
{
    const struct
    {
        // Names the case in a failure and is also part of the content it saves, so a file left
        // from another case can't pass for this one's.
        const char* what;
        // Set where the case needs chown to another user, which takes root; for other users the
        // case is skipped.
        bool asRoot;
        std::function<void()> make;
        /// What the note says is wrong, after the state folder or the key.
        const char* why;
        /// What must have stayed as it was.
        std::function<void()> check;
    } cases[] = {
        {"a state folder that can't be made", false,
         [&] {
             // A regular file stands where the parent folder should be, so making the folder below
             // it fails with ENOTDIR, whose text ends the note. This holds for root as well,
             // unlike a folder without write permission.
             WriteContent(Path("a file"), "");
             SetStateHome(Path("a file"));
         },
         " can't be used: it can't be made: Not a directory.", [] {}},
        {"a state folder that is a link", false,
         [&] {
             QDir().mkpath(m_stateHome);
             QDir().mkpath(Path("linked"));
             // A mode other than 0700, so that a save that tightened the folder through the link
             // would show in the check.
             SetMode(Path("linked"), 0755);
             ASSERT_TRUE(QFile::link(Path("linked"), State()));
         },
         " can't be used: it is a link.",
         [&] {
             // chmod follows links, so a change meant for the state folder would land here; a key
             // written through the link would appear in the listing.
             EXPECT_EQ(ModeOf(Path("linked")), 0755U);
             EXPECT_THAT(QDir(Path("linked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
         }},
        {"a state folder of another user's", true,
         [&] {
             QDir().mkpath(State());
             // Again open to others on purpose: had the save made the folder private before
             // looking at its owner, the mode would no longer be 0755 afterwards.
             SetMode(State(), 0755);
             ASSERT_EQ(::chown(QFile::encodeName(State()).constData(), kNobody, kNobody), 0);
         },
         " can't be used: it belongs to another user.",
         [&] {
             EXPECT_EQ(ModeOf(State()), 0755U);
             EXPECT_FALSE(QFile::exists(State() + "/journal.key"));
         }},
        {"a key that others may read", false, [&] { MakeKey(0644); }, "/journal.key can't be used: others may read it.",
         [&] { EXPECT_EQ(ModeOf(State() + "/journal.key"), 0644U); }},
        {"a key that is a pipe", false,
         [&] {
             QDir().mkpath(State());
             SetMode(State(), 0700);
             // Owner and mode are those of a good key, so only the kind of file can be refused. A
             // plain open of a pipe for reading waits for a writer, so a save that didn't guard
             // against it would hang here.
             ASSERT_EQ(mkfifo(QFile::encodeName(State() + "/journal.key").constData(), 0600), 0);
         },
         "/journal.key can't be used: it is not a regular file.", [] {}},
        {"a key of another user's", true,
         [&] {
             // The key is good in content and mode and its folder is the runner's own; only the
             // owner of the key is wrong.
             MakeKey(0600);
             ASSERT_EQ(::chown(QFile::encodeName(State() + "/journal.key").constData(), kNobody, kNobody), 0);
         },
         "/journal.key can't be used: it belongs to another user.",
         [&] { EXPECT_EQ(ReadContent(State() + "/journal.key"), QByteArray(32, 'k')); }},
    };
    // Counts the cases that run, not those in the table: without root two of the six are skipped
    // and the folders are state1 to state4.
    int number = 0;
    for (const auto& [what, asRoot, make, why, check] : cases) {
        if (asRoot && geteuid() != 0)
            continue;
        // Each case has a state folder of its own, so that nothing the last one left, or told, counts.
        SetStateHome(Path(QStringLiteral("state%1").arg(++number)));
        // Comes after the new state home is set, as the cases build on it; the first one replaces
        // it by a home of its own.
        make();
        const QStringList notes = SaveBoth(QByteArray("new ") + what);
        EXPECT_EQ(Contents(), QByteArrayList({QByteArray("new ") + what + " main", QByteArray("new ") + what + " a"}))
            << what;
        // Stops here unless there is exactly one note, since the next lines take the first of the
        // list.
        ASSERT_EQ(notes.size(), 1) << what;
        // Reasons about the folder begin with a space, as the folder's path stands right before
        // them; those about the key begin with its name within that folder.
        EXPECT_THAT(notes.front().toStdString(), HasSubstr(why)) << what;
        EXPECT_THAT(notes.front().toStdString(), HasSubstr("cut short would be left for you")) << what;
        // Once in the life of the program.
        EXPECT_THAT(SaveBoth("newer"), IsEmpty()) << what;
        EXPECT_THAT(Leftovers(), IsEmpty()) << what;
        // Runs after both saves, so the second one too must have left everything as it was.
        check();
    }
}

TEST_F(SaveKey, AStateFolderThatOthersMayReadStillWhereItsModeCantBeSetGivesNoKey)
{
    QDir().mkpath(State());
    SetMode(State(), 0755);
    // The failing of mode changes holds for a whole process, so it is set in one of its own. That
    // process answers 2 if it could not be set up, 1 if the note or the contents are wrong, and 0
    // if all is well.
    EXPECT_EQ(RunApart([&] {
                  if (!FailModeChanges(EPERM))
                      return 2;
                  const QStringList notes = SaveBoth("new");
                  const bool told = notes.size() == 1 && notes.front().contains(State() + " can't be used: others may "
                                                                                          "read it.");
                  return told && Contents() == QByteArrayList({"new main", "new a"}) ? 0 : 1;
              }),
              0);
    EXPECT_FALSE(QFile::exists(State() + "/journal.key"));
}

TEST_F(SaveKey, AKeyIsMadeWholeAndAnEmptyOneIsMadeAnew)
{
    // A key of no bytes, as a kill between the creation of a key and its write left one.
    QDir().mkpath(State());
    // Folder and key have the modes of usable ones, so that only the missing bytes matter.
    SetMode(State(), 0700);
    WriteContent(State() + "/journal.key", "");
    SetMode(State() + "/journal.key", 0600);
    // An empty key is no reason for a note: it is replaced, and the save is guarded as usual.
    EXPECT_THAT(SaveBoth("new"), IsEmpty());
    EXPECT_EQ(Contents(), QByteArrayList({"new main", "new a"}));
    const QByteArray key = ReadContent(State() + "/journal.key");
    EXPECT_EQ(key.size(), 32);
    // What is on disk and what the program goes on using must be the same key, or a later start
    // could not check this program's journals.
    EXPECT_EQ(key, JournalKey());
    EXPECT_EQ(ModeOf(State() + "/journal.key"), 0600U);
    // Nothing but the key: the name it was written under is gone.
    EXPECT_THAT(QDir(State()).entryList(QDir::Files | QDir::Hidden | QDir::System), ElementsAre("journal.key"));
}

// Each case kills a save in a process of its own while the key is unusable, lets another program
// act, and then plays the start. The start must change no file and tell, in one note, what it can
// bear out by looking at the contents.
TEST_F(SaveKey, AKilledSaveWithAnUncheckedJournalIsLeftAsItWasAndAStartTellsOnlyWhatItChecked)
{
    int tags = 0;
    // Tags are a counter written as 16 hexadecimal digits, so the first is 0000000000000001 and
    // the test can work out the hidden names beforehand.
    SetTagSource([&] { return QStringLiteral("%1").arg(++tags, 16, 16, QChar('0')); });
    // The journal takes the first tag of a save, its files the ones after it.
    int tag = 0;
    // Offset 0 is the journal, 1 the first file staged, 2 the second. In the first case tag is 1,
    // so side("a.cuix", 2, ".new") is files/.a.cuix.velmora-0000000000000003.new.
    const auto side = [&](const char* name, int offset, const char* suffix) {
        return Path(
            QStringLiteral("files/.%1.velmora-%2%3").arg(name).arg(tag + offset, 16, 16, QChar('0')).arg(suffix));
    };
    const QString main = Path("files/main.cuix");
    const QString a = Path("files/a.cuix");
    const auto saveBoth = [&](const QByteArray& aContent, const std::function<void()>& beforeCommit) {
        CFileTransaction transaction(main);
        transaction.Stage(main, QByteArray("new main"));
        transaction.Stage(a, aContent);
        // Prepared apart from the commit, so that a case can kill the save, or start to watch it,
        // when everything is staged and no file has been replaced yet.
        transaction.Prepare();
        beforeCommit();
        transaction.Commit();
    };
    const auto settleEach = [&] {
        return QStringLiteral(" For each file, keep the content you want under its name and remove the hidden files "
                              "named with it; then remove %1.")
            .arg(side("main.cuix", 0, ".journal"));
    };
    const auto killOnceMainIsNew = [&] {
        // The observer is called at the steps of the save and strikes at the first one that finds
        // main.cuix new, while a.cuix is still old. SIGKILL lets no destructor tidy up. It is set
        // within the child, so the test's own process is never watched.
        SetStepObserver([&] {
            if (ReadContent(main) == "new main")
                raise(SIGKILL);
        });
    };
    const struct
    {
        const char* what;
        std::function<void()> save;
        /// What another program does before the start.
        std::function<void()> meanwhile;
        // What the files hold after the kill and after meanwhile, and still hold once the start
        // has looked at them.
        QByteArrayList contents;
        /// What the note says after its first sentence.
        std::function<QString()> told;
    } cases[] = {
        {"killed at its commit",
         [&] { saveBoth("new a", [] { raise(SIGKILL); }); },
         [] {},
         {"old main", "old a"},
         [&] {
             // Nothing was replaced, so each .old equals the file under its name and can go, while
             // the .new holds the only copy of what was saved.
             return QStringLiteral(" These hold what they held before it: %1 (what the save wrote for it is in %2; %3 "
                                   "holds the same and can be removed), %4 (what the save wrote for it is in %5; %6 "
                                   "holds the same and can be removed).")
                        .arg(main, side("main.cuix", 1, ".new"), side("main.cuix", 1, ".old"), a,
                             side("a.cuix", 2, ".new"), side("a.cuix", 2, ".old")) +
                    settleEach();
         }},
        {"killed once main.cuix was in place",
         [&] { saveBoth("new a", killOnceMainIsNew); },
         [] {},
         {"new main", "old a"},
         [&] {
             // The two files now stand on different sides of the save. For main.cuix only the .old
             // is worth naming, as its new content is already under its name.
             return QStringLiteral(" These files hold what the save wrote: %1 (what it held before is in %2). These "
                                   "hold what they held before it: %3 (what the save wrote for it is in %4; %5 holds "
                                   "the same and can be removed).")
                        .arg(main, side("main.cuix", 1, ".old"), a, side("a.cuix", 2, ".new"),
                             side("a.cuix", 2, ".old")) +
                    settleEach();
         }},
        {"written since by another program, once main.cuix was in place",
         [&] { saveBoth("new a", killOnceMainIsNew); },
         [&] {
             // Neither content is one the save knew, old or new, so the note can only say that the
             // files were written since, and where both earlier contents are.
             WriteAnew(main, "later main");
             WriteAnew(a, "later a");
         },
         {"later main", "later a"},
         [&] {
             return QStringLiteral(" %1 has been written since (what it held before is in %2). %3 has been written "
                                   "since (what the save wrote for it is in %4; what it held before is in %5).")
                        .arg(main, side("main.cuix", 1, ".old"), a, side("a.cuix", 2, ".new"),
                             side("a.cuix", 2, ".old")) +
                    settleEach();
         }},
        {"killed once main.cuix was in place, and what it wrote for a.cuix cut short since",
         [&] { saveBoth("new a", killOnceMainIsNew); },
         [&] { WriteContent(side("a.cuix", 2, ".new"), "new"); },
         {"new main", "old a"},
         [&] {
             // "new" is neither "new a" nor "old a", so the staged file is not offered as the
             // saved content; the .old of a.cuix still matches and is.
             return QStringLiteral(" These files hold what the save wrote: %1 (what it held before is in %2). These "
                                   "hold what they held before it: %3 (%4 holds neither what the save wrote nor what "
                                   "the file held; %5 holds the same and can be removed).")
                        .arg(main, side("main.cuix", 1, ".old"), a, side("a.cuix", 2, ".new"),
                             side("a.cuix", 2, ".old")) +
                    settleEach();
         }},
        {"cut short by the limit of a file's size while it writes a.cuix",
         [&] {
             // Going over the size limit raises SIGXFSZ, which ends the process and by default
             // dumps core; the limit of 0 keeps a core file from being written.
             const struct rlimit noCore = {0, 0};
             const struct rlimit limit = {kSizeLimit, kSizeLimit};
             // Without the limits there is no kill: the child ends with 0, and the check for -1
             // below fails.
             if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
                 return;
             // 8192 bytes against a limit of 4096: the staged a.cuix is cut in the middle, while
             // "new main" and the journal fit.
             saveBoth(QByteArray(2 * kSizeLimit, 'a'), [] {});
         },
         [&] { ASSERT_EQ(QFileInfo(side("a.cuix", 2, ".new")).size(), kSizeLimit); },
         {"old main", "old a"},
         [&] {
             // Here there is nothing to choose between, as no file was replaced; so the advice is
             // to remove what was left, without the sentence of settleEach.
             return QStringLiteral(" It had not committed, and replaced no file. What it left beside the files is "
                                   "unfinished: %1, %2. You can remove these and %3.")
                 .arg(side("main.cuix", 1, ".new"), side("a.cuix", 2, ".new"), side("main.cuix", 0, ".journal"));
         }},
        {"a save of one file killed after its rename",
         [&] {
             CFileTransaction transaction(main);
             transaction.Stage(main, QByteArray("new main"));
             // Set after staging and before the commit, so the kill comes once the rename has put
             // "new main" in place.
             killOnceMainIsNew();
             transaction.Commit();
         },
         [] {},
         {"new main", "old a"},
         [&] {
             // With one file, replaced by a single rename, the content is whole on either side of
             // the kill, so the note need not tell which one it is.
             return QStringLiteral(" It had not committed: %1 holds, whole, either what it held before or what the "
                                   "save wrote for it. You can remove %2.")
                 .arg(main, side("main.cuix", 0, ".journal"));
         }},
        {"killed after another program's file was found under a staged name",
         [&] {
             // a.cuix is staged first here and takes offset 1, so main.cuix would get offset 2,
             // the name that is taken now. The note names only the a.cuix file as left by the
             // save: the other program's must not be offered for removal.
             WriteContent(side("main.cuix", 2, ".new"), "another program's");
             CFileTransaction transaction(main);
             transaction.Stage(a, QByteArray("new a"));
             EXPECT_THROW(transaction.Stage(main, QByteArray("new main")), FileError);
             raise(SIGKILL);
         },
         [] {},
         {"old main", "old a"},
         [&] {
             return QStringLiteral(" It had not committed, and replaced no file. What it left beside the files is "
                                   "unfinished: %1. You can remove these and %2.")
                 .arg(side("a.cuix", 1, ".new"), side("main.cuix", 0, ".journal"));
         }},
    };
    for (const auto& [what, save, meanwhile, contents, told] : cases) {
        // Makes the key unusable again in each round, as the round before ended with it at 0600.
        MakeKey(0644);
        // Set before the child starts, so that the names from side() are the same in the child and
        // here.
        tag = tags + 1;
        const int stopped = RunApart([&] {
            save();
            return 0;
        });
        // -1 stands for a child that was killed; one whose save ran to its end would give 0.
        ASSERT_EQ(stopped, -1) << what;
        // The child counted in its own copy of the memory, so the three tags of a save of two
        // files are added here. The next round's journal then has tag 4, and no name is used
        // twice.
        tags += 3;
        meanwhile();
        ASSERT_EQ(Contents(), contents) << what;
        const QStringList left = Leftovers();
        const QString journal = side("main.cuix", 0, ".journal");
        EXPECT_TRUE(ReadContent(journal).startsWith(UncheckedJournalHeader() + '\n')) << what;

        // The start's own key is fine by now: the journal is still not obeyed.
        SetMode(State() + "/journal.key", 0600);
        const InterruptedSaves found = CompleteInterruptedSaves(Path("files"), {});
        EXPECT_THAT(found.completed, IsEmpty()) << what;
        // The whole text is compared, and there must be no second note.
        EXPECT_THAT(Std(found.notes), ElementsAre(journal.toStdString() +
                                                  " records a save that no key could check, and was left alone: "
                                                  "what it left is for you to settle." +
                                                  told().toStdString()))
            << what;
        EXPECT_EQ(Contents(), contents) << what;
        // Even the files that the note calls removable are still there: removing them is left to
        // the user.
        EXPECT_EQ(Leftovers(), left) << what;
        // Once in the life of the program.
        EXPECT_THAT(CompleteInterruptedSaves(Path("files"), {}).notes, IsEmpty()) << what;
        for (const QString& name : left)
            QFile::remove(Path("files/" + name));
        WriteContent(main, "old main");
        WriteContent(a, "old a");
    }
}

TEST_F(SaveKey, WhatKilledVelmorasLeftWhileTheyMadeTheKeyIsRemoved)
{
    // With a key the existing one must be kept, without one a new one is made; the leftovers have
    // to go either way.
    for (const bool hasKey : {true, false}) {
        SetStateHome(Path(hasKey ? "with a key" : "without a key"));
        QDir().mkpath(State());
        SetMode(State(), 0700);
        if (hasKey)
            MakeKey(0600);
        for (const char* name : {"journal.key.0123456789abcdef.new", "journal.key.fedcba9876543210.new"})
            WriteContent(State() + '/' + name, QByteArray(32, 'x'));
        // Begins like a temporary key but goes on after it, so a removal that matched only the
        // start of the name would take a file of the user's.
        WriteContent(State() + "/journal.key.0123456789abcdef.new.mine", "the user's own");
        EXPECT_THAT(SaveBoth("new"), IsEmpty()) << hasKey;
        EXPECT_THAT(QDir(State()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                    ElementsAre("journal.key", "journal.key.0123456789abcdef.new.mine"))
            << hasKey;
        EXPECT_EQ(JournalKey().size(), 32);
    }
}

TEST_F(SaveKey, AnEmptyKeyIsReplacedOnlyWhileItIsStillEmpty)
{
    QDir().mkpath(State());
    SetMode(State(), 0700);
    WriteContent(State() + "/journal.key", "");
    SetMode(State() + "/journal.key", 0600);
    // Another Velmora makes the key meanwhile, under the folder's lock.
    const int folder = ::open(QFile::encodeName(State()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Held from before the fork until the new key is in place, so the child can't get at the
    // folder's lock while the key is still the empty one.
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    int keyPipe[2];
    ASSERT_EQ(pipe(keyPipe), 0);
    const pid_t maker = fork();
    if (maker == 0) {
        // Should the child wait for the lock for ever, the alarm ends it and the test fails
        // instead of hanging.
        alarm(20);
        // The lock stays the parent's: it is held until every copy of the descriptor is closed.
        ::close(folder);
        const QByteArray key = JournalKey();
        // _exit leaves without running the destructors of the copied fixture, which would remove
        // the folder under the parent.
        _exit(write(keyPipe[1], key.constData(), key.size()) == key.size() ? 0 : 1);
    }
    // With the parent's own writing end closed, the read below ends if the child dies without an
    // answer, rather than waiting on.
    close(keyPipe[1]);
    // Time for the child to find the empty key and come to wait for the lock; what it saw is then
    // out of date when it gets in.
    usleep(200'000);
    const QByteArray other(32, 'o');
    // Written under another name and then renamed, so the child can meet the empty key or the
    // whole new one, nothing between.
    WriteContent(State() + "/other.new", other);
    SetMode(State() + "/other.new", 0600);
    ASSERT_EQ(::rename(QFile::encodeName(State() + "/other.new").constData(),
                       QFile::encodeName(State() + "/journal.key").constData()),
              0);
    ::close(folder);
    QByteArray key(32, '\0');
    EXPECT_EQ(read(keyPipe[0], key.data(), key.size()), key.size());
    int status = 0;
    waitpid(maker, &status, 0);
    close(keyPipe[0]);
    // The child must look again once it has the lock: it answers the key it found there, and the
    // file has not been overwritten with one of its own.
    EXPECT_EQ(key, other);
    EXPECT_EQ(ReadContent(State() + "/journal.key"), other);
}

TEST_F(SaveKey, AStateFolderOrKeyOfAnotherUsersIsNamedAsSuch)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another user.";
    // A temporary folder is made for its owner alone; the child, as another user, has to pass
    // through it to reach the state folder.
    SetMode(m_folder.path(), 0755);
    QDir().mkpath(m_stateHome);
    SetMode(m_stateHome, 0755);
    const struct
    {
        const char* what;
        std::function<void()> make;
        QString refused;
    } cases[] = {
        {"a state folder of another user's", [&] { SetMode((QDir().mkpath(State()), State()), 0700); }, State()},
        {"a key of another user's",
         [&] {
             MakeKey(0600);
             // Only the folder is given away: the child finds a state folder of its own with a key
             // of root's, and the refusal has to name the key.
             ASSERT_EQ(::chown(QFile::encodeName(State()).constData(), kNobody, kNobody), 0);
         },
         State() + "/journal.key"},
    };
    for (const auto& [what, make, refused] : cases) {
        make();
        EXPECT_EQ(RunApart([&] {
                      // The group goes first, since a process that has given up root may no longer
                      // change it. There is no way back from this, hence the child.
                      if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                          return 2;
                      try {
                          JournalKey();
                          return 3;
                      } catch (const FileError& error) {
                          return error.reason == refused + " can't be used: it belongs to another user." ? 0 : 1;
                      }
                  }),
                  0)
            << what;
        // Both cases use the same state folder, with different owners, so the second must not find
        // that of the first.
        QDir(State()).removeRecursively();
    }
}

TEST_F(SaveKey, EverySpellingOfAMainFileInAFolderThatCantBeWrittenTakesOnePlace)
{
    const bool asRoot = geteuid() == 0;
    SetMode(m_folder.path(), 0755);
    QDir().mkpath(Path("admin"));
    WriteContent(Path("admin/main.cuix"), "old main");
    QDir().mkpath(Path("links"));
    ASSERT_TRUE(QFile::link(Path("admin"), Path("links/admin")));
    ASSERT_TRUE(QFile::link(Path("admin/main.cuix"), Path("links/main.cuix")));
    QDir().mkpath(m_stateHome);
    // Modes don't hold root back, so as root the child becomes kNobody, who can't write the folder
    // of root's but owns the state home. Any other user takes the write permission from its own
    // folder instead.
    if (asRoot)
        ASSERT_EQ(::chown(QFile::encodeName(m_stateHome).constData(), kNobody, kNobody), 0);
    else
        SetMode(Path("admin"), 0555);
    // The file itself, a link to its folder, a link to the file, and a path that goes up again
    // from behind a link. If the place came from the spelling, two Velmoras could save the same
    // file under different locks.
    const QStringList spellings = {Path("admin/main.cuix"), Path("links/admin/main.cuix"), Path("links/main.cuix"),
                                   Path("links/admin/../admin/main.cuix")};
    EXPECT_EQ(RunApart([&] {
                  if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                      return 2;
                  const QString place = SavePlaceOf(spellings.front());
                  if (!place.startsWith(State() + "/saves/"))
                      return 3;
                  for (const QString& spelling : spellings) {
                      if (SavePlaceOf(spelling) != place || SavePlacesOf(spelling).front() != place)
                          return 1;
                  }
                  return 0;
              }),
              0);
    // Write permission is given back so that the temporary folder can be emptied at the end.
    SetMode(Path("admin"), 0755);
}

TEST_F(SaveKey, AMainFileWhoseFolderCantBeWrittenWithoutAStateFolderSavesItsPartialFilesWithoutALock)
{
    const bool asRoot = geteuid() == 0;
    SetMode(m_folder.path(), 0755);
    QDir().mkpath(Path("admin"));
    WriteContent(Path("admin/main.cuix"), "old main");
    QDir().mkpath(m_stateHome);
    QDir().mkpath(Path("linked"));
    // The main file's folder can't be written and the state folder is refused as a link, so there
    // is no place left for a lock.
    ASSERT_TRUE(QFile::link(Path("linked"), State()));
    // Its partial files lie where the user may write.
    QDir().mkpath(Path("parts"));
    // Open to everyone, as the child may run as kNobody while the folder belongs to root.
    SetMode(Path("parts"), 0777);
    if (!asRoot)
        SetMode(Path("admin"), 0555);
    EXPECT_EQ(
        RunApart([&] {
            if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                return 2;
            try {
                SavePlaceOf(Path("admin/main.cuix"));
                return 3;
            } catch (const FileError& error) {
                // Another name for the file would not help, and the reason names what is wrong.
                if (error.code != CSaveLock::kUnusableCode || error.reason != State() + " can't be used: it is a link.")
                    return 1;
            }
            // The lock and the journal only guard a save: without a place for them, it goes on and says so.
            for (const QByteArray content : {"new", "newer"}) {
                CFileTransaction transaction(Path("admin/main.cuix"));
                transaction.Stage(Path("parts/a.cuix"), content + " a");
                transaction.Stage(Path("parts/b.cuix"), content + " b");
                transaction.Commit();
                const QStringList notes = transaction.Settled().notes;
                // "new" is the first save of this process and must have the note; "newer" must
                // have none, as it has been told already.
                if (notes.size() != (content == "new" ? 1 : 0) ||
                    (!notes.isEmpty() && !notes.front().contains("without a lock or a journal, for " + State())))
                    return 4;
            }
            return ReadContent(Path("parts/a.cuix")) == "newer a" && ReadContent(Path("parts/b.cuix")) == "newer b" ? 0
                                                                                                                    : 5;
        }),
        0);
    SetMode(Path("admin"), 0755);
}

TEST_F(SaveKey, NoKeyIsWrittenInAStateFolderWhoseModeStaysOpenThoughItsChangeIsAnsweredAsDone)
{
    // As on exFAT mounted without a private umask: every folder has the mount's mode, whatever fchmod answers.
    QDir().mkpath(State());
    SetMode(State(), 0777);
    EXPECT_EQ(RunApart([&] {
                  if (!IgnoreModeChanges())
                      return 2;
                  // The journal is gone once the save ends, so its first line is caught on the
                  // way, at the first step that finds one.
                  QByteArray header;
                  SetStepObserver([&] {
                      const QStringList journals =
                          QDir(Path("files")).entryList({"*.journal"}, QDir::Files | QDir::Hidden);
                      if (header.isEmpty() && !journals.isEmpty())
                          header = ReadContent(Path("files/" + journals.front())).split('\n').front();
                  });
                  const QStringList notes = SaveBoth("new");
                  // The observer refers to the local header, so it is taken off before that goes
                  // out of scope.
                  SetStepObserver({});
                  const bool told =
                      notes.size() == 1 && notes.front().contains(State() + " can't be used: others may read it.");
                  // A correct note is not enough: the journal itself must be marked as one that no
                  // key checks.
                  if (!told || header != UncheckedJournalHeader())
                      return 1;
                  return Contents() == QByteArrayList({"new main", "new a"}) ? 0 : 3;
              }),
              0);
    // Folders and hidden files count too, so not even a temporary key may have been written in the
    // open folder.
    EXPECT_THAT(QDir(State()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                IsEmpty());
}

TEST_F(SaveKey, AKeyThatAnotherVelmoraPutsInPlaceWhileThisOneWritesItsOwnIsNeverReplaced)
{
    // Another Velmora, on a file system that can't lock, puts its key in place while this one flushes its own.
    const QByteArray other(32, 'o');
    for (const bool hasLinks : {true, false}) {
        SetStateHome(Path(hasLinks ? "with links" : "without links"));
        EXPECT_EQ(RunApart([&] {
                      // The other key is put in place at the first fsync, after this process has
                      // found none and before it gives its own its name.
                      const bool paused = RunAtFirstCall(__NR_fsync, [&] {
                          WriteContent(State() + "/other.new", other);
                          ::chmod(QFile::encodeName(State() + "/other.new").constData(), 0600);
                          ::rename(QFile::encodeName(State() + "/other.new").constData(),
                                   QFile::encodeName(State() + "/journal.key").constData());
                      });
                      // A hard link fails when the name is taken, which protects the other key;
                      // with links refused as well, the key must be spared by other means.
                      if (!paused || (!hasLinks && !FailHardLinks(EPERM)))
                          return 2;
                      // The process has to take over the key that came first, for two programs
                      // with different keys could not check each other's journals.
                      return JournalKey() == other ? 0 : 1;
                  }),
                  0)
            << hasLinks;
        EXPECT_EQ(ReadContent(State() + "/journal.key"), other) << hasLinks;
        // Its own key, written in vain, has been removed under its temporary name too.
        EXPECT_THAT(QDir(State()).entryList(QDir::Files | QDir::Hidden | QDir::System), ElementsAre("journal.key"))
            << hasLinks;
    }
}

TEST_F(SaveKey, ATemporaryKeyOfAnotherUsersIsLeftAlone)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    MakeKey(0600);
    const QString temporary = State() + "/journal.key.0123456789abcdef.new";
    WriteContent(temporary, QByteArray(32, 'x'));
    // Root could remove this file whoever owns it, so if it stays, that is because its owner was
    // looked at and not because the removal was denied.
    ASSERT_EQ(::chown(QFile::encodeName(temporary).constData(), kNobody, kNobody), 0);
    EXPECT_THAT(SaveBoth("new"), IsEmpty());
    EXPECT_EQ(JournalKey(), QByteArray(32, 'k'));
    EXPECT_EQ(ReadContent(temporary), QByteArray(32, 'x'));
}

} // namespace
