// What a start does with what a save left on disk: only its own journal is obeyed, only through its own files, and a
// file is known by what it holds.

#include "platform/SaveJournal.h"
#include "platform/FileTransaction.h"
#include "platform/Paths.h"
#include "platform/SaveKey.h"
#include "support/core/ConcurrentWriter.h"
#include "support/core/FileContent.h"
#include "support/core/NoModes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Lines as gmock's text matchers take them.
std::vector<std::string> Std(const QStringList& lines)
{
    std::vector<std::string> converted;
    for (const QString& line : lines)
        converted.push_back(line.toStdString());
    return converted;
}

/// Replaces the file by a new one, as a program that saves its files whole does.
void WriteAnew(const QString& path, const QByteArray& content)
{
    WriteContent(path + ".tmp", content);
    ASSERT_EQ(rename(QFile::encodeName(path + ".tmp").constData(), QFile::encodeName(path).constData()), 0);
}

/// Runs `save` in a process of its own that is killed right after its `step`th step, as a kill or a power cut could
/// stop it. True when it was killed; false when the save ended before that step.
bool KilledAtStep(int step, const std::function<void()>& save)
{
    const pid_t saver = fork();
    if (saver == 0) {
        alarm(20);
        int done = 0;
        SetStepObserver([&] {
            if (++done == step)
                raise(SIGKILL);
        });
        try {
            save();
        } catch (const FileError&) {
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) << "the save failed at step " << step;
    return WIFSIGNALED(status);
}

/// Replaces every file of the folder by a copy of itself, with the same bytes and times and a new inode, as a file
/// system that numbers its files anew at each mount shows them after a power cut.
void CopyEveryFileAnew(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder + '/' + name;
        const QByteArray native = QFile::encodeName(path);
        struct stat status = {};
        ASSERT_EQ(lstat(native.constData(), &status), 0);
        const QString copy = folder + "/copy.tmp";
        ASSERT_TRUE(QFile::copy(path, copy));
        const struct timespec times[] = {status.st_atim, status.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
        ASSERT_EQ(rename(QFile::encodeName(copy).constData(), native.constData()), 0);
    }
}

class SaveJournal : public testing::Test
{
protected:
    static constexpr qsizetype kBogusJournalBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kBogusJournalLines = 256 * 1024;
    static constexpr qsizetype kBogusSaveBytes = 2 * 1024 * 1024;
    static constexpr int kTimedSaves = 6;

    SaveJournal()
    {
        QDir().mkpath(Path("other"));
        QDir().mkpath(Path("elsewhere"));
        WriteContent(Path("main.cuix"), "old main");
        WriteContent(Path("a.cuix"), "old a");
        WriteContent(Path("other/b.cuix"), "old b");
        // The folder has seen a save: it has a lock.
        const CSaveLock lock(m_folder.path(), std::chrono::milliseconds(0));
    }
    ~SaveJournal() override
    {
        SetStepObserver({});
        SetTagSource({});
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }

    QByteArrayList Contents() const
    {
        return {ReadContent(Path("main.cuix")), ReadContent(Path("a.cuix")), ReadContent(Path("other/b.cuix"))};
    }

    void SaveAll(const QByteArray& version) const
    {
        CFileTransaction transaction(Path("main.cuix"));
        transaction.Stage(Path("main.cuix"), version + " main");
        transaction.Stage(Path("a.cuix"), version + " a");
        transaction.Stage(Path("other/b.cuix"), version + " b");
        transaction.Commit();
    }

    /// What a start does before it reads the files.
    InterruptedSaves Start() const
    {
        InterruptedSaves found = CompleteInterruptedSaves(m_folder.path(), {});
        found += CompleteInterruptedSaves(Path("other"), {});
        // Said on the command line.
        ForgetSaid(found);
        return found;
    }

    /// A save of the three files killed once main.cuix and a.cuix are in place, and b.cuix written by another program
    /// since, so that a start takes it back. False when the save ended before that.
    bool LeaveATakeBack() const
    {
        if (!KilledAtStep(13, [&] { SaveAll("new"); }))
            return false;
        WriteAnew(Path("other/b.cuix"), "other's b");
        return true;
    }

    /// Where a start keeps what it did with the one journal that a save left.
    QString RecordOfTheJournalLeft() const
    {
        const QString journal = Path(Leftovers().filter(".journal").front());
        return journal.chopped(kJournalSuffix.size()) + kSaidSuffix;
    }

    QStringList Leftovers() const
    {
        QStringList names;
        for (const QString& folder : {m_folder.path(), Path("other"), Path("elsewhere")})
            names += QDir(folder).entryList({".*velmora*", "*.unsaved-*"}, QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(".velmora.lock");
        return names;
    }

    /// A journal beside the main file, written as this user's Velmora would write it, or with another key.
    QString PlantJournal(const QByteArrayList& lines, const QByteArray& key, int number) const
    {
        const QString path = Path(QStringLiteral(".main.cuix.velmora-%1.journal").arg(number, 16, 10, QChar('0')));
        QByteArray chain = JournalChainStart(path);
        QByteArray content = SignedLine(JournalHeader(), chain, key);
        for (const QByteArray& line : lines)
            content += SignedLine(line, chain, key);
        WriteContent(path, content);
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(SaveJournal, AStartObeysNoFileUnderAJournalsNameThatThisUsersVelmoraDidNotWrite)
{
    const QString victim = Path("elsewhere/important.txt");
    const QString planted = Path("elsewhere/.important.txt.velmora-00000000000000aa.new");
    const auto inode = [](const QString& path) {
        struct stat status = {};
        stat(QFile::encodeName(path).constData(), &status);
        return QByteArray::number(quint64(status.st_ino));
    };
    const auto record = [&](const char* kind) {
        return kind + (' ' + QFile::encodeName(victim)) + " 00000000000000aa";
    };
    const QByteArray otherKey(32, 'k');
    const QByteArray digest = QCryptographicHash::hash("planted", QCryptographicHash::Blake2b_256).toHex();
    const QByteArray victimDigest = QCryptographicHash::hash("victim's", QCryptographicHash::Blake2b_256).toHex();
    const struct
    {
        const char* what;
        std::function<QByteArray(const QString&)> journal;
    } cases[] = {
        {"an aborted save of the last format that made the victim",
         [&](const QString&) {
             return "velmora save 2\n" + record("stage") + '\n' + record("file") + ' ' + inode(victim) +
                    " -1 0 0 0\ncommit\nabort\n";
         }},
        {"a committed save of the last format that replaces the victim",
         [&](const QString&) {
             return "velmora save 2\n" + record("stage") + '\n' + record("file") + ' ' + inode(planted) + " 8 0 " +
                    inode(victim) + " 0\ncommit\n";
         }},
        {"a save of the last format that only staged",
         [&](const QString&) { return "velmora save 2\n" + record("stage") + '\n'; }},
        {"a committed save checked with another key",
         [&](const QString& path) {
             QByteArray chain = JournalChainStart(path);
             return SignedLine(JournalHeader(), chain, otherKey) + SignedLine(record("stage"), chain, otherKey) +
                    SignedLine(record("file") + " 7 " + digest + " 8 " + victimDigest, chain, otherKey) +
                    SignedLine("commit", chain, otherKey);
         }},
        {"a committed save with a line that was changed after it was checked",
         [&](const QString& path) {
             QByteArray chain = JournalChainStart(path);
             const QByteArray key = JournalKey();
             QByteArray content = SignedLine(JournalHeader(), chain, key) +
                                  SignedLine(StageRecord(Path("main.cuix"), "00000000000000aa"), chain, key);
             content.replace(QFile::encodeName(Path("main.cuix")), QFile::encodeName(victim));
             return content + SignedLine(record("file") + " 7 " + digest + " 8 " + victimDigest, chain, key) +
                    SignedLine("commit", chain, key);
         }},
    };
    int number = 0;
    for (const auto& [what, journal] : cases) {
        WriteContent(victim, "victim's");
        WriteContent(planted, "planted");
        const QString path = Path(QStringLiteral(".main.cuix.velmora-%1.journal").arg(++number, 16, 10, QChar('0')));
        WriteContent(path, journal(path));

        const InterruptedSaves found = Start();
        EXPECT_EQ(ReadContent(victim), "victim's") << what;
        EXPECT_EQ(ReadContent(planted), "planted") << what;
        EXPECT_THAT(found.completed, IsEmpty()) << what;
        EXPECT_THAT(Std(found.notes),
                    Contains(HasSubstr(path.toStdString() + " is not a journal of a save of this user's")))
            << what;
        QFile::remove(path);
    }
}

TEST_F(SaveJournal, AJournalOfThisUsersNamesOnlyPlainFullPaths)
{
    WriteContent(Path("elsewhere/important.txt"), "victim's");
    int number = 0;
    for (const QString& spelling : {Path("other/../elsewhere/important.txt"), Path("./elsewhere/important.txt"),
                                    QString("elsewhere/important.txt")}) {
        const QString path =
            PlantJournal({QFile::encodeName(spelling).prepend("stage ") + " 00000000000000aa"}, JournalKey(), ++number);
        WriteContent(Path("elsewhere/.important.txt.velmora-00000000000000aa.new"), "planted");
        EXPECT_THAT(Std(Start().notes), Contains(HasSubstr("left alone"))) << spelling.toStdString();
        EXPECT_EQ(ReadContent(Path("elsewhere/.important.txt.velmora-00000000000000aa.new")), "planted");
        QFile::remove(path);
    }
    EXPECT_EQ(ReadContent(Path("elsewhere/important.txt")), "victim's");
}

TEST_F(SaveJournal, AKillAtEachStepLeavesOneOutcomeAlsoWhenEveryFileIsNumberedAnew)
{
    const QByteArrayList old = Contents();
    const QByteArrayList saved = {"new main", "new a", "new b"};
    std::set<std::string> outcomes;
    int step = 1;
    for (; KilledAtStep(step, [&] { SaveAll("new"); }); ++step) {
        for (const QString& folder : {m_folder.path(), Path("other")})
            CopyEveryFileAnew(folder);
        const InterruptedSaves found = Start();
        const QByteArrayList now = Contents();
        ASSERT_TRUE(now == old || now == saved) << "a mix after a kill at step " << step;
        EXPECT_THAT(Leftovers(), ElementsAre()) << "step " << step;
        EXPECT_THAT(Std(found.notes), testing::Each(testing::StartsWith("Removed what an unfinished save had left")))
            << "step " << step;
        EXPECT_TRUE(found.completed.isEmpty() || now == saved) << "step " << step;
        outcomes.insert(now == saved ? "new" : "old");
        SaveAll("old");
    }
    EXPECT_THAT(outcomes, ElementsAre("new", "old"));
    EXPECT_GT(step, 8) << "the save has fewer steps than it should";
}

TEST_F(SaveJournal, ASaveThatFailedAndWasTakingItselfBackIsTakenBackWithoutRemovingAFile)
{
    // Killed once it has recorded that it fails, after two renames: the third file's name is taken by a folder.
    ASSERT_TRUE(KilledAtStep(99, [&] {
        CFileTransaction transaction(Path("main.cuix"));
        transaction.Stage(Path("main.cuix"), QByteArray("new main"));
        transaction.Stage(Path("fresh.cuix"), QByteArray("new fresh"));
        transaction.Stage(Path("other/b.cuix"), QByteArray("new b"));
        transaction.Prepare();
        QFile::remove(Path("other/b.cuix"));
        QDir().mkpath(Path("other/b.cuix/inside"));
        SetStepObserver([done = 0]() mutable {
            if (++done == 3)
                raise(SIGKILL);
        });
        transaction.Commit();
    }));
    ASSERT_EQ(ReadContent(Path("fresh.cuix")), "new fresh");

    const InterruptedSaves found = Start();
    EXPECT_EQ(ReadContent(Path("main.cuix")), "old main");
    EXPECT_FALSE(QFile::exists(Path("fresh.cuix")));
    const QStringList aside = QDir(m_folder.path()).entryList({"fresh.cuix.unsaved-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadContent(Path(aside.front())), "new fresh");
    EXPECT_THAT(Std(found.notes), Contains(HasSubstr("had failed and was being taken back")));
    EXPECT_THAT(Std(found.notes), Contains(HasSubstr(Path("main.cuix").toStdString() + " holds again what it held")));
    EXPECT_THAT(found.completed, IsEmpty());
}

TEST_F(SaveJournal, NamesTakenBesideASaveAreNeitherWrittenThroughNorRemoved)
{
    WriteContent(Path("elsewhere/victim"), "victim's own");
    int next = 0;
    SetTagSource([&] { return QStringLiteral("%1").arg(++next, 16, 16, QLatin1Char('0')); });
    // The journal takes the first tag and main.cuix the second; the third goes to a.cuix after the first try failed.
    const QString stagedName = Path(".main.cuix.velmora-0000000000000002.new");
    ASSERT_TRUE(QFile::link(Path("elsewhere/victim"), stagedName));
    ASSERT_FALSE(KilledAtStep(99, [&] {
        CFileTransaction transaction(Path("main.cuix"));
        try {
            transaction.Stage(Path("main.cuix"), QByteArray("new main"));
        } catch (const FileError& error) {
            EXPECT_EQ(error.code, EEXIST);
            transaction.Stage(Path("a.cuix"), QByteArray("new a"));
            transaction.Commit();
        }
    }));
    EXPECT_EQ(ReadContent(Path("a.cuix")), "new a");
    EXPECT_EQ(ReadContent(Path("main.cuix")), "old main");
    EXPECT_TRUE(QFileInfo(stagedName).isSymLink());

    // Killed once the journal says that the name was taken: the start removes the save's own file, not that one.
    next = 0;
    const QString secondName = Path(".main.cuix.velmora-0000000000000003.new");
    ASSERT_TRUE(QFile::link(Path("elsewhere/victim"), secondName));
    ASSERT_TRUE(KilledAtStep(4, [&] {
        CFileTransaction transaction(Path("main.cuix"));
        transaction.Stage(Path("a.cuix"), QByteArray("newer a"));
        try {
            transaction.Stage(Path("main.cuix"), QByteArray("new main"));
        } catch (const FileError&) {
        }
    }));
    ASSERT_THAT(Std(Leftovers()), Contains(HasSubstr(".journal")));
    EXPECT_THAT(Start().notes, ElementsAre("Removed what an unfinished save had left beside its files: " +
                                           Path(".a.cuix.velmora-0000000000000002.new") + "."));
    EXPECT_TRUE(QFileInfo(stagedName).isSymLink());
    EXPECT_TRUE(QFileInfo(secondName).isSymLink());
    EXPECT_EQ(ReadContent(Path("elsewhere/victim")), "victim's own");
    QFile::remove(stagedName);
    QFile::remove(secondName);
    EXPECT_THAT(Leftovers(), ElementsAre());

    // A journal's own name taken: the save is refused before it stages anything.
    next = 0;
    ASSERT_TRUE(QFile::link(Path("elsewhere/victim"), Path(".main.cuix.velmora-0000000000000001.journal")));
    EXPECT_THROW(SaveAll("new"), FileError);
    EXPECT_EQ(ReadContent(Path("elsewhere/victim")), "victim's own");
    EXPECT_EQ(Contents(), QByteArrayList({"old main", "new a", "old b"}));
}

/// The files that a start has set aside beside the targets, by full path: what a save would have written, and what a
/// target that was written since had held.
QStringList SetAside(const QStringList& folders)
{
    QStringList paths;
    for (const QString& folder : folders) {
        for (const QString& name : QDir(folder).entryList({"*.unsaved-*", "*.previous-*"}, QDir::Files))
            paths.append(folder + '/' + name);
    }
    return paths;
}

/// Every path of `paths` that the notes name, each as often as they name it.
std::vector<int> TimesNamed(const QStringList& notes, const QStringList& paths)
{
    std::vector<int> times;
    for (const QString& path : paths)
        times.push_back(static_cast<int>(notes.join('\n').count(path)));
    return times;
}

TEST_F(SaveJournal, ATakeBackKilledAfterEachOfItsStepsLeavesEveryTargetInPlaceAndTheNextStartFinishesIt)
{
    const QStringList targets = {Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")};
    const QStringList folders = {m_folder.path(), Path("other")};
    const auto killSaveAndWriteB = [&] {
        // Killed once main.cuix and a.cuix are in place; another program has written b.cuix since.
        ASSERT_TRUE(KilledAtStep(13, [&] { SaveAll("new"); }));
        ASSERT_EQ(Contents(), QByteArrayList({"new main", "new a", "old b"})) << "the save has other steps";
        WriteAnew(Path("other/b.cuix"), "other's b");
    };
    const auto expectTakenBack = [&](const InterruptedSaves& found, const std::string& when) {
        EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"})) << when;
        EXPECT_THAT(Std(found.notes), Contains(HasSubstr("could not be completed, for " +
                                                         Path("other/b.cuix").toStdString() + " has changed since")))
            << when;
        EXPECT_THAT(found.completed, IsEmpty()) << when;
        // Whatever any start set aside is named once, and holds what the save wrote or what b.cuix held.
        const QStringList aside = SetAside(folders);
        QByteArrayList kept;
        for (const QString& path : aside)
            kept.append(ReadContent(path));
        EXPECT_THAT(kept, testing::UnorderedElementsAre("new main", "new a", "new b", "old b")) << when;
        EXPECT_THAT(TimesNamed(found.notes, aside), testing::Each(1)) << when;
        EXPECT_THAT(Leftovers().filter(".velmora-"), IsEmpty()) << when;
        for (const QString& path : aside)
            QFile::remove(path);
        WriteAnew(Path("other/b.cuix"), "old b");
    };
    int step = 1;
    for (;; ++step) {
        killSaveAndWriteB();
        if (!KilledAtStep(step, [&] { Start(); }))
            break;
        for (const QString& target : targets)
            ASSERT_TRUE(QFile::exists(target)) << target.toStdString() << " is missing after a kill at step " << step;
        expectTakenBack(Start(), "after a kill at step " + std::to_string(step));
    }
    EXPECT_GT(step, 6) << "the take-back has fewer steps than it should";
    // The start that ran to its end, seen from here.
    EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"}));
    for (const QString& path : SetAside(folders))
        QFile::remove(path);
    WriteAnew(Path("other/b.cuix"), "old b");
    killSaveAndWriteB();
    expectTakenBack(Start(), "without a kill");
}

TEST_F(SaveJournal, ATakeBackWithoutHardLinksKilledWhileItCopiesLeavesNoCopyInSightButAWholeOne)
{
    ASSERT_TRUE(LeaveATakeBack());
    const QStringList folders = {m_folder.path(), Path("other")};
    // The start that takes it back where there are no hard links, killed by the limit of a file's size halfway
    // through its first copy, as a kill in the middle of a write.
    const pid_t start = fork();
    if (start == 0) {
        alarm(20);
        const struct rlimit noCore = {0, 0};
        const struct rlimit halfOfAFile = {4, 4};
        if (!FailHardLinks(EPERM) || setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &halfOfAFile) != 0)
            _exit(EXIT_FAILURE);
        Start();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(start, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the start was not stopped in its copy";
    EXPECT_THAT(SetAside(folders), IsEmpty());

    const InterruptedSaves found = Start();
    EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"}));
    const QStringList aside = SetAside(folders);
    QByteArrayList kept;
    for (const QString& path : aside)
        kept.append(ReadContent(path));
    EXPECT_THAT(kept, testing::UnorderedElementsAre("new main", "new a", "new b", "old b"));
    EXPECT_THAT(TimesNamed(found.notes, aside), testing::Each(1));
    EXPECT_THAT(Leftovers().filter(".velmora-"), IsEmpty());
}

TEST_F(SaveJournal, ATakeBackWithoutHardLinksAfterOneKilledInItsCopyCopiesAgainAndNeverOverAUsersFile)
{
    ASSERT_TRUE(LeaveATakeBack());
    const QStringList folders = {m_folder.path(), Path("other")};
    // Both starts without hard links: the first is stopped by the limit of a file's size halfway through its first
    // copy, and the second finds that partial copy under the name it copies to.
    const auto startWithoutLinks = [&](rlim_t fileSize) {
        const pid_t start = fork();
        if (start == 0) {
            alarm(20);
            const struct rlimit noCore = {0, 0};
            const struct rlimit limit = {fileSize, fileSize};
            if (!FailHardLinks(EPERM) || setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(EXIT_FAILURE);
            WriteContent(Path("elsewhere/notes"), Start().notes.join('\n').toUtf8());
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(start, &status, 0);
        return status;
    };
    const int first = startWithoutLinks(4);
    ASSERT_TRUE(WIFSIGNALED(first) && WTERMSIG(first) == SIGXFSZ) << "the start was not stopped in its copy";
    ASSERT_THAT(Std(Leftovers()), Contains(HasSubstr(".copy")));
    // The user's own files under every name with the time, of this second and the next few, and a number, that a
    // start would give what it sets aside.
    const QDateTime now = QDateTime::currentDateTime();
    qsizetype planted = 0;
    for (const QString& target : {Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")}) {
        for (int second = 0; second < 4; ++second) {
            const QString base = target + ".unsaved-" + now.addSecs(second).toString("yyyyMMdd-HHmmss");
            for (int number = 1; number <= 10; ++number, ++planted)
                WriteContent(number == 1 ? base : base + '-' + QString::number(number), "the user's own");
        }
    }

    const int second = startWithoutLinks(RLIM_INFINITY);
    ASSERT_TRUE(WIFEXITED(second) && WEXITSTATUS(second) == EXIT_SUCCESS);
    EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"}));
    QStringList aside;
    QByteArrayList kept;
    for (const QString& path : SetAside(folders)) {
        if (const QByteArray content = ReadContent(path); content != "the user's own") {
            aside.append(path);
            kept.append(content);
        }
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAre("new main", "new a", "new b", "old b"));
    EXPECT_EQ(SetAside(folders).size(), aside.size() + planted) << "a file of the user's was written over";
    EXPECT_THAT(TimesNamed(QString::fromUtf8(ReadContent(Path("elsewhere/notes"))).split('\n'), aside),
                testing::Each(1));
    EXPECT_THAT(Leftovers().filter(".velmora-"), IsEmpty());
}

TEST_F(SaveJournal, ACompletedSaveNamesEveryFileWhicheverStartOrTheSaveItselfPutItInPlace)
{
    const QStringList targets = {Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")};
    const QByteArrayList saved = {"new main", "new a", "new b"};
    // A save killed at each of its steps: once it has committed, the next start names every file, those that the
    // save put in place itself too, until the save has removed its journal. A file that the save wrote as it was is in
    // place whichever of the two it holds.
    const struct
    {
        const char* what;
        QByteArrayList contents;
    } saves[] = {
        {"a save of new files", saved},
        {"a save that writes what a.cuix holds", {"new main", "old a", "new b"}},
    };
    int step = 0;
    for (const auto& [what, contents] : saves) {
        const auto save = [&] {
            CFileTransaction transaction(Path("main.cuix"));
            for (qsizetype i = 0; i < targets.size(); ++i)
                transaction.Stage(targets[i], contents[i]);
            transaction.Commit();
        };
        for (step = 1; KilledAtStep(step, save); ++step) {
            const bool journalLeft = !Leftovers().filter(".journal").isEmpty();
            const InterruptedSaves found = Start();
            const bool isNew = Contents() == contents;
            EXPECT_TRUE(isNew || Contents() == QByteArrayList({"old main", "old a", "old b"}))
                << what << ", killed at step " << step;
            EXPECT_EQ(found.completed, isNew && journalLeft ? targets : QStringList())
                << what << ", killed at step " << step;
            // Nothing else wrote the files, so nothing is taken back.
            const QStringList aside = SetAside({m_folder.path(), Path("other")});
            EXPECT_THAT(aside, IsEmpty()) << what << ", killed at step " << step;
            for (const QString& path : aside)
                QFile::remove(path);
            SaveAll("old");
        }
        SaveAll("old");
    }
    // A save killed once main.cuix was in place, and a start that completes it killed at each of its steps.
    for (step = 1;; ++step) {
        ASSERT_TRUE(KilledAtStep(12, [&] { SaveAll("new"); }));
        ASSERT_EQ(Contents(), QByteArrayList({"new main", "old a", "old b"})) << "the save has other steps";
        const bool killed = KilledAtStep(step, [&] { Start(); });
        const InterruptedSaves found = Start();
        EXPECT_EQ(Contents(), saved) << "a start killed at step " << step;
        // One that was not killed has said it itself.
        EXPECT_EQ(found.completed, killed ? targets : QStringList()) << "a start killed at step " << step;
        EXPECT_THAT(Leftovers(), IsEmpty()) << "a start killed at step " << step;
        SaveAll("old");
        if (!killed)
            break;
    }
    EXPECT_GT(step, 3) << "the completion has fewer steps than it should";
}

TEST_F(SaveJournal, WhatAStartThatDiedBeforeItSaidItDidIsSaidByTheNext)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    const struct
    {
        const char* what;
        /// The step of the save at which it is killed.
        int step;
        std::function<void()> meanwhile;
        std::function<void(const InterruptedSaves&)> check;
    } cases[] = {
        {"a save that the start completed", 12, [] {},
         [&](const InterruptedSaves& found) {
             EXPECT_THAT(found.completed, ElementsAre(Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")));
             EXPECT_EQ(Contents(), QByteArrayList({"new main", "new a", "new b"}));
         }},
        {"a save that the start took back", 13, [&] { WriteAnew(Path("other/b.cuix"), "other's b"); },
         [&](const InterruptedSaves& found) {
             EXPECT_THAT(found.completed, IsEmpty());
             EXPECT_THAT(Std(found.notes), Contains(HasSubstr("could not be completed, for " +
                                                              Path("other/b.cuix").toStdString() + " has changed")));
             EXPECT_THAT(TimesNamed(found.notes, SetAside(folders)), ElementsAre(1, 1, 1, 1));
             EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"}));
         }},
    };
    for (const auto& [what, step, meanwhile, check] : cases) {
        ASSERT_TRUE(KilledAtStep(step, [&] { SaveAll("new"); })) << what;
        meanwhile();
        // A start that does all its work and dies before the command line says any of it.
        const pid_t start = fork();
        if (start == 0) {
            alarm(20);
            CompleteInterruptedSaves(m_folder.path(), {});
            CompleteInterruptedSaves(Path("other"), {});
            _exit(EXIT_SUCCESS);
        }
        waitpid(start, nullptr, 0);
        ASSERT_THAT(Leftovers().filter(".journal"), IsEmpty()) << what;

        check(Start());
        EXPECT_THAT(Leftovers().filter(".velmora-"), IsEmpty()) << what;
        const InterruptedSaves later = Start();
        EXPECT_THAT(later.notes, IsEmpty()) << what;
        EXPECT_THAT(later.completed, IsEmpty()) << what;
        for (const QString& path : SetAside(folders))
            QFile::remove(path);
        SaveAll("old");
    }
}

qint64 BytesRead();

/// Looks for interrupted saves in `folders` in a process of its own, which dies before any of it is said.
void StartAndDieUnsaid(const QStringList& folders)
{
    const pid_t start = fork();
    if (start == 0) {
        alarm(20);
        for (const QString& folder : folders)
            CompleteInterruptedSaves(folder, {});
        _exit(EXIT_SUCCESS);
    }
    waitpid(start, nullptr, 0);
}

/// What a look in `folders` finds, in this process, with nothing of it said yet.
InterruptedSaves LookIn(const QStringList& folders)
{
    InterruptedSaves found;
    for (const QString& folder : folders)
        found += CompleteInterruptedSaves(folder, {});
    return found;
}

TEST_F(SaveJournal, WhatAStartKeptIsReadLineByLineAndOnlyWhileEachLineChecksOut)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    // A record is at most 32 MiB.
    constexpr qint64 kPastABound = 32 * 1024 * 1024 + 1;
    constexpr qint64 kPlantedBytes = 30 * 1024 * 1024;
    constexpr qint64 kFirstLinesAtMost = 64 * 1024;
    const auto lineChanged = [](const QByteArray& record) {
        QByteArrayList lines = record.split('\n');
        QByteArray& line = lines[1];
        line.back() = line.back() == '0' ? '1' : '0';
        return lines.join('\n');
    };
    const auto grownPastItsBound = [](const QByteArray& record) {
        const QByteArrayList lines = record.chopped(1).split('\n');
        QByteArray chain = lines.back().sliced(lines.back().lastIndexOf(' ') + 1);
        QByteArray grown = record;
        const QByteArray note = "note " + QByteArray(8 * 1024, 'n');
        while (grown.size() < kPastABound)
            grown += SignedLine(note, chain, JournalKey());
        return grown;
    };
    const auto planted = [](const QByteArray&) {
        return "velmora said 4 " + QByteArray(64, '0') + '\n' + QByteArray(kPlantedBytes, '\0');
    };
    const struct
    {
        const char* what;
        std::function<QByteArray(const QByteArray&)> change;
        /// The change is written once a start begins to read the record, which then reads as far as the bound.
        bool whileRead = false;
    } cases[] = {
        {"a line whose check was changed", lineChanged},
        {"without the end of its last line", [](const QByteArray& record) { return record.chopped(1); }},
        {"grown past the bound of a record with lines that check out", grownPastItsBound},
        {"a large file that starts as a record does", planted},
        // Last, as only root can hold a read of a file.
        {"grown so as a start reads it", grownPastItsBound, true},
    };
    for (const auto& [what, change, whileRead] : cases) {
        ASSERT_TRUE(KilledAtStep(12, [&] { SaveAll("new"); })) << what;
        StartAndDieUnsaid(folders);
        const QStringList records = Leftovers().filter(".said");
        ASSERT_EQ(records.size(), 1) << what;
        const QString record = Path(records.front());
        const QByteArray kept = ReadContent(record);
        const QByteArray changed = change(kept);
        if (!whileRead)
            WriteAnew(record, changed);

        const qint64 before = BytesRead();
        InterruptedSaves found;
        {
            const ConcurrentWriter other(record, [&] {
                QFile file(record);
                EXPECT_TRUE(!whileRead || (file.open(QIODevice::Append) &&
                                           file.write(changed.sliced(kept.size())) == changed.size() - kept.size()));
            });
            if (whileRead && !other.IsWatching())
                GTEST_SKIP() << "Only root can hold a read of a file until another program has written it.";
            found = Start();
        }
        const qint64 read = BytesRead() - before;
        EXPECT_THAT(found.completed, IsEmpty()) << what;
        EXPECT_THAT(Std(found.notes),
                    ElementsAre(HasSubstr(record.toStdString() + " is not what a start of this user's kept")))
            << what;
        EXPECT_EQ(ReadContent(record), changed) << what;
        if (before >= 0 && !whileRead) {
            EXPECT_LT(read, kFirstLinesAtMost) << what;
        }
        QFile::remove(record);
        SaveAll("old");
    }
}

TEST_F(SaveJournal, WhatAStartKeptIsNamedAsCopiedOrMovedWhereItWasCopiedAndSaidWhereItWasKept)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    // A start killed once it had kept what it did, before it removed the journal.
    QStringList left;
    for (int step = 1; left.size() < 2; ++step) {
        Start();
        SaveAll("old");
        ASSERT_TRUE(KilledAtStep(12, [&] { SaveAll("new"); }));
        ASSERT_TRUE(KilledAtStep(step, [&] { LookIn(folders); })) << "the start kept nothing before its end";
        left = Leftovers().filter(QRegularExpression(R"(\.(journal|said)$)"));
    }
    // As a profile that was copied with its files, once with the journal and once without.
    for (const QString& name : left)
        ASSERT_TRUE(QFile::copy(Path(name), Path("elsewhere/" + name)));
    const QString record = Path("elsewhere/" + left.filter(".said").front());
    const InterruptedSaves beside = CompleteInterruptedSaves(Path("elsewhere"), {});
    EXPECT_THAT(beside.completed, IsEmpty());
    EXPECT_THAT(Std(beside.notes), testing::Each(testing::Not(HasSubstr(record.toStdString()))))
        << "a record is the journal's to tell while that is there";
    QFile::remove(Path("elsewhere/" + left.filter(".journal").front()));
    const InterruptedSaves alone = CompleteInterruptedSaves(Path("elsewhere"), {});
    EXPECT_THAT(alone.completed, IsEmpty());
    EXPECT_THAT(Std(alone.notes),
                ElementsAre(HasSubstr(record.toStdString() + " is what a start of this user's kept of what it did, "
                                                             "copied or moved here")));
    EXPECT_TRUE(QFile::exists(record));
    // Where it was kept, it is said, naming every file that holds what the save wrote.
    EXPECT_THAT(Start().completed, ElementsAre(Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")));
    EXPECT_EQ(Contents(), QByteArrayList({"new main", "new a", "new b"}));
}

TEST_F(SaveJournal, WhatAStartIsToSayIsSaidByItAloneAndByTheNextOnceItDies)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    const struct
    {
        const char* what;
        /// Where a record could not be kept, the journal is held in its place.
        bool recordKept;
    } cases[] = {{"its record", true}, {"its journal, where no record could be kept", false}};
    for (const auto& [what, recordKept] : cases) {
        // Taken back, for another program has written b.cuix since.
        ASSERT_TRUE(LeaveATakeBack()) << what;
        const QString blocked = RecordOfTheJournalLeft() + kStagedSuffix;
        if (!recordKept) {
            ASSERT_TRUE(QDir().mkdir(blocked));
        }
        // Another Velmora that has done its work and has yet to show it.
        int ready[2] = {};
        ASSERT_EQ(pipe(ready), 0);
        const pid_t other = fork();
        if (other == 0) {
            alarm(20);
            LookIn(folders);
            (void)!write(ready[1], "1", 1);
            pause();
            _exit(EXIT_SUCCESS);
        }
        char done = 0;
        ASSERT_EQ(read(ready[0], &done, 1), 1) << what;
        close(ready[0]);
        close(ready[1]);

        const InterruptedSaves meanwhile = LookIn(folders);
        EXPECT_THAT(meanwhile.completed, IsEmpty()) << what;
        EXPECT_THAT(meanwhile.notes, IsEmpty()) << what;
        EXPECT_EQ(Leftovers().filter(recordKept ? ".said" : ".journal").size(), 1) << what;
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
        const InterruptedSaves later = Start();
        EXPECT_THAT(TimesNamed(later.notes, SetAside(folders)), ElementsAre(1, 1, 1, 1)) << what;
        EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"})) << what;
        QDir().rmdir(blocked);
        for (const QString& path : SetAside(folders))
            QFile::remove(path);
        SaveAll("old");
    }
}

/// The record that another start removes once it has said it.
std::string g_saidElsewhere;

void SayElsewhere()
{
    unlink(g_saidElsewhere.c_str());
}

TEST_F(SaveJournal, ARecordThatAnotherStartSaidAndRemovedAsThisOneOpenedItIsNotSaidAgain)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    ASSERT_TRUE(KilledAtStep(12, [&] { SaveAll("new"); }));
    StartAndDieUnsaid(folders);
    const QStringList records = Leftovers().filter(".said");
    ASSERT_EQ(records.size(), 1);
    g_saidElsewhere = QFile::encodeName(Path(records.front())).toStdString();
    const pid_t start = fork();
    if (start == 0) {
        alarm(20);
        if (!ActBeforeLocking(g_saidElsewhere.c_str(), SayElsewhere))
            _exit(2);
        const InterruptedSaves found = LookIn(folders);
        _exit(found.completed.isEmpty() && found.notes.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(start, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "A lock can't be delayed here.";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "said again";
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(SaveJournal, WhereNoFileCanBeLockedAStartSaysWhatItDidOnceRatherThanNever)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    const struct
    {
        const char* what;
        /// Where a record could not be kept, the journal is held in its place.
        bool recordKept;
    } cases[] = {{"a record that a start left unsaid", true}, {"a journal whose record could not be kept", false}};
    for (const auto& [what, recordKept] : cases) {
        ASSERT_TRUE(LeaveATakeBack()) << what;
        const QString blocked = RecordOfTheJournalLeft() + kStagedSuffix;
        if (recordKept) {
            StartAndDieUnsaid(folders);
        } else {
            ASSERT_TRUE(QDir().mkdir(blocked));
        }
        // The profile's settling, then the load, of one start.
        const pid_t start = fork();
        if (start == 0) {
            alarm(20);
            if (!FailLocks(ENOLCK))
                _exit(2);
            const InterruptedSaves first = LookIn(folders);
            const InterruptedSaves again = LookIn(folders);
            const std::vector<int> named = TimesNamed(first.notes, SetAside(folders));
            const bool once = named.size() == 4 && std::ranges::all_of(named, [](int times) { return times == 1; });
            _exit(once && again.notes.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        waitpid(start, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << what;
        QDir().rmdir(blocked);
        Start();
        for (const QString& path : SetAside(folders))
            QFile::remove(path);
        SaveAll("old");
    }
}

TEST_F(SaveJournal, WhereWhatAStartDidCantBeKeptItsJournalStaysUntilItIsSaid)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    const struct
    {
        const char* what;
        std::function<void(const QString& record)> plant;
        bool kept;
    } cases[] = {
        {"a record that a killed start had begun to write",
         [](const QString& record) { WriteContent(record + kStagedSuffix, "velmora said 4 0"); }, true},
        {"a folder in the way of a record's first name",
         [](const QString& record) { ASSERT_TRUE(QDir().mkdir(record + kStagedSuffix)); }, false},
        {"another program's file under a record's name",
         [](const QString& record) { WriteContent(record, "another's"); }, false},
    };
    for (const auto& [what, plant, kept] : cases) {
        // Taken back, for another program has written b.cuix since: a start that takes it up again says it again.
        ASSERT_TRUE(LeaveATakeBack()) << what;
        const QString journal = Path(Leftovers().filter(".journal").front());
        const QString record = RecordOfTheJournalLeft();
        plant(record);
        const QByteArray planted = QFileInfo(record).isFile() ? ReadContent(record) : QByteArray();

        StartAndDieUnsaid(folders);
        EXPECT_EQ(QFileInfo::exists(journal), !kept) << what;
        EXPECT_FALSE(QFileInfo(record + kStagedSuffix).isFile()) << what;
        const InterruptedSaves found = LookIn(folders);
        EXPECT_THAT(TimesNamed(found.notes, SetAside(folders)), ElementsAre(1, 1, 1, 1)) << what;
        const InterruptedSaves again = LookIn(folders);
        EXPECT_THAT(again.completed, IsEmpty()) << what;
        EXPECT_THAT(again.notes, IsEmpty()) << what;
        EXPECT_EQ(QFileInfo::exists(journal), !kept) << what;
        // Said.
        ForgetSaid(found);
        EXPECT_FALSE(QFileInfo::exists(journal)) << what;
        if (!planted.isEmpty()) {
            EXPECT_EQ(ReadContent(record), planted) << what;
        }
        EXPECT_THAT(Std(Start().notes), testing::Each(HasSubstr(record.toStdString() + " is not what a start")))
            << what;
        EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"})) << what;
        QDir().rmdir(record + kStagedSuffix);
        QFile::remove(record);
        for (const QString& path : SetAside(folders))
            QFile::remove(path);
        SaveAll("old");
    }
}

TEST_F(SaveJournal, AStartWhoseTakeBackCantCompleteSaysEachNoteOnceAndLeavesTheJournal)
{
    const QStringList folders = {m_folder.path(), Path("other")};
    // Killed once main.cuix and a.cuix are in place; another program has written b.cuix since, and what main.cuix
    // held is gone from where the save kept it.
    ASSERT_TRUE(LeaveATakeBack());
    const QStringList kept = Leftovers().filter(QRegularExpression(R"(^\.main\.cuix\..*\.old$)"));
    ASSERT_EQ(kept.size(), 1);
    ASSERT_TRUE(QFile::remove(Path(kept.front())));

    // The profile's settling, then the load, of one start.
    const InterruptedSaves first = LookIn(folders);
    EXPECT_THAT(Std(first.notes), Contains(HasSubstr("could not be taken back wholly")));
    const InterruptedSaves again = LookIn(folders);
    EXPECT_THAT(again.notes, IsEmpty());
    EXPECT_THAT(again.completed, IsEmpty());
    ForgetSaid(first);
    EXPECT_EQ(Leftovers().filter(".journal").size(), 1) << "for a later start to finish taking it back";
}

TEST_F(SaveJournal, AJournalCopiedAwayFromWhereItWasWrittenIsNamedAsACopyAndLeftAlone)
{
    ASSERT_TRUE(KilledAtStep(12, [&] { SaveAll("new"); }));
    const QStringList journals = Leftovers().filter(".journal");
    ASSERT_EQ(journals.size(), 1);
    // As a profile that was copied with its files.
    const QString copy = Path("elsewhere/" + journals.front());
    ASSERT_TRUE(QFile::copy(Path(journals.front()), copy));

    const InterruptedSaves found = CompleteInterruptedSaves(Path("elsewhere"), {});
    EXPECT_THAT(found.completed, IsEmpty());
    EXPECT_THAT(Std(found.notes),
                ElementsAre(HasSubstr(copy.toStdString() + " is a journal of a save of this user's that was copied")));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(Contents(), QByteArrayList({"new main", "old a", "old b"}));
    // Where it was written, it is obeyed.
    EXPECT_THAT(Start().completed, ElementsAre(Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")));
}

TEST_F(SaveJournal, WhatAStartKeepsIsKeptWhateverNamesBesideTheTargetsWereTaken)
{
    ASSERT_TRUE(LeaveATakeBack());
    // Every name with the time, of this second and the next few, that a start would give what it sets aside.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& target : {Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")}) {
        for (int second = 0; second < 4; ++second) {
            const QString base = target + ".unsaved-" + now.addSecs(second).toString("yyyyMMdd-HHmmss");
            WriteContent(base, "planted");
            for (int number = 2; number < 100; ++number)
                WriteContent(base + '-' + QString::number(number), "planted");
        }
    }

    const InterruptedSaves found = Start();
    EXPECT_EQ(Contents(), QByteArrayList({"old main", "old a", "other's b"}));
    EXPECT_THAT(Std(found.notes), testing::Not(Contains(HasSubstr("no file"))));
    QByteArrayList kept;
    for (const QString& path : SetAside({m_folder.path(), Path("other")})) {
        if (const QByteArray content = ReadContent(path); content != "planted")
            kept.append(content);
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAre("new main", "new a", "new b", "old b"));
    EXPECT_THAT(Leftovers().filter(".velmora-"), IsEmpty());
}

TEST_F(SaveJournal, AJournalIsObeyedWhoeverTheFileSystemSaysOwnsIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another user.";
    ASSERT_TRUE(KilledAtStep(12, [&] { SaveAll("new"); }));
    // As a file system without owners shows every file: all of them someone else's.
    for (const QString& folder : {m_folder.path(), Path("other")}) {
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            ASSERT_EQ(chown(QFile::encodeName(folder + '/' + name).constData(), 65534, 65534), 0);
    }
    EXPECT_THAT(Start().completed, ElementsAre(Path("main.cuix"), Path("a.cuix"), Path("other/b.cuix")));
    EXPECT_EQ(Contents(), QByteArrayList({"new main", "new a", "new b"}));
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(SaveJournal, WhatWasPlantedOrChangedBesideAKilledSaveIsNeverTakenForItsOwn)
{
    int next = 0;
    const auto countedTags = [&] { return QStringLiteral("%1").arg(++next, 16, 16, QLatin1Char('0')); };
    const auto sideFile = [&](const QString& name, const QString& suffix) {
        const QStringList found =
            QDir(FolderOf(Path(name)))
                .entryList({"." + FileNameOf(name) + ".velmora-*" + suffix}, QDir::Files | QDir::Hidden);
        return found.size() == 1 ? FolderOf(Path(name)) + '/' + found.front() : QString();
    };
    const auto stageTakenName = [&] {
        // The journal takes the first tag, a.cuix the second; main.cuix's name is taken by a regular file.
        WriteContent(Path(".main.cuix.velmora-0000000000000003.new"), "planted");
        CFileTransaction transaction(Path("main.cuix"));
        transaction.Stage(Path("a.cuix"), QByteArray("new a"));
        EXPECT_THROW(transaction.Stage(Path("main.cuix"), QByteArray("new main")), FileError);
        raise(SIGKILL);
    };
    const struct
    {
        const char* what;
        std::function<void()> save;
        int killAt;
        std::function<void()> change;
        QString startIn;
        QString path;
        QByteArray holds;
    } cases[] = {
        {"a staged file that now holds something else is not put in place", [&] { SaveAll("new"); }, 11,
         [&] { WriteContent(sideFile("a.cuix", ".new"), "evil!"); }, m_folder.path(), Path("a.cuix"), "old a"},
        {"a kept file that now holds something else is not put back", [&] { SaveAll("new"); }, 13,
         [&] {
             WriteContent(sideFile("main.cuix", ".old"), "evil!!!!");
             WriteContent(Path("other/b.cuix"), "other's b");
         },
         m_folder.path(), Path("main.cuix"), "new main"},
        {"a regular file under a name that the save found taken is not removed", stageTakenName, 99, [] {},
         m_folder.path(), Path(".main.cuix.velmora-0000000000000003.new"), "planted"},
        {"a journal copied into another folder acts on nothing", [&] { SaveAll("new"); }, 11,
         [&] {
             const QString journal = sideFile("main.cuix", ".journal");
             ASSERT_TRUE(QFile::copy(journal, Path("elsewhere/" + FileNameOf(journal))));
         },
         Path("elsewhere"), Path("main.cuix"), "old main"},
    };
    for (const auto& [what, save, killAt, change, startIn, path, holds] : cases) {
        next = 0;
        SetTagSource(countedTags);
        ASSERT_TRUE(KilledAtStep(killAt, [&] {
            save();
            raise(SIGKILL);
        })) << what;
        SetTagSource({});
        change();
        CompleteInterruptedSaves(startIn, {});
        EXPECT_EQ(ReadContent(path), holds) << what;
        for (const QString& folder : {m_folder.path(), Path("other"), Path("elsewhere")}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                if (name.contains(".velmora-") || name.contains(".unsaved-") || name.contains(".previous-"))
                    QFile::remove(folder + '/' + name);
            }
        }
        SaveAll("old");
    }
}

TEST_F(SaveJournal, LargeFilesUnderJournalNamesCostASaveNoMoreThanTheirFirstLines)
{
    QDir().mkpath(Path("away"));
    QStringList names;
    for (int number = 0; number < 50; ++number) {
        names.append(QStringLiteral(".bogus%1.velmora-%2.journal").arg(number).arg(number, 16, 10, QChar('0')));
        // Lines that look like ours at the start, half of them with our header, and then nothing but zeros, which a
        // file system need not store.
        QByteArray content = number % 2 == 0 ? JournalHeader() + ' ' + QByteArray(64, '0') + '\n' : QByteArray();
        for (int line = 0; content.size() < kBogusJournalLines; ++line)
            content +=
                "stage /some/file" + QByteArray::number(line) + " 00000000000000aa " + QByteArray(64, 'f') + '\n';
        WriteContent(Path("away/" + names.back()), content);
        ASSERT_TRUE(QFile::resize(Path("away/" + names.back()), kBogusJournalBytes));
    }
    // Written out first, so that the saves' flushes don't write them.
    sync();
    const auto timed = [](const std::function<void()>& work) {
        auto fastest = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < kTimedSaves; ++round) {
            const auto started = std::chrono::steady_clock::now();
            work();
            fastest = std::min(fastest, std::chrono::steady_clock::now() - started);
        }
        return fastest;
    };
    const auto save = [&] {
        CFileTransaction transaction(Path("main.cuix"));
        for (const char* name : {"main.cuix", "a.cuix", "other/b.cuix"})
            transaction.Stage(Path(name), QByteArray(kBogusSaveBytes, 'x'));
        transaction.Commit();
    };
    const auto without = timed(save);
    for (const QString& name : names)
        ASSERT_TRUE(QFile::rename(Path("away/" + name), Path(name)));
    // They reach a save only through its look for interrupted saves, which it makes first, under its lock: while that
    // look costs less than half a save without them, a save with them takes less than one and a half times as long.
    const auto look = timed([&] {
        const CSaveLock lock(m_folder.path(), std::chrono::milliseconds(0));
        EXPECT_THAT(CompleteInterruptedSaves(lock).completed, IsEmpty());
    });
    EXPECT_LT(look, without / 2) << "fifty bogus journals " << std::chrono::duration<double>(look).count()
                                 << " s, a save without them " << std::chrono::duration<double>(without).count()
                                 << " s";
    save();
    EXPECT_EQ(Contents(), QByteArrayList(3, QByteArray(kBogusSaveBytes, 'x')));
}

/// The tag under which CommittedSave() stages its file.
const QString kStagedTag = QStringLiteral("00000000000000c0");

/// What a journal records of a file that holds `content`: its size and digest.
FileStamp RecordedStamp(const QByteArray& content)
{
    FileStamp stamp = StampOf({}, content);
    stamp.size = content.size();
    return stamp;
}

/// The lines of the journal of a save that has committed `content` for `target`, which holds `old`, and that was
/// killed before its rename; stages that content.
QByteArrayList CommittedSave(const QString& target, const QByteArray& old, const QByteArray& content)
{
    WriteContent(SidePath(target, kStagedTag, kStagedSuffix), content);
    return {JournalHeader(), StageRecord(target, kStagedTag),
            FileRecord(target, kStagedTag, RecordedStamp(content), RecordedStamp(old)), CommitRecord()};
}

/// The lines as this user's Velmora writes them into a journal, each with its check, the first one following the line
/// whose check `chain` holds.
QByteArray Signed(const QByteArrayList& lines, QByteArray& chain)
{
    const QByteArray key = JournalKey();
    QByteArray written;
    for (const QByteArray& line : lines)
        written += SignedLine(line, chain, key);
    return written;
}

/// The longest path that a file can have, of characters that a journal writes percent-encoded, each byte in three.
QString LongestPath()
{
    return '/' + QString((PATH_MAX - 2) / 2, QChar(0xE9));
}

/// Lines that stage files which don't exist, each by a path nearly as long as a path may be, until they hold `bytes`.
QByteArrayList StagesOfMissingFiles(const QString& folder, qsizetype bytes)
{
    QByteArrayList lines;
    const QString name(PATH_MAX - folder.size() - 32, 'x');
    for (qsizetype size = 0; size < bytes; size += lines.back().size())
        lines.append(StageRecord(folder + QStringLiteral("/%1/").arg(lines.size()) + name, kStagedTag));
    return lines;
}

/// What this process has read from files so far, as the kernel counts it; -1 where it doesn't tell.
qint64 BytesRead()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

TEST_F(SaveJournal, AJournalThatGoesOnPastWhatOneOfOursCouldHoldIsLeftAloneAfterItsFirstLines)
{
    enum Outcome
    {
        kObeyed,
        kRemoved,
        kLeftAlone,
    };
    constexpr qsizetype kPastAnyJournal = 9 * 1024 * 1024;
    // A start reads a journal 4 KiB at a time. This line ends with the first 16 KiB, in the same piece as the byte at
    // which it grows longer than any line of ours, so that the start has the whole line when it finds it too long.
    const auto overlong = [](qsizetype offset, QByteArray& chain) {
        QByteArray probe = chain;
        const qsizetype shortest = Signed({StageRecord("/", kStagedTag)}, probe).size();
        return Signed({StageRecord('/' + QString(16 * 1024 - offset - shortest, 'x'), kStagedTag)}, chain);
    };
    const struct
    {
        const char* what;
        /// What follows the lines of a committed save of main.cuix, which end at `offset`, the last of them with the
        /// check `chain`.
        std::function<QByteArray(qsizetype offset, QByteArray& chain)> more;
        Outcome outcome;
    } cases[] = {
        {"nothing more", [](qsizetype, QByteArray&) { return QByteArray(); }, kObeyed},
        {"a line that stages a file by the longest path",
         [](qsizetype, QByteArray& chain) { return Signed({StageRecord(LongestPath(), kStagedTag)}, chain); },
         kRemoved},
        {"that line, cut short",
         [](qsizetype, QByteArray& chain) {
             return Signed({StageRecord(LongestPath(), kStagedTag)}, chain).chopped(1);
         },
         kObeyed},
        {"a line longer than any of ours", overlong, kLeftAlone},
        {"an unfinished line longer than any of ours",
         [](qsizetype, QByteArray&) { return "stage " + QByteArray(4 * PATH_MAX, 'x'); }, kLeftAlone},
        {"more lines than its one file gives",
         [](qsizetype, QByteArray& chain) { return Signed(QByteArrayList(100, CommitRecord()), chain); }, kLeftAlone},
        {"lines past the size of any journal of ours",
         [&](qsizetype, QByteArray& chain) {
             return Signed(StagesOfMissingFiles(Path("missing"), kPastAnyJournal), chain);
         },
         kLeftAlone},
    };
    const QString main = Path("main.cuix");
    const QString staged = SidePath(main, kStagedTag, kStagedSuffix);
    int number = 0;
    for (const auto& [what, more, outcome] : cases) {
        const QString journal =
            Path(QStringLiteral(".main.cuix.velmora-%1.journal").arg(0xc00 + ++number, 16, 16, QChar('0')));
        QByteArray chain = JournalChainStart(journal);
        QByteArray content = Signed(CommittedSave(main, "old main", "new main"), chain);
        content += more(content.size(), chain);
        WriteContent(journal, content);

        const qint64 readBefore = BytesRead();
        const InterruptedSaves found = Start();
        const qint64 read = BytesRead() - readBefore;
        const bool leftAlone = outcome == kLeftAlone;
        EXPECT_EQ(ReadContent(main), outcome == kObeyed ? "new main" : "old main") << what;
        EXPECT_EQ(ReadContent(staged), leftAlone ? "new main" : "(none)") << what;
        EXPECT_TRUE(ReadContent(journal) == (leftAlone ? content : "(none)")) << what;
        EXPECT_EQ(found.completed, outcome == kObeyed ? QStringList{main} : QStringList()) << what;
        const bool named = std::ranges::any_of(
            found.notes, [&](const QString& note) { return note.contains(journal) && note.contains("left alone"); });
        EXPECT_EQ(named, leftAlone) << what << ": " << found.notes.join('\n').toStdString();
        // Whatever its size, a journal that is not ours costs a start no more than its first lines, as far as the
        // kernel counts what this process reads.
        if (leftAlone && readBefore >= 0) {
            EXPECT_LT(read, 64 * 1024) << what;
        }
        QFile::remove(journal);
        WriteContent(main, "old main");
    }
}

TEST_F(SaveJournal, AJournalThatGrowsPastWhatOneOfOursCouldHoldWhileAStartReadsItIsLeftAlone)
{
    const QString main = Path("main.cuix");
    const QString journal = Path(".main.cuix.velmora-0000000000000d00.journal");
    QByteArray chain = JournalChainStart(journal);
    const QByteArray save = Signed(CommittedSave(main, "old main", "new main"), chain);
    const QByteArray more = Signed(StagesOfMissingFiles(Path("missing"), 9 * 1024 * 1024), chain);
    WriteContent(journal, save);

    InterruptedSaves found;
    {
        // The rest is written once the start has seen the journal's size, as it begins to read it.
        const ConcurrentWriter other(journal, [&] {
            QFile file(journal);
            EXPECT_TRUE(file.open(QIODevice::Append) && file.write(more) == more.size());
        });
        if (!other.IsWatching())
            GTEST_SKIP() << "Only root can hold a read of a file until another program has written it.";
        found = Start();
    }
    EXPECT_TRUE(ReadContent(journal) == save + more);
    EXPECT_EQ(ReadContent(main), "old main");
    EXPECT_EQ(ReadContent(SidePath(main, kStagedTag, kStagedSuffix)), "new main");
    EXPECT_THAT(Std(found.notes), Contains(testing::AllOf(HasSubstr(journal.toStdString()), HasSubstr("left alone"))));
}

TEST_F(SaveJournal, AJournalIsObeyedWhicheverLinkToItsFolderTheSaveOrTheStartTook)
{
    // The same folder by another name.
    ASSERT_TRUE(QFile::link(m_folder.path(), Path("linked"))) << "this file system can't make a symbolic link";
    const struct
    {
        const char* what;
        QString savedIn;
        QString startedIn;
    } cases[] = {
        {"saved through the link, started in the folder", Path("linked"), m_folder.path()},
        {"saved in the folder, started through the link", m_folder.path(), Path("linked")},
    };
    for (const auto& [what, savedIn, startedIn] : cases) {
        // Killed once it has committed, before it renamed anything.
        ASSERT_TRUE(KilledAtStep(99, [&] {
            CFileTransaction transaction(savedIn + "/main.cuix");
            transaction.Stage(savedIn + "/main.cuix", QByteArray("new main"));
            transaction.Stage(savedIn + "/a.cuix", QByteArray("new a"));
            transaction.Prepare();
            raise(SIGKILL);
        })) << what;
        const InterruptedSaves found = CompleteInterruptedSaves(startedIn, {});
        EXPECT_THAT(found.completed, ElementsAre(savedIn + "/main.cuix", savedIn + "/a.cuix")) << what;
        EXPECT_EQ(ReadContent(Path("main.cuix")), "new main") << what;
        EXPECT_EQ(ReadContent(Path("a.cuix")), "new a") << what;
        EXPECT_THAT(Leftovers().filter(".journal"), IsEmpty()) << what;
        for (const QString& name : Leftovers())
            QFile::remove(Path(name));
        WriteContent(Path("main.cuix"), "old main");
        WriteContent(Path("a.cuix"), "old a");
    }
}

TEST_F(SaveJournal, ALockFileInTheWayIsNamedAndLeavesJournalsForALaterStart)
{
    const QString lock = Path("other/.velmora.lock");
    const struct
    {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a link to a file", [&] { QFile::link(Path("a.cuix"), lock); }, " is a link; remove it."},
        {"a link to nothing", [&] { QFile::link(Path("nothing"), lock); }, " is a link; remove it."},
        {"a folder", [&] { QDir().mkpath(lock); }, " is a folder; remove it."},
        {"a pipe", [&] { mkfifo(QFile::encodeName(lock).constData(), 0600); }, " is not a regular file; remove it."},
    };
    for (const auto& [what, make, reason] : cases) {
        QFile::remove(lock);
        QDir().rmdir(lock);
        make();
        try {
            const CSaveLock taken(Path("other"), std::chrono::milliseconds(0));
            ADD_FAILURE() << what << " was taken for a lock";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code, CSaveLock::kUnusableCode) << what;
            EXPECT_EQ(error.reason, lock + reason) << what;
        }
    }
    // A committed journal there, and a dangling link as the lock: the start says why it leaves the save alone.
    QFile::remove(lock);
    QDir().rmdir(lock);
    ASSERT_TRUE(KilledAtStep(99, [&] {
        CFileTransaction transaction(Path("other/b.cuix"));
        transaction.Stage(Path("other/b.cuix"), QByteArray("new b"));
        transaction.Stage(Path("a.cuix"), QByteArray("new a"));
        transaction.Prepare();
        raise(SIGKILL);
    }));
    ASSERT_TRUE(QFile::remove(lock));
    ASSERT_TRUE(QFile::link(Path("nothing"), lock));
    const InterruptedSaves found = CompleteInterruptedSaves(Path("other"), {});
    EXPECT_THAT(found.notes, ElementsAre("The interrupted saves in " + Path("other") +
                                         " are left for a later start: " + lock + " is a link; remove it."));
    EXPECT_EQ(ReadContent(Path("other/b.cuix")), "old b");
    ASSERT_TRUE(QFile::remove(lock));
    EXPECT_THAT(CompleteInterruptedSaves(Path("other"), {}).completed,
                ElementsAre(Path("other/b.cuix"), Path("a.cuix")));
}

} // namespace

namespace {

/// A main file in a folder that only root may write, and partial files in a folder of the user nobody's.
class SaveOfAnotherUser : public testing::Test
{
protected:
    static constexpr uid_t kNobody = 65534;

    SaveOfAnotherUser()
    {
        QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7755));
        for (const char* folder : {"admin", "mine", "home"})
            QDir().mkpath(Path(folder));
        WriteContent(Path("admin/main.cuix"), "old main");
        WriteContent(Path("mine/a.cuix"), "old a");
        WriteContent(Path("mine/b.cuix"), "old b");
        for (const char* path : {"mine", "mine/a.cuix", "mine/b.cuix", "home"})
            EXPECT_EQ(chown(QFile::encodeName(Path(path)).constData(), kNobody, kNobody), 0);
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }

    /// Runs `work` as nobody, with a home of nobody's, in a process of its own; `step` as KilledAtStep() has it.
    bool KilledAsNobodyAtStep(int step, const std::function<void()>& work) const
    {
        const QByteArray home = QFile::encodeName(Path("home"));
        return KilledAtStep(step, [&] {
            setenv("HOME", home.constData(), 1);
            unsetenv("XDG_STATE_HOME");
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(2);
            work();
        });
    }

    QStringList Leftovers() const
    {
        QStringList names;
        for (const char* folder : {"admin", "mine"})
            names += QDir(Path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".velmora");
        return names;
    }

    QTemporaryDir m_folder;
};

TEST_F(SaveOfAnotherUser, APartialFileIsSavedWhenTheMainFilesFolderCantBeWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can act as another user.";
    ASSERT_FALSE(KilledAsNobodyAtStep(99, [&] {
        CFileTransaction transaction(Path("admin/main.cuix"));
        transaction.Stage(Path("mine/a.cuix"), QByteArray("new a"));
        transaction.Commit();
    }));
    EXPECT_EQ(ReadContent(Path("mine/a.cuix")), "new a");
    EXPECT_EQ(ReadContent(Path("admin/main.cuix")), "old main");
    EXPECT_THAT(Leftovers(), ElementsAre());
    // The lock and journal lie in a folder of the user's, which only the user may read.
    const QStringList places =
        QDir(Path("home/.local/state/velmora/saves")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(places.size(), 1);
    EXPECT_THAT(QDir(Path("home/.local/state/velmora/saves/" + places.front()))
                    .entryList(QDir::Files | QDir::Hidden | QDir::System),
                ElementsAre(".velmora.lock"));
    EXPECT_EQ(QFileInfo(Path("home/.local/state/velmora")).permissions() & 0x0077, 0);

    // A save that would write the main file is refused before anything changes, and says which folder is closed.
    ASSERT_FALSE(KilledAsNobodyAtStep(99, [&] {
        bool refused = false;
        {
            CFileTransaction transaction(Path("admin/main.cuix"));
            transaction.Stage(Path("mine/b.cuix"), QByteArray("new b"));
            try {
                transaction.Stage(Path("admin/main.cuix"), QByteArray("new main"));
            } catch (const FileError& error) {
                refused = error.reason == "The folder " + Path("admin") + " can't be written." && error.code == EACCES;
            }
        }
        if (!refused)
            _exit(3);
    }));
    EXPECT_EQ(ReadContent(Path("admin/main.cuix")), "old main");
    EXPECT_EQ(ReadContent(Path("mine/b.cuix")), "old b");
    EXPECT_THAT(Leftovers(), ElementsAre());
}

TEST_F(SaveOfAnotherUser, AKilledSaveOfTwoPartialFilesLeavesOneOutcome)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can act as another user.";
    const auto save = [&](const QByteArray& version) {
        CFileTransaction transaction(Path("admin/main.cuix"));
        transaction.Stage(Path("mine/a.cuix"), version + " a");
        transaction.Stage(Path("mine/b.cuix"), version + " b");
        transaction.Commit();
    };
    const auto contents = [&] {
        return QByteArrayList{ReadContent(Path("mine/a.cuix")), ReadContent(Path("mine/b.cuix"))};
    };
    std::set<std::string> outcomes;
    int step = 1;
    for (; KilledAsNobodyAtStep(step, [&] { save("new"); }); ++step) {
        // What a start of nobody's does before it reads the files.
        ASSERT_FALSE(KilledAsNobodyAtStep(99, [&] {
            for (const QString& place : SavePlacesOf(Path("admin/main.cuix")))
                CompleteInterruptedSaves(place, {});
        }));
        const QByteArrayList now = contents();
        ASSERT_TRUE(now == QByteArrayList({"old a", "old b"}) || now == QByteArrayList({"new a", "new b"}))
            << "a mix after a kill at step " << step;
        EXPECT_THAT(Leftovers(), ElementsAre()) << "step " << step;
        outcomes.insert(now.front().toStdString());
        ASSERT_FALSE(KilledAsNobodyAtStep(99, [&] { save("old"); }));
    }
    EXPECT_THAT(outcomes, ElementsAre("new a", "old a"));
}

} // namespace
