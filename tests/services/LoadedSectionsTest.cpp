/*
 * Loads main files together with their partial files and checks which groups end up loaded, in
 * what order, and what the history says of those left out. Write makes a small file whose group
 * name and macro id identify it, and Groups lists what is loaded. Loads run directly or through
 * LoadReadAhead, which hands over a CNyReadAhead first, and both ways must give the same result.
 * The last test times a load against another save that holds the files.
 */
#include "services/LoadedSections.h"
#include "model/Model.h"
#include "services/Profile.h"
#include "services/System.h"
#include "support/host/TestHost.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

#include <optional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoadedFiles : public testing::Test
{
protected:
    // The macro id is made from the group name, so finding ID_A shows that the file of group A is
    // loaded. Answers with the path, which can serve as a partial file's name in another call.
    QString Write(const QString& name, const QString& group, const QStringList& partials = {})
    {
        CNyCustSection section;
        section.GetMenuGroup()->SetName(group);
        section.GetMenuGroup()->GetMacroGroups()->Add("Commands")->CreateMacro("ID_" + group);
        for (const QString& partial : partials)
            section.AddPartialFile(partial);
        return host.Save(section, name);
    }

    /// As a start loads it: read on other threads first.
    static bool LoadReadAhead(std::unique_ptr<CNyReadAhead> readAhead, const QString& main)
    {
        // Has to come before the load, which can then use what was read. Ownership passes to the
        // manager.
        CNySystem::instance().GetMenuGroupManager().AdoptReadAhead(std::move(readAhead));
        return qvedLoadMenuGroup(main, true);
    }

    static QStringList Groups()
    {
        QStringList groups;
        for (const CNyCustSection* section : GetLoadedSections().GetAll())
            groups << section->GetMenuGroupName();
        return groups;
    }

    TestHost host;
};

} // namespace

TEST_F(LoadedFiles, PartialFilesComeAndGoWithTheMainFile)
{
    QDir().mkpath(host.Path("parts"));
    Write("parts/b.cuix", "B");
    // One partial file is given relative to the main file with a backslash, the other by its full
    // path.
    const QString main = Write("main.cuix", "MAIN", {"parts\\b.cuix", Write("a.cuix", "A")});

    ASSERT_TRUE(qvedLoadMenuGroup(main, true));
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "B", "A"));
    EXPECT_EQ(GetLoadedSections().FindMacroById("ID_A")->GetMenuGroupName(), "A");
    QString found;
    // The detour through the parent folder must lead to the same loaded file, the second in the
    // list.
    EXPECT_EQ(qvedFindFile("parts\\..\\parts\\b.cuix", found), kHostFound);
    EXPECT_EQ(found, GetLoadedSections().GetAt(1)->GetFilePath());
    // The bare name is not enough for a file that lies in a subfolder.
    EXPECT_EQ(qvedFindFile("b.cuix", found), kHostNotFound);

    // Group names match without regard to letter case: "b" unloads "B".
    EXPECT_TRUE(qvedUnloadMenuGroup("b"));
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "A"));
    // Unloading the main file takes the remaining partial file with it.
    EXPECT_TRUE(qvedUnloadMenuGroup("MAIN"));
    EXPECT_THAT(Groups(), IsEmpty());
}

TEST_F(LoadedFiles, WhatCannotBeLoadedIsReportedAndLeftOut)
{
    QFile::resize(Write("cut.cuix", "CUT"), 60);
    // Differs from the main file's group "MAIN" in letter case only, which counts as the same
    // name.
    Write("twin.cuix", "main");
    Write("good.cuix", "GOOD");
    // The four that must fail come first and in the order of their messages, so one index serves
    // both lists below. The fourth is the main file naming itself.
    const QStringList partials = {"missing.cuix", "cut.cuix", "twin.cuix", "main.cuix", "good.cuix"};

    ASSERT_TRUE(qvedLoadMenuGroup(Write("main.cuix", "MAIN", partials), true));
    ASSERT_EQ(host.History().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(host.History()[i].contains(host.Path(partials[i]) + u':')) << host.History()[i].toStdString();

    // A main file that can't be read leaves the loaded files as they were.
    EXPECT_FALSE(qvedLoadMenuGroup(host.Path("cut.cuix"), true));
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "GOOD"));
}

TEST_F(LoadedFiles, FilesReadAheadLoadAndReportAsFilesReadHere)
{
    QFile::resize(Write("cut.cuix", "CUT"), 60);
    Write("twin.cuix", "main");
    Write("good.cuix", "GOOD");
    Write("other.cuix", "OTHER");
    const QString main =
        Write("main.cuix", "MAIN", {"missing.cuix", "cut.cuix", "twin.cuix", "main.cuix", "good.cuix"});
    ASSERT_TRUE(qvedLoadMenuGroup(main, true));
    // The messages of a plain load serve as the measure for the load with a read-ahead.
    const QStringList history = host.History();
    ASSERT_EQ(history.size(), 4);

    EXPECT_TRUE(LoadReadAhead(std::make_unique<CNyReadAhead>(main), main));
    // Only the lines added by the second load are compared.
    EXPECT_EQ(host.History().mid(history.size()), history);
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "GOOD"));

    // What changed after it was read is read again, and a read-ahead of another file is left alone.
    auto readAhead = std::make_unique<CNyReadAhead>(main);
    // The read must be over before the files change; otherwise it could pick up the new content
    // and the test would prove nothing.
    readAhead->Wait();
    Write("good.cuix", "BETTER");
    Write("main.cuix", "MAIN", {"good.cuix", "other.cuix"});
    EXPECT_TRUE(LoadReadAhead(std::move(readAhead), main));
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "BETTER", "OTHER"));
    EXPECT_TRUE(LoadReadAhead(std::make_unique<CNyReadAhead>(host.Path("good.cuix")), main));
    EXPECT_THAT(Groups(), ElementsAre("MAIN", "BETTER", "OTHER"));
}

TEST_F(LoadedFiles, ALaterStartKeepsTheUsersCopyOfTheInstalledFiles)
{
    host.LoadInstalledFiles();
    EXPECT_EQ(Groups().size(), 2);
    GetLoadedSections().GetAt(0)->GetMenuGroup()->SetName("MINE");
    // Writes the changed group name into the user's copy, which the start below must not replace.
    ASSERT_TRUE(GetLoadedSections().GetAt(0)->Save());

    host.Restart();
    host.LoadInstalledFiles();

    EXPECT_EQ(Groups().first(), "MINE");
}

TEST_F(LoadedFiles, ALoadThatWaitsForAnotherSaveSaysSoWithinASecondUntilTheSaveLetsGo)
{
    using namespace std::chrono;
    const QString main = Write("main.cuix", "MAIN");
    const struct
    {
        const char* load;
        bool readAhead;
        milliseconds held;
    } cases[] = {{"a start", true, 1500ms}, {"a reload", false, 1500ms}, {"a start while nobody saves", true, 0ms}};
    for (const auto& [load, readAhead, held] : cases) {
        SCOPED_TRACE(load);
        // Destroyed at the end of each pass, so no case runs into the save of the one before.
        std::optional<OtherSave> other;
        if (held > 0ms)
            other.emplace(main, held);
        // Taken when the other save already holds the files, so the wait can be a little shorter
        // than `held`. The 100 ms below allow for that: with 1500 ms the message must stay until
        // at least 1400 ms.
        const auto start = steady_clock::now();
        ASSERT_TRUE(readAhead ? LoadReadAhead(std::make_unique<CNyReadAhead>(main), main)
                              : qvedLoadMenuGroup(main, true));
        const auto end = steady_clock::now();
        const std::vector<ScriptedPrompts::Wait> waits = host.prompts.TakeWaits();
        if (held == 0ms) {
            // With nobody saving, no message may appear at all.
            EXPECT_EQ(waits.size(), 0U);
            continue;
        }
        ASSERT_EQ(waits.size(), 1U);
        EXPECT_EQ(waits[0].text, "Waiting for another Velmora to finish saving your customization files\u2026");
        const auto since = [&](steady_clock::time_point when) { return duration_cast<milliseconds>(when - start); };
        EXPECT_LT(since(waits[0].shown).count(), 1000);
        // Not before the other save let go, and before the load went on.
        EXPECT_GE(since(waits[0].gone).count(), (held - 100ms).count());
        EXPECT_LE(since(waits[0].gone).count(), since(end).count());
    }
}
