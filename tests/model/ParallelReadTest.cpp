// Reading a large file on several threads against reading it on one: the same objects, and the same errors.

#include "CompleteFile.h"
#include "model/CustSection.h"
#include "model/Model.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr CXmlReadOptions kOneThread{.threads = 1};
using Outline = CXmlReadOptions::Report::Outline;

/// What a read made of a document: the file saved again, or why and where it refused.
struct Outcome
{
    bool isRead = false;
    QByteArray saved;
    QString reason;
    qint64 line = 0;
    std::unique_ptr<CNyCustSection> file;
};

Outcome Read(const QByteArray& content, const CXmlReadOptions& options)
{
    auto file = std::make_unique<CNyCustSection>();
    try {
        ReadXml(content, *file, options);
        return {true, WriteXml(*file), {}, 0, std::move(file)};
    } catch (const FileError& error) {
        return {false, {}, error.reason, error.line, {}};
    }
}

/// Every child names its owner as its parent, parts and list children alike.
void ExpectParents(const CNyObject& object)
{
    const CNyClass& description = CNySchema::ClassOf(object);
    for (const auto part : description.parts) {
        EXPECT_EQ(part(object).GetParent(), &object);
        ExpectParents(part(object));
    }
    for (const auto& child : CNySchema::ChildrenOf(object)) {
        EXPECT_EQ(child->GetParent(), &object);
        ExpectParents(*child);
    }
}

/// Expects the read on several threads to come out as the read on one; gives that outcome.
Outcome ExpectSameAsOneThread(const QByteArray& content, const CXmlReadOptions& options, const char* what = "")
{
    Outcome one = Read(content, kOneThread);
    Outcome several = Read(content, options);
    EXPECT_EQ(several.isRead, one.isRead)
        << what << "\none thread: " << qPrintable(one.reason) << "\nseveral: " << qPrintable(several.reason);
    EXPECT_EQ(several.reason, one.reason) << what;
    EXPECT_EQ(several.line, one.line) << what;
    EXPECT_TRUE(several.saved == one.saved) << what;
    if (one.isRead && several.isRead) {
        EXPECT_TRUE(several.file->IsEqualTo(one.file.get())) << what;
        ExpectParents(*several.file);
    }
    return several;
}

/// A file of about `scale` times 150 KB with every kind of element, many commands with tags, references and
/// escapes, and many menus, toolbars, panels and workspaces.
QByteArray LargeFile(int scale)
{
    const auto file = MakeCompleteFile();
    FileBuilder builder(*file);
    const int commands = 400 * scale;
    const auto command = [&](int number) { return "Command" + QString::number(number % commands + 1); };
    for (int number = 1; number <= commands; ++number) {
        CNyMenuMacro* macro = builder.NewCommand(command(number - 1), number % 10 == 0 ? "User" : "Standard");
        macro->SetMacro("^C^C_cmd" + QString::number(number) + (number % 7 == 0 ? " \"<a & b>\"\t{#\x1B" : " "));
        macro->SetDescription("Does thing number " + QString::number(number) + (number % 5 ? "" : " 'quoted' > x"));
        macro->SetCategory(number % 5);
        if (number % 3 == 0)
            macro->AddTag("tag " + QString::number(number));
        macro->MakeDefault();
        if (number % 11 == 0)
            macro->SetName("Renamed" + QString::number(number));
    }
    for (int number = 1; number <= 20 * scale; ++number) {
        QStringList entries;
        for (int entry = 0; entry < 12; ++entry)
            entries << command(number * 13 + entry);
        builder.Toolbar("Toolbar" + QString::number(number), entries << "-"
                                                                     << "#LayerControl");
        builder.Menu("Sub" + QString::number(number), {}, entries.mid(0, 5));
        builder.Menu("Menu" + QString::number(number), "POP" + QString::number(number),
                     entries << ">Sub" + QString::number(number));
        builder.Panel("Panel" + QString::number(number), {entries.mid(0, 4), entries.mid(4, 3)});
        builder.TabletMenu("T" + QString::number(number), 3, 4, entries.mid(0, 6));
    }
    for (int number = 1; number <= 4; ++number) {
        CNyWorkspace* workspace = builder.Workspace("Workspace" + QString::number(number));
        for (int toolbar = 1; toolbar <= 20 * scale; ++toolbar)
            builder.Show(workspace, builder.Group()->GetToolbars()->FindByName("Toolbar" + QString::number(toolbar)));
    }
    return WriteXml(*file);
}

const QByteArray& MediumFile()
{
    static const QByteArray content = LargeFile(1);
    return content;
}

/// Above the size from which a file is read on several threads.
const QByteArray& BigFile()
{
    static const QByteArray content = LargeFile(8);
    return content;
}

QByteArray Inserted(QByteArray content, qsizetype at, const QByteArray& text)
{
    return content.insert(at, text);
}

/// The way that a read on several threads took to the result of a read on one.
enum class Route
{
    /// Where its lists were shared out, they were read on several threads; any error lies outside them.
    kShared,
    /// A list's runs were read, and then the list again on one thread, for a run failed or a limit was met.
    kListReadAgain,
    /// A comment stands among a list's children, and the list was read on one thread.
    kListOnOneThread,
    /// The quick pass couldn't tell where the elements end, and the whole file was read on one thread.
    kFileOnOneThread,
};

void PrintTo(Route route, std::ostream* out)
{
    static const char* const names[] = {"shared", "list read again", "list on one thread", "file on one thread"};
    *out << names[static_cast<int>(route)];
}

/// The way that the report shows, or, when it shows more than one, none of them.
std::optional<Route> RouteOf(const CXmlReadOptions::Report& report)
{
    if (report.outline != Outline::kMade)
        return report.outline == Outline::kRefused && report.parallelLists + report.rereadLists == 0
                   ? std::optional(Route::kFileOnOneThread)
                   : std::nullopt;
    if (report.rereadLists > 0 && report.commentedLists > 0)
        return std::nullopt;
    return report.rereadLists > 0      ? Route::kListReadAgain
           : report.commentedLists > 0 ? Route::kListOnOneThread
                                       : Route::kShared;
}

} // namespace

TEST(ParallelRead, ReadsALargeFileAsOneThreadDoes)
{
    const QByteArray& content = BigFile();
    ASSERT_GT(content.size(), CXmlReadOptions().parallelFrom);
    const qsizetype commands = content.indexOf("<commandGroup name=\"Standard\"");
    ASSERT_GT(content.indexOf("</commandGroup>", commands) - commands, CXmlReadOptions().parallelFrom);
    for (const int threads : {0, 2, 3, 4, 8}) {
        CXmlReadOptions::Report report;
        const Outcome outcome = ExpectSameAsOneThread(content, {.threads = threads, .report = &report});
        ASSERT_TRUE(outcome.isRead) << qPrintable(outcome.reason);
        EXPECT_TRUE(outcome.saved == content);
        EXPECT_EQ(report.rereadLists, 0);
        if (threads != 0 || std::thread::hardware_concurrency() > 1) {
            EXPECT_GE(report.parallelLists, 1) << threads;
        }
    }
}

TEST(ParallelRead, ReadsEveryListOfAFileAsOneThreadDoes)
{
    // With no threshold, even small lists are shared out, down to a child a run.
    for (const int threads : {2, 4, 7}) {
        CXmlReadOptions::Report report;
        const Outcome outcome =
            ExpectSameAsOneThread(MediumFile(), {.parallelFrom = 0, .threads = threads, .report = &report});
        EXPECT_TRUE(outcome.isRead);
        EXPECT_GE(report.parallelLists, 5);
        EXPECT_EQ(report.rereadLists, 0);
    }
    const Outcome complete = ExpectSameAsOneThread(WriteXml(*MakeCompleteFile()), {.parallelFrom = 0, .threads = 3});
    ASSERT_TRUE(complete.isRead);
    ExpectCompleteFile(*complete.file);
}

TEST(ParallelRead, ReadsASmallFileOnOneThread)
{
    CXmlReadOptions::Report report;
    ExpectSameAsOneThread(MediumFile(), {.threads = 4, .report = &report});
    EXPECT_EQ(report.outline, Outline::kNotTried);
    EXPECT_EQ(report.parallelLists + report.rereadLists, 0);
}

TEST(ParallelRead, RefusesDamagedFilesAsOneThreadDoes)
{
    const QByteArray& file = MediumFile();
    const qsizetype commands = file.indexOf("<commandGroup name=\"Standard\"");
    const qsizetype commandsEnd = file.indexOf("</commandGroup>", commands);
    const qsizetype span = commandsEnd - commands;
    // A command about that far into the list of commands: a fourth of the way is in the second run, with four
    // threads of four runs each in the tenth, and so on.
    const auto commandAt = [&](double share) {
        return file.indexOf("<command ", commands + static_cast<qsizetype>(share * static_cast<double>(span)));
    };
    const auto tabletMenus = [](int count, int rows) {
        QByteArray menus;
        for (int number = 0; number < count; ++number)
            menus += "<tabletMenu id='TM_" + QByteArray::number(number) + "' rows='" + QByteArray::number(rows) +
                     "' columns='1000'/>\n";
        return "<customization version='1'><menuGroup name='X'><tabletMenus>\n" + menus +
               "</tabletMenus></menuGroup></customization>";
    };
    const qsizetype third = commandAt(0.55);
    const qsizetype fifth = commandAt(0.8);
    using enum Route;
    const struct
    {
        const char* what;
        QByteArray content;
        Route route;
    } cases[] = {
        {"truncated inside a big list", file.first(commandAt(0.6) + 40), kFileOnOneThread},
        {"truncated at a child's start", file.first(commandAt(0.6)), kFileOnOneThread},
        {"truncated before the list's end tag", file.first(commandsEnd), kFileOnOneThread},
        {"a bad attribute in the third run", Inserted(file, third + 9, "bogus='1' "), kListReadAgain},
        {"a bad number in the third run", Inserted(file, third + 9, "category='x1' "), kListReadAgain},
        {"a bad escape in the third run", Inserted(file, third + 9, "macro='{#12}' "), kListReadAgain},
        {"an undeclared entity", Inserted(file, third + 9, "macro='&nbsp;' "), kListReadAgain},
        {"a duplicate attribute", Inserted(file, third + 9, "macro='a' macro='b' "), kListReadAgain},
        {"a '<' in a value", Inserted(file, third + 9, "macro='a<b' "), kListReadAgain},
        {"a lost quote", Inserted(file, third + 9, "macro='a "), kFileOnOneThread},
        {"a lost quote among apostrophes", Inserted(file, third + 9, "macro=\"a' b='"), kFileOnOneThread},
        // Between the two, the outline takes values for markup and markup for values.
        {"a quote lost in the third run and one in the fifth, which the outline reads as well-formed",
         Inserted(Inserted(file, fifth + 9, "x=\" "), third + 9, "macro=\"a "), kListReadAgain},
        {"an extra quote", Inserted(file, third + 9, "macro=\"a\"\" "), kFileOnOneThread},
        {"an unknown element among the commands", Inserted(file, third, "<gadget/>"), kListReadAgain},
        {"a text element among the commands", Inserted(file, third, "<tag value='x'/>"), kListReadAgain},
        {"text among the commands", Inserted(file, third, "text"), kListReadAgain},
        {"a mismatched end tag", Inserted(file, third, "<command></commandx>"), kListReadAgain},
        // The outline ends the list there, and the one thread meets the error after it.
        {"a stray end tag", Inserted(file, third, "</command>"), kShared},
        {"a missing end tag", Inserted(file, third, "<command>"), kFileOnOneThread},
        {"a tag not closed", Inserted(file, third, "<command "), kFileOnOneThread},
        {"two errors: the first wins", Inserted(Inserted(file, fifth + 9, "bogus='5' "), third + 9, "bogus='3' "),
         kListReadAgain},
        {"an error after the list", Inserted(file, commandsEnd, "<gadget/>"), kListReadAgain},
        // The one thread meets the list's error first, though the rest of the file is read before the list's runs end.
        {"an error in the third run and one after the list's end tag",
         Inserted(Inserted(file, file.indexOf('>', commandsEnd) + 1, "<gadget/>"), third + 9, "bogus='3' "),
         kListReadAgain},
        {"an error before the list", Inserted(file, commands, "<gadget/>"), kShared},
        {"a comment among the commands", Inserted(file, third, "<!-- a comment -->"), kListOnOneThread},
        {"a comment inside a command", Inserted(file, file.indexOf("<tag ", third), "<!-- a comment -->"), kShared},
        {"a bad comment among the commands", Inserted(file, third, "<!-- a -- b -->"), kFileOnOneThread},
        {"a comment not closed", Inserted(file, third, "<!-- a"), kFileOnOneThread},
        {"a CDATA section", Inserted(file, third, "<![CDATA[x]]>"), kFileOnOneThread},
        {"a DTD", Inserted(file, third, "<!DOCTYPE x>"), kFileOnOneThread},
        {"a processing instruction", Inserted(file, third, "<?x y?>"), kFileOnOneThread},
        {"a control character", Inserted(file, third + 9, "macro='\x01' "), kListReadAgain},
        {"a character reference", Inserted(file, third + 9, "macro='&#x1;' "), kListReadAgain},
        {"a '>' in a value", Inserted(file, third + 9, "macro='a>b/>' "), kListReadAgain},
        {"a value in apostrophes holding quotes", Inserted(file, third + 9, "macro='a\"b\"' "), kListReadAgain},
        {"an empty command", Inserted(file, third, "<command/>"), kShared},
        {"a misplaced end tag of the list", Inserted(file, third, "</commandGroup>"), kShared},
        {"too many tablet cells across runs", tabletMenus(12, 100), kListReadAgain},
        {"tablet cells just within the limit", tabletMenus(10, 100), kShared},
        {"a tablet menu too large", tabletMenus(12, 101), kListReadAgain},
    };
    for (const auto& [what, content, route] : cases) {
        for (const int threads : {2, 4}) {
            CXmlReadOptions::Report report;
            ExpectSameAsOneThread(content, {.parallelFrom = 0, .threads = threads, .report = &report}, what);
            EXPECT_EQ(RouteOf(report), route) << what << ", on " << threads << " threads";
        }
    }
}

TEST(ParallelRead, RefusesMutationsOfAFileAsOneThreadDoes)
{
    const QByteArray& file = MediumFile();
    std::mt19937 random(20261229);
    const QByteArray pieces[] = {"<",    ">",   "/", "\"", "'", "</command>", "<command>",
                                 "<!--", "-->", "=", " ",  "&", "x"};
    std::set<Route> routes;
    for (int round = 0; round < 60; ++round) {
        QByteArray content = file;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int edit = 0; edit < edits; ++edit) {
            const auto at = static_cast<qsizetype>(random() % content.size());
            if (random() % 2)
                content.remove(at, 1 + static_cast<qsizetype>(random() % 3));
            else
                content.insert(at, pieces[random() % std::size(pieces)]);
        }
        CXmlReadOptions::Report report;
        ExpectSameAsOneThread(content,
                              {.parallelFrom = 0, .threads = 1 + static_cast<int>(random() % 4), .report = &report},
                              qPrintable(QString("round %1").arg(round)));
        if (const std::optional<Route> route = RouteOf(report))
            routes.insert(*route);
    }
    // Each way from a damaged file to the one thread's error was taken.
    EXPECT_THAT(routes, testing::IsSupersetOf({Route::kListReadAgain, Route::kFileOnOneThread}));
}
