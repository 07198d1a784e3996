// Short runs by default; scripts/fuzz makes them long.

#include "CompleteFile.h"
#include "FileTest.h"
#include "model/Schema.h"
#include "model/Workspaces.h"
#include "model/XmlFormat.h"
#include "platform/FileTransaction.h"
#include "platform/SaveJournal.h"
#include "support/core/KillRounds.h"
#include "support/model/FileBuilder.h"

#include <QDir>

#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A variable that is set but holds no number gives 0, not the fallback, and a loop that counts
// with it then does not run.
int Setting(const char* variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

/// The complete file cut into one small file for each collection, so that a mutation hits what is being read.
QByteArrayList SeedFiles()
{
    const auto complete = MakeCompleteFile();
    QByteArrayList seeds;
    for (const auto part : CNySchema::ClassOf(*complete->GetMenuGroup()).parts) {
        // Each seed starts as an empty section and receives a single part of the menu group, so
        // the file stays short and a random position is likely to fall into that part.
        CNyCustSection file;
        part(*file.GetMenuGroup()).CopyFrom(&part(*complete->GetMenuGroup()));
        seeds.append(WriteXml(file));
    }
    // Copying from a fresh section empties the menu group. The last seed therefore holds what the
    // complete file has outside it.
    complete->GetMenuGroup()->CopyFrom(CNyCustSection().GetMenuGroup());
    return seeds << WriteXml(*complete);
}

class Stress : public FileTest
{
protected:
    // Gives 0 to limit - 1. A limit of 0 or less counts as 1 and gives 0, so an empty input causes
    // no division by zero.
    qsizetype Below(qsizetype limit) { return static_cast<qsizetype>(m_random() % std::max<qsizetype>(limit, 1)); }

    QByteArray AnyLine(const QByteArray& content)
    {
        const QByteArrayList lines = content.split('\n');
        return lines[Below(lines.size())] + '\n';
    }

    // Applies one of seven changes, chosen at random: overwrite a byte, cut up to 40 bytes, insert
    // a token anywhere or in a value, insert a line of the donor, repeat a line of its own up to
    // three times, or empty a line.
    QByteArray Mutate(QByteArray content, const QByteArray& donor)
    {
        // The split at spaces also parts pairs, such as the start and the end of a comment, so one
        // can land in the file without the other.
        static const QByteArrayList tokens =
            QByteArray("< > /> </ \" ' & &#0; &#x1F600; &#xD800; &lt; {# {#0000} {#D800} } <!-- --> <? ?> <![CDATA[ "
                       "<!DOCTYPE : xmlns:a='b' - 2147483647 99999999999 true \r \t \xC3 \xEF\xBF\xBE \xEF\xBB\xBF")
                .split(' ');
        const qsizetype anywhere = Below(content.size());
        // If no value follows, indexOf gives -1 and the position becomes 1. For lineStart below,
        // the same case gives 0, the start of the content.
        const qsizetype inValue = content.indexOf("=\"", anywhere) + 2;
        const qsizetype lineStart = content.indexOf('\n', anywhere) + 1;
        // The lambdas draw their random numbers only when called, so the changes that are not
        // chosen use none.
        const std::function<void()> mutations[] = {
            [&] { content.replace(anywhere, 1, QByteArray(1, static_cast<char>(m_random()))); },
            [&] { content.remove(anywhere, 1 + Below(40)); },
            [&] { content.insert(anywhere, tokens[Below(tokens.size())]); },
            [&] { content.insert(inValue, tokens[Below(tokens.size())]); },
            [&] { content.insert(lineStart, AnyLine(donor)); },
            [&] { content.insert(lineStart, AnyLine(content).repeated(1 + Below(3))); },
            [&] { content.remove(lineStart, content.indexOf('\n', lineStart) - lineStart); },
        };
        mutations[Below(std::size(mutations))]();
        return content;
    }

    // The fixture is built anew for each test, so each test starts the sequence from the seed, and
    // the same seed repeats the same inputs.
    std::mt19937 m_random{static_cast<unsigned>(Setting("TAILOR_FUZZ_SEED", 1))};
};

/// A main file and two partial files whose workspaces show each other's toolbars. Each version names its toolbars
/// differently, so that a mix of versions leaves references that resolve nowhere.
class LinkedFiles
{
public:
    LinkedFiles(const QDir& folder, int version)
    {
        const QString tag = QString::number(version);
        CNyToolbar* ownOfA = m_a.Toolbar("A" + tag);
        CNyToolbar* ownOfB = m_b.Toolbar("B" + tag);
        // Large enough that a save takes a while, and a kill lands inside it.
        m_a.Command("Line")->SetMacro(QString(150'000 + version, 'a'));
        // The lengths move in opposite directions: version 0 has 150,000 characters in both files,
        // version 1 has 150,001 in a.cuix and 149,999 here.
        m_b.Command("Line")->SetMacro(QString(150'000 - version, 'b'));
        // The references cross: the workspace in A shows the toolbar of B and the other way round.
        // If only one of the two files is replaced, a reference such as B1 finds only B0.
        m_a.Show(m_a.Workspace("Of A"), ownOfB);
        m_b.Show(m_b.Workspace("Of B"), ownOfA);
        CNyWorkspace* workspace = m_main.Workspace("Drafting");
        m_main.Show(workspace, ownOfA);
        m_main.Show(workspace, ownOfB);
        m_main.File()->AddPartialFile("a.cuix");
        m_main.File()->AddPartialFile("b.cuix");
        for (const auto& [file, name] : Files())
            file->SetFilePath(folder.filePath(name));
    }

    // The order main, a, b is relied on: Contents() returns its list in this order, and the kill
    // test compares it with files read from disk in the same order.
    std::vector<std::pair<CNyCustSection*, QString>> Files() const
    {
        return {{m_main.File(), "main.cuix"}, {m_a.File(), "a.cuix"}, {m_b.File(), "b.cuix"}};
    }

    QByteArrayList Contents() const
    {
        QByteArrayList contents;
        for (const auto& [file, name] : Files())
            contents.append(WriteXml(*file));
        return contents;
    }

    // All three files are staged in one transaction before the single commit, which is what lets
    // them change together. A FileError passes through to the caller.
    void Save() const
    {
        CFileTransaction transaction(m_main.File()->GetFilePath());
        for (const auto& [file, name] : Files())
            file->StageSave(transaction);
        transaction.Commit();
    }

private:
    FileBuilder m_main{"MAIN"};
    FileBuilder m_a{"A"};
    FileBuilder m_b{"B"};
};

/// Whether every workspace of the files on disk shows toolbars that one of them holds.
bool ReferencesResolve(const QDir& folder)
{
    std::vector<std::unique_ptr<CNyCustSection>> files;
    for (const char* name : {"main.cuix", "a.cuix", "b.cuix"}) {
        files.push_back(CNyCustSection::CreateCustSection());
        if (!files.back()->Load(folder.filePath(name)))
            return false;
    }
    // A reference resolves if a file has the menu group name it gives and that same file holds a
    // toolbar with the target id. The right id in another group does not count.
    const auto resolves = [&](const CNyWSToolbar* reference) {
        return std::ranges::any_of(files, [&](const auto& file) {
            return file->GetMenuGroupName() == reference->GetMenuGroupName() &&
                   std::ranges::any_of(*file->GetMenuGroup()->GetToolbars(), [&](const CNyToolbar* toolbar) {
                       return toolbar->GetElementId() == reference->GetTargetId();
                   });
        });
    };
    if (files[0]->GetPartialFileCount() != 2)
        return false;
    for (const auto& file : files) {
        for (const CNyWorkspace* workspace : file->GetWorkspaceRoot()->ToVector()) {
            const std::vector<CNyWSToolbar*> shown = workspace->GetWSToolbarRoot()->ToVector();
            // The check for empty is needed because all_of is true for an empty list, and a
            // workspace that had lost its toolbars would pass.
            if (shown.empty() || !std::ranges::all_of(shown, resolves))
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(Stress, AMutatedFileIsRefusedOrSurvivesSaving)
{
    const QByteArrayList seeds = SeedFiles();
    // Stays empty for the whole test. A refused file must leave its section equal to this one,
    // with nothing half read.
    const CNyCustSection untouched;
    const int inputs = Setting("TAILOR_FUZZ_INPUTS", 2000);
    int accepted = 0;
    for (int input = 0; input < inputs; ++input) {
        QByteArray content = seeds[Below(seeds.size())];
        // One to three changes in a row, each with a donor drawn anew, so lines of one collection
        // can end up within another.
        for (qsizetype count = 1 + Below(3); count > 0; --count)
            content = Mutate(content, seeds[Below(seeds.size())]);
        // Some file systems flush a file that is overwritten, but not a new one.
        QFile::remove(Path());
        CNyCustSection file;
        if (!file.Load(Write(content))) {
            ASSERT_TRUE(file.IsEqualTo(&untouched)) << content.constData();
            continue;
        }
        ++accepted;
        CNyCustSection reloaded;
        // Whatever the reader accepts, the writer must be able to express: the output has to be
        // read without an exception and give an equal section.
        ASSERT_NO_THROW(ReadXml(WriteXml(file), reloaded)) << content.constData();
        ASSERT_TRUE(reloaded.IsEqualTo(&file)) << content.constData();
    }
    RecordProperty("accepted", accepted);
    // With the default 2000 inputs more than 40 must load. Otherwise the test would mostly
    // exercise the refusal.
    EXPECT_GT(accepted, inputs / 50) << "The mutations are too coarse to reach the model.";
}

TEST_F(Stress, AKillWhileSavingLeavesTheOldFileOrTheNew)
{
    FileBuilder first("FIRST");
    FileBuilder second("SECOND");
    // The two versions differ in content and by some 40,000 bytes in length, so a file that is cut
    // short or mixed equals neither.
    first.Command("Line")->SetMacro(QString(20'000, 'a'));
    second.Command("Line")->SetMacro(QString(60'000, 'b'));
    const QByteArrayList versions = {WriteXml(*first.File()), WriteXml(*second.File())};
    ASSERT_TRUE(first.File()->SaveAs(Path()));

    for (int round = Setting("TAILOR_FUZZ_KILLS", 20); round > 0; --round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The alarm ends the saver if the test itself is killed.
            alarm(10);
            // The child swaps the two versions until it is killed and leaves the loop only when a
            // save fails. _exit then skips the destructors and output buffers that it shares with
            // the test by the fork.
            while (second.File()->SaveAs(Path()) && first.File()->SaveAs(Path())) {
            }
            _exit(EXIT_FAILURE);
        }
        // Waits from 0 to 49,999 microseconds, so that the kill falls at varying points of a save.
        usleep(static_cast<useconds_t>(Below(50'000)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "A save failed.";
        ASSERT_TRUE(versions.contains(Read(Path())));
    }
}

TEST_F(Stress, AKillWhileSavingSeveralFilesLeavesAllOfThemOldOrAllNew)
{
    const QDir folder(m_folder.path());
    const LinkedFiles versions[] = {{folder, 0}, {folder, 1}};
    // Taken before anything is saved, as the two complete states that the folder may be in after a
    // kill.
    const QByteArrayList contents[] = {versions[0].Contents(), versions[1].Contents()};
    const auto onDisk = [&] {
        QByteArrayList files;
        for (const char* name : {"main.cuix", "a.cuix", "b.cuix"})
            files.append(Read(folder.filePath(name)));
        return files;
    };
    // These labels are the same texts as those passed to Count() below; change them in both
    // places.
    KillRounds rounds({"killed before the save began", "killed, new files removed at the start",
                       "killed, completed at the start", "killed after the save was in place", "saved before the kill"},
                      Setting("TAILOR_FUZZ_KILLS", 20), static_cast<unsigned>(Setting("TAILOR_FUZZ_SEED", 1)),
                      {folder.filePath("main.cuix"), folder.filePath("a.cuix"), folder.filePath("b.cuix")});
    versions[0].Save();

    int current = 0;
    while (rounds.Next()) {
        const int round = rounds.Round();
        // Saves the version that is not on disk: 0 is followed by 1, and 1 by 0. Old and new can
        // thus be told apart after every kill.
        const int next = 1 - current;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            alarm(10);
            try {
                versions[next].Save();
            } catch (const FileError&) {
                _exit(EXIT_FAILURE);
            }
            _exit(EXIT_SUCCESS);
        }
        rounds.Kill(saver);
        int status = 0;
        waitpid(saver, &status, 0);
        // Both an end by a signal and a successful exit are fine, since the save may finish before
        // the kill. Only the failure code stops the test.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) << "A save failed.";

        // The lock and the three files make four, so a fifth entry belongs to the interrupted
        // save. This has to be looked at before the next step tidies the folder.
        const bool leftOver = folder.entryList(QDir::Files | QDir::Hidden | QDir::System).size() > 4;
        // What a start of the program does before it reads the files, and says.
        const InterruptedSaves found = CompleteInterruptedSaves(folder.path(), std::chrono::seconds(30));
        ForgetSaid(found);
        const bool completed = !found.completed.isEmpty();
        const QByteArrayList files = onDisk();
        ASSERT_TRUE(files == contents[0] || files == contents[1]) << "round " << round << ": a mix of versions";
        ASSERT_TRUE(ReferencesResolve(folder));
        ASSERT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList({".velmora.lock", "a.cuix", "b.cuix", "main.cuix"}))
            << "something was left behind";
        const bool isNew = files == contents[next];
        // Completing an interrupted save must lead to the new version; finding the old one
        // afterwards would mean that the completion did nothing.
        ASSERT_FALSE(completed && !isNew);
        // The first condition that holds decides. A killed saver with a fifth file, nothing
        // completed and the old contents on disk counts as new files removed at the start.
        rounds.Count(!WIFSIGNALED(status) ? "saved before the kill"
                     : completed          ? "killed, completed at the start"
                     : isNew              ? "killed after the save was in place"
                     : leftOver           ? "killed, new files removed at the start"
                                          : "killed before the save began");
        // If the new version did not arrive, current stays and the next round tries the same
        // version again.
        current = isNew ? next : current;
    }
    std::cout << rounds.Counts() << std::flush;
    EXPECT_THAT(rounds.Missing(), testing::IsEmpty()) << "after " << rounds.Round() << " kills";
}
