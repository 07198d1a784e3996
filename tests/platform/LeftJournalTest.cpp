// A journal that a start leaves alone, because it lies elsewhere than it was written or no key checked it, is told by
// name, truly, and at no more cost than one that is obeyed.

#include "platform/FileTransaction.h"
#include "platform/SaveJournal.h"
#include "platform/SaveKey.h"
#include "support/core/Apart.h"
#include "support/core/FileContent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Saves of two files in a folder of their own, with a state folder of their own that gives a key.
class LeftJournal : public testing::Test
{
protected:
    LeftJournal() : m_savedState(qgetenv("XDG_STATE_HOME"))
    {
        QDir().mkpath(Path("files"));
        WriteContent(Path("files/main.cuix"), "old main");
        WriteContent(Path("files/a.cuix"), "old a");
        qputenv("XDG_STATE_HOME", QFile::encodeName(Path("state")));
        int tags = 0;
        SetTagSource([tags]() mutable { return QStringLiteral("%1").arg(++tags, 16, 16, QChar('0')); });
    }
    ~LeftJournal() override
    {
        SetTagSource({});
        SetStepObserver({});
        qputenv("XDG_STATE_HOME", m_savedState);
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }
    /// The file of the first save with `suffix` in `folder`: its journal has the first tag, main.cuix the second and
    /// a.cuix the third.
    QString Side(const QString& folder, const char* name, int tag, const char* suffix) const
    {
        return Path(QStringLiteral("%1/.%2.velmora-%3%4").arg(folder, name).arg(tag, 16, 16, QChar('0')).arg(suffix));
    }

    /// A save of both files, killed once main.cuix holds what it wrote.
    void KillOnceMainIsInPlace() const
    {
        ASSERT_EQ(RunApart([&] {
                      CFileTransaction transaction(Path("files/main.cuix"));
                      transaction.Stage(Path("files/main.cuix"), QByteArray("new main"));
                      transaction.Stage(Path("files/a.cuix"), QByteArray("new a"));
                      SetStepObserver([&] {
                          if (ReadContent(Path("files/main.cuix")) == "new main")
                              raise(SIGKILL);
                      });
                      transaction.Commit();
                      return 0;
                  }),
                  -1);
    }

    /// Every file of `folder` with what it holds.
    QStringList Listing(const QString& folder) const
    {
        QStringList listing;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            listing.append(name + ": " + QString::fromLatin1(ReadContent(folder + '/' + name).toHex()));
        return listing;
    }

    QTemporaryDir m_folder;
    QByteArray m_savedState;
};

TEST_F(LeftJournal, AMovedProfilesJournalIsMappedByNameWhereItLiesNowAndLeftAsItIs)
{
    KillOnceMainIsInPlace();
    // The profile moved, as the user renames its folder.
    ASSERT_EQ(::rename(QFile::encodeName(Path("files")).constData(), QFile::encodeName(Path("moved")).constData()), 0);
    const QStringList before = Listing(Path("moved"));
    const QString journal = Side("moved", "main.cuix", 1, ".journal");

    const InterruptedSaves found = CompleteInterruptedSaves(Path("moved"), {});
    EXPECT_THAT(found.completed, IsEmpty());
    EXPECT_THAT(
        found.notes,
        ElementsAre(
            QStringLiteral(
                "%1 is a journal of a save of this user's that was copied or moved here from where it was written, "
                "and was left alone: a journal is obeyed only where it was written. These files hold what the save "
                "wrote: %2 (what it held before is in %3). These hold what they held before it: %4 (what the save "
                "wrote for it is in %5; %6 holds the same and can be removed). For each file, keep the content you "
                "want under its name and remove the hidden files named with it; then remove %1.")
                .arg(journal, Path("moved/main.cuix"), Side("moved", "main.cuix", 2, ".old"), Path("moved/a.cuix"),
                     Side("moved", "a.cuix", 3, ".new"), Side("moved", "a.cuix", 3, ".old"))));
    EXPECT_EQ(Listing(Path("moved")), before);
    EXPECT_THAT(CompleteInterruptedSaves(Path("moved"), {}).notes, IsEmpty());
}

TEST_F(LeftJournal, AJournalWithItsHeaderSplicedInAfterItsFirstLineIsNoCopy)
{
    KillOnceMainIsInPlace();
    const QString journal = Side("files", "main.cuix", 1, ".journal");
    QByteArrayList lines = ReadContent(journal).split('\n');
    // Every line after it checks out, chained to the header's check, as a copy's would.
    lines.insert(1, lines.front());
    WriteContent(journal, lines.join('\n'));
    const QStringList before = Listing(Path("files"));

    const InterruptedSaves found = CompleteInterruptedSaves(Path("files"), {});
    EXPECT_THAT(found.notes, ElementsAre(journal + " is not a journal of a save of this user's, and was left alone."));
    EXPECT_EQ(Listing(Path("files")), before);
}

TEST_F(LeftJournal, AJournalWithoutChecksUnlikeAnyOfOursIsNoJournalAndMapsNothing)
{
    constexpr qsizetype kLongerThanALine = 13'000;
    constexpr qsizetype kLongerThanAPiece = 20'000;
    const QByteArray header = UncheckedJournalHeader() + '\n';
    const QByteArray stage = "stage " + QFile::encodeName(Path("files/main.cuix")) + " 0000000000000002\n";
    const QByteArray respelled = QFile::encodeName(Path("files/main.cuix")).replace("main.cuix", "%6Dain.cuix");
    const QString notOurs = "%1 is not a journal of a save of this user's, and was left alone.";
    const QString leftAlone = "%1 records a save that no key could check, and was left alone: what it left is for you "
                              "to settle.";
    const struct
    {
        const char* what;
        QByteArray content;
        /// What a start says, %1 being the journal.
        QString said;
    } cases[] = {
        {"more lines than its files give", header + stage + "commit\nabort\ncommit\nabort\ncommit\n", notOurs},
        {"a line longer than one of ours",
         header + "stage /" + QByteArray(kLongerThanALine, 'x') + " 0000000000000002\n", notOurs},
        {"no end to a line past that length", header + "stage /" + QByteArray(kLongerThanAPiece, 'x'), notOurs},
        // Else one file could be named as many times as the journal has room for.
        {"a file named otherwise than a save names it",
         header + stage + "stage " + respelled + " 0000000000000003\ncommit\n", leftAlone},
        // A save commits only once it has recorded every file, so nothing here is vouched for.
        {"a commit of a file that it never recorded", header + stage + "commit\n",
         leftAlone + " It had not committed: " + Path("files/main.cuix") +
             " holds, whole, either what it held before or what the save wrote for it. You can remove %1."},
    };
    int number = 0;
    for (const auto& [what, content, said] : cases) {
        // Each case under a name of its own, which is told once in the life of the program.
        const QString journal =
            Path(QStringLiteral("files/.main.cuix.velmora-%1.journal").arg(++number, 16, 16, QChar('0')));
        WriteContent(journal, content);
        EXPECT_THAT(CompleteInterruptedSaves(Path("files"), {}).notes, ElementsAre(QString(said).arg(journal))) << what;
        EXPECT_EQ(ReadContent(journal), content) << what;
        QFile::remove(journal);
    }
}

/// How long `work` takes, in milliseconds.
qint64 MsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

TEST_F(LeftJournal, APlantedJournalWithoutChecksCostsAStartNoMoreThanOneOfOursOfItsSize)
{
    constexpr qsizetype kJournalBytes = 8 * 1024 * 1024;
    // Far longer than either start takes, far shorter than a start that walks every earlier file at each line.
    constexpr unsigned kPatienceSeconds = 60;
    // As many files as a journal of its size can name, one stage after another, without checks; and one of ours of
    // the same size, checked, in a folder of its own.
    const QString planted = Path("files/.main.cuix.velmora-00000000000000aa.journal");
    const QString ours = Path("ours/.main.cuix.velmora-00000000000000bb.journal");
    QDir().mkpath(Path("ours"));
    QByteArray unchecked = UncheckedJournalHeader() + '\n';
    for (int number = 0; unchecked.size() < kJournalBytes - 64; ++number)
        unchecked +=
            "stage /p/" + QByteArray::number(number) + ' ' + QByteArray::number(number).rightJustified(16, '0') + '\n';
    WriteContent(planted, unchecked);
    const QByteArray key = JournalKey();
    QByteArray chain = JournalChainStart(ours);
    QByteArray checked = SignedLine(JournalHeader(), chain, key);
    for (int number = 0; checked.size() < kJournalBytes - 256; ++number)
        checked += SignedLine("stage /p/" + QByteArray::number(number) + ' ' +
                                  QByteArray::number(number).rightJustified(16, '0'),
                              chain, key);
    WriteContent(ours, checked);

    EXPECT_EQ(RunApart(
                  [&] {
                      qint64 oursMs = 0;
                      qint64 firstMs = 0;
                      qint64 againMs = 0;
                      InterruptedSaves first;
                      InterruptedSaves again;
                      oursMs = MsOf([&] { CompleteInterruptedSaves(Path("ours"), {}); });
                      firstMs = MsOf([&] { first = CompleteInterruptedSaves(Path("files"), {}); });
                      // Told once in the life of the program, and its map made only for that.
                      againMs = MsOf([&] { again = CompleteInterruptedSaves(Path("files"), {}); });
                      std::printf("A start on one of ours of 8 MB takes %lld ms, on a planted one %lld ms, and on "
                                  "the planted one again %lld ms.\n",
                                  static_cast<long long>(oursMs), static_cast<long long>(firstMs),
                                  static_cast<long long>(againMs));
                      std::fflush(stdout);
                      const bool told = first.notes.size() == 1 &&
                                        first.notes.front().contains("had not committed, and replaced no file.") &&
                                        again.notes.isEmpty();
                      return told && firstMs <= 2 * oursMs && 2 * againMs <= firstMs ? 0 : 1;
                  },
                  kPatienceSeconds),
              0);
    EXPECT_FALSE(QFile::exists(ours));
    EXPECT_TRUE(QFile::exists(planted));
}

TEST_F(LeftJournal, AFileThatAPlantedJournalNamesManyTimesIsReadOnce)
{
    constexpr int kNames = 16;
    constexpr off_t kLargeBytes = 64 * 1024 * 1024;
    // One large file under many names, each recorded with its size, so that only its content tells.
    const QString large = Path("files/large");
    const int file = ::open(QFile::encodeName(large).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::ftruncate(file, kLargeBytes), 0);
    ::close(file);
    const QByteArray digest(64, '0');
    const QByteArray size = QByteArray::number(qint64(kLargeBytes));
    QByteArray journal = UncheckedJournalHeader() + '\n';
    QByteArray records;
    for (int name = 0; name < kNames; ++name) {
        const QString path = Path(QStringLiteral("files/name%1").arg(name));
        ASSERT_EQ(::link(QFile::encodeName(large).constData(), QFile::encodeName(path).constData()), 0);
        const QByteArray tag = QByteArray::number(name).rightJustified(16, '0');
        journal += "stage " + QFile::encodeName(path) + ' ' + tag + '\n';
        records += "file " + QFile::encodeName(path) + ' ' + tag + ' ' + size + ' ' + digest + ' ' + size + ' ' +
                   digest + '\n';
    }
    WriteContent(Path("files/.main.cuix.velmora-00000000000000aa.journal"), journal + records + "commit\n");

    EXPECT_EQ(RunApart([&] {
                  const qint64 readMs = MsOf([&] { ReadStamp(large); });
                  InterruptedSaves found;
                  const qint64 startMs = MsOf([&] { found = CompleteInterruptedSaves(Path("files"), {}); });
                  std::printf("Reading the file once takes %lld ms, a start that names it %d times %lld ms.\n",
                              static_cast<long long>(readMs), kNames, static_cast<long long>(startMs));
                  std::fflush(stdout);
                  const bool told = found.notes.size() == 1 &&
                                    found.notes.front().contains(Path("files/name0") + " has been written since.");
                  // Each name is looked at for what the file held and what the save wrote.
                  return told && startMs < 4 * readMs ? 0 : 1;
              }),
              0);
}

} // namespace
