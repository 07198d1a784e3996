/*
 * Tests the XML format through real files: what is saved must load again unchanged, and what
 * breaks a rule must be refused with the path, the line and the reason. The helpers wrap a
 * fragment in the elements it needs, so that a case shows little more than the part it is about.
 * Limits on size, depth and element count are tried on both sides of the boundary, on loading and
 * on saving, since the two have to agree. A load that fails must leave the file object as it was.
 */
#include "CompleteFile.h"
#include "FileTest.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

using testing::HasSubstr;
using Format = FileTest;

namespace {

/// A file whose content starts in line 2.
QByteArray Document(const QByteArray& content)
{
    return "<customization version='1'>\n" + content + "</customization>";
}

QByteArray Toolbars(const QByteArray& content)
{
    return Document("<menuGroup><toolbars>" + content + "</toolbars></menuGroup>");
}

QByteArray ManyAttributes(int count)
{
    QByteArray attributes;
    // The names differ, so the parser has no duplicate to report. Each value is a '>', which is
    // legal within quotes and does not end the tag.
    for (int number = 0; number < count; ++number)
        attributes += " a" + QByteArray::number(number) + "='>'";
    return attributes;
}

} // namespace

TEST_F(Format, EveryFieldSurvivesAndTheBytesAreStable)
{
    const auto file = MakeCompleteFile();
    ASSERT_TRUE(file->SaveAs(Path()));
    CNyCustSection loaded;
    ASSERT_TRUE(loaded.Load(Path())) << qPrintable(loaded.GetLastError());
    ExpectCompleteFile(loaded);
    EXPECT_TRUE(loaded.IsEqualTo(file.get()));
    EXPECT_FALSE(loaded.IsModified());

    ASSERT_TRUE(loaded.SaveAs(Path("again.mnu")));
    // Saving what was loaded gives the same bytes, whatever the extension of the file name.
    EXPECT_EQ(Read(Path("again.mnu")), Read(Path()));
}

TEST_F(Format, AHandWrittenFileIsReadAndWrittenBackAsItIs)
{
    const QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<customization version="1">
  <menuGroup name="MAIN">
    <commands>
      <commandGroup name="Standard">
        <command id="ID_Line" name="Line" macro="^C^C_line {#001B}&#10;"/>
        <command id="ID_Arc" name="Bow" initialName=""/>
      </commandGroup>
    </commands>
    <toolbars>
      <toolbar id="TB_Draw" orientation="42" x="-5">
        <alias value="Draw"/>
        <button command="ID_Line"/>
      </toolbar>
    </toolbars>
  </menuGroup>
  <workspaces>
    <workspace name="Draft" resetToolbars="true"/>
  </workspaces>
</customization>
)";
    CNyCustSection file;
    ASSERT_TRUE(file.Load(Write(content, "main.cui")));
    const CNyMacroGroupRoot* commands = file.GetMenuGroup()->GetMacroGroups();
    // Both notations end up as characters: {#001B} is the format's own escape for a control
    // character that XML 1.0 forbids, and &#10; is an ordinary XML reference.
    EXPECT_EQ(commands->FindMacroById("ID_Line")->GetMacro(), "^C^C_line \x1B\n");
    // The line command has no initial values in the file and counts as unchanged. For the arc an
    // empty initialName is given, which is not the same as none: it differs from "Bow".
    EXPECT_TRUE(commands->FindMacroById("ID_Line")->IsDefault());
    EXPECT_FALSE(commands->FindMacroById("ID_Arc")->IsDefault());
    EXPECT_TRUE(file.GetWorkspaceRoot()->GetAt(0)->GetToolbarResetFlag());
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(Read(Path("main.cui")), content);

    // Adds a byte order mark, CRLF line ends and a comment after the root, with quotes and a stray
    // "<!" in it. None of that is content, so the file must load as equal.
    const QByteArray foreignEditor = "\xEF\xBB\xBF" + QByteArray(content).replace("\n", "\r\n") + "<!-- it's <! \" -->";
    CNyCustSection edited;
    EXPECT_TRUE(edited.Load(Write(foreignEditor))) << qPrintable(edited.GetLastError());
    EXPECT_TRUE(edited.IsEqualTo(&file));
}

TEST_F(Format, EveryTextSurvivesExactly)
{
    // Holds all 65536 UTF-16 units in order, among them NUL and the surrogates. Only 0xDBFF and
    // 0xDC00 meet as a valid pair; the other surrogates stand alone and have no UTF-8 form.
    QString everyUnit;
    for (int unit = 0; unit <= 0xFFFF; ++unit)
        everyUnit += QChar(unit);
    // Parsers change plain white space and line ends in attributes, so these must be written in
    // another form. "{#0041}" looks like an escape but is text, and must not come back as "A". The
    // repeated text is 27000 units long, with a surrogate pair in every three.
    const QStringList texts = {"  a  b ",
                               "\t",
                               "\r\n\r\n",
                               "<!-- &amp; \"' ]]>",
                               "{#0041}",
                               "{#",
                               "{{#}",
                               "%1\\",
                               QString("\U0001F600x").repeated(9000),
                               QChar(0xD800),
                               QChar(0xDC00),
                               everyUnit};
    FileBuilder main("MAIN");
    // Stores the texts both in a list of text elements and, below, as names in attributes.
    main.Command("Line")->SetTags(texts);
    for (const QString& text : texts)
        main.Toolbar(text);

    ASSERT_TRUE(main.File()->SaveAs(Path()));
    CNyCustSection loaded;
    ASSERT_TRUE(loaded.Load(Path())) << qPrintable(loaded.GetLastError());
    EXPECT_TRUE(loaded.IsEqualTo(main.File()));
}

TEST_F(Format, ABadFileChangesNothingAndSaysWhereAndWhy)
{
    // Opens 100000 levels and closes none, so the depth has to be refused on the way down, before
    // the missing end is noticed.
    const QByteArray deep = QByteArray("<row><subPanel>").repeated(50'000);
    // Each message starts with the line, and the path goes in front of it. 2147483648 is one more
    // than an int holds. 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits. The thousand
    // menus of 100000 rows pass one by one and are refused only for their sum.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", ":1: Premature end"},
        {"***MENUGROUP=MAIN", ":1: "},
        {"<html/>", ":1: This is not a customization file."},
        {"<customization/>", ":1: The file has no valid version"},
        {"<customization version='2' new=''/>", ":1: The file was written by a newer version"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>" + Document(""), ":1: The encoding"},
        {"\n<!DOCTYPE a [<!ENTITY b 'c'>]>" + Document(""), ":2: A DTD"},
        {Document("") + "<more/>", ":2: Extra content"},
        {Document("text"), ":2: Only elements"},
        {Document("<?do this?>"), ":2: Only elements"},
        {Document("<workspaces/>\n<workspaces/>"), ":3: The element 'workspaces' may occur only once"},
        {Document("<menuGroup version='1'/>"), ":2: The attribute 'version' is not allowed"},
        {Document("<menuGroup xmlns='x'/>"), ":2: The attribute 'xmlns' is not allowed"},
        {Document("<menuGroup name='a' name='b'/>"), ":2: Attribute 'name' redefined"},
        {Document("<menuGroup name='\xFF'/>"), ":2: The file is not UTF-8"},
        {Document("<menuGroup name='&b;'/>"), ":2: Entity 'b' not declared"},
        {Document("<menuGroup name='{#12}'/>"), ":2: '{#12}' is not a valid escape"},
        {Document("<menuGroup" + ManyAttributes(100'000) + "/>"), ":2: An element has too many attributes"},
        {Document("<" + QByteArray(100'000, 'a') + ":b/>"), ":2: A name is too long"},
        {Toolbars("<menu/>"), ":2: The element 'menu' is not allowed"},
        {Toolbars("<toolbar rows='2147483648'/>"), ":2: '2147483648' is not a whole number"},
        {Toolbars("<toolbar defaultDisplay='1'/>"), ":2: '1' is neither"},
        {Toolbars("<toolbar><alias value='a' b=''/></toolbar>"), ":2: The element 'alias' takes"},
        {Toolbars("<toolbar><alias value='a'><b/></alias></toolbar>"), ":2: The element 'b' is not allowed"},
        {Document("<menuGroup><ribbon><panels><panel>" + deep), ":2: The elements are nested too deeply"},
        {Document("<menuGroup><tabletMenus><tabletMenu rows='65536' columns='65536'/>"),
         ":2: A tablet menu is too large"},
        {Document("<menuGroup><tabletMenus>" + QByteArray("<tabletMenu rows='100000'/>").repeated(1000)),
         ":2: The tablet menus have too many cells"},
    };
    // One file object goes through all the cases. At the end its toolbar must still exist, and its
    // modified flag and empty path must be as before.
    FileBuilder main("MAIN");
    const CNyRef<CNyToolbar> toolbar = main.Toolbar("Draw");
    CNyCustSection& file = *main.File();
    for (const auto& [content, message] : cases) {
        EXPECT_FALSE(file.Load(Write(content))) << message;
        EXPECT_THAT(file.GetLastError().toStdString(), HasSubstr(Path().toStdString() + message));
    }
    for (const QString& path : {Path("missing"), m_folder.path(), QString("/dev/zero"), QString()})
        EXPECT_FALSE(file.Load(path));
    EXPECT_TRUE(toolbar);
    EXPECT_TRUE(file.IsModified());
    EXPECT_EQ(file.GetFilePath(), "");
}

TEST_F(Format, ALargeFileIsCheckedForUtf8AsASmallOneIs)
{
    // Lines of a comment, some megabytes of them, with bytes put in around the places where the check may cut.
    QByteArray lines;
    while (lines.size() < 3 * 1024 * 1024)
        lines += QByteArray(99, 'a') + '\n';
    constexpr qsizetype kCut = 512 * 1024;
    const QByteArray head = "<customization version='1'>\n<!--";
    // Overwrites as many bytes as it puts in, so the size and all other positions stay the same.
    // The position counts from the start of the content, hence the subtraction; it must not lie
    // within the head.
    const auto with = [&](qsizetype at, const QByteArray& bytes) {
        return head + QByteArray(lines).replace(at - head.size(), bytes.size(), bytes) + "-->\n</customization>";
    };
    // A lone lead byte just before a cut is wrong, but the same byte with its second half beyond
    // the cut is a valid character. The four-byte character is split two and two; without its last
    // byte it is refused. NUL is valid UTF-8 and still not accepted as text.
    const struct
    {
        qsizetype at;
        QByteArray bytes;
        bool isText;
    } cases[] = {
        {kCut - 1, "\xC3", false},
        {kCut - 1, "\xC3\xA9", true},
        {2 * kCut - 2, "\xF0\x9F\x98\x80", true},
        {2 * kCut - 1, "\xF0\x9F\x98", false},
        {3 * kCut + 7, QByteArray(1, '\0'), false},
        {lines.size() - 5, "\xFF", false},
        {head.size() + 1, "\xBF", false},
    };
    for (const auto& [at, bytes, isText] : cases) {
        const QByteArray content = with(at, bytes);
        CNyCustSection file;
        EXPECT_EQ(file.Load(Write(content)), isText) << at;
        if (!isText) {
            const QString line = QString::number(1 + content.first(at).count('\n'));
            EXPECT_THAT(file.GetLastError().toStdString(),
                        HasSubstr(":" + line.toStdString() + ": The file is not UTF-8 text."))
                << at;
        }
    }
}

TEST_F(Format, OnlyARegularFileIsReadAndNoFurtherThanTheLimit)
{
    // Opening a pipe for reading normally waits for a writer, and here there is none, so the load
    // has to refuse it without hanging.
    const QString pipe = Path("pipe.cuix");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A kernel's file claims to be empty, and this one would give more than all memory.
    for (const QString& path : {pipe, QString("/proc/self/pagemap"), QString("/dev/zero"), QString("/dev/null")}) {
        CNyCustSection file;
        EXPECT_FALSE(file.Load(path));
        EXPECT_EQ(file.GetLastError(), path + ": This is not a regular file.");
    }

    const QString written = Write("0123456789");
    // Ten bytes just fit a limit of ten, and a limit of nine throws. A link to a regular file is
    // followed.
    EXPECT_EQ(ReadWholeFile(written, 10), "0123456789");
    EXPECT_THROW(ReadWholeFile(written, 9), FileError);
    ASSERT_TRUE(QFile::link(written, Path("link.cuix")));
    EXPECT_EQ(ReadWholeFile(Path("link.cuix"), 10), "0123456789");
}

TEST_F(Format, EveryElementCountsTowardsTheLimit)
{
    // One element of each kind of text list, so that none of them can go uncounted.
    const auto content = [](int tags) {
        return Document("<partialFile value='p'/><menuGroup><commands><commandGroup><command>" +
                        QByteArray("<tag value='t'/>").repeated(tags) +
                        "</command></commandGroup></commands><toolbars><toolbar><alias value='a'/></toolbar>"
                        "</toolbars><ribbon><tabStates><tabState><tabId value='i'/></tabState></tabStates></ribbon>"
                        "</menuGroup>");
    };
    // The elements other than tags, with the root and one each of partialFile, alias and tabId.
    // Change this number along with the content above, or the test no longer meets the limit
    // exactly.
    constexpr int kOthers = 13;
    CNyCustSection file;
    ASSERT_TRUE(file.Load(Write(content(CFileLimits::kMaxElements - kOthers)))) << qPrintable(file.GetLastError());
    ASSERT_TRUE(file.SaveAs(Path("saved.cuix"))) << qPrintable(file.GetLastError());

    // One more alias takes the file past the limit, so saving must count as loading does.
    file.GetMenuGroup()->GetToolbars()->GetAt(0)->AddAlias("B");
    EXPECT_FALSE(file.SaveAs(Path("saved.cuix")));
    EXPECT_THAT(file.GetLastError().toStdString(), HasSubstr("too many elements"));
    EXPECT_FALSE(file.Load(Write(content(CFileLimits::kMaxElements - kOthers + 1))));
    EXPECT_THAT(file.GetLastError().toStdString(), HasSubstr(":2: The file holds too many elements."));
}

TEST_F(Format, LevelsAreCountedBelowTheRoot)
{
    // The panel is on level 4, and each row or sub-panel one level further down.
    constexpr int kPairs = (CFileLimits::kMaxDepth - 4) / 2;
    const auto content = [](const QByteArray& deepest) {
        return Document("<menuGroup><ribbon><panels><panel>" + QByteArray("<row><subPanel>").repeated(kPairs) +
                        deepest + QByteArray("</subPanel></row>").repeated(kPairs) +
                        "</panel></panels></ribbon></menuGroup>");
    };
    CNyCustSection file;
    EXPECT_TRUE(file.Load(Write(content("")))) << qPrintable(file.GetLastError());
    EXPECT_FALSE(file.Load(Write(content("<row/>"))));
    EXPECT_THAT(file.GetLastError().toStdString(), HasSubstr("nested too deeply"));
}

TEST_F(Format, ATruncatedFileNeverLoads)
{
    FileBuilder main("MAIN");
    // The "ö" takes two bytes in UTF-8, so one of the cuts falls inside a character.
    main.Toolbar("Bögen", {"Line"});
    ASSERT_TRUE(main.File()->SaveAs(Path()));
    // Without the white space at the end, each shorter piece lacks at least the last '>'.
    // Otherwise a piece that lost only the final line end would load.
    const QByteArray content = Read(Path()).trimmed();
    for (qsizetype size = 0; size < content.size(); ++size)
        ASSERT_FALSE(main.File()->Load(Write(content.first(size)))) << size;
}

TEST_F(Format, NothingIsSavedThatCouldNotBeLoaded)
{
    FileBuilder main("MAIN");
    CNyRibbonItem* row = main.Panel("Deep", {{}})->GetRowAt(0);
    // Goes one sub-panel deeper after each successful save, and ends when a save is refused.
    while (main.File()->SaveAs(Path()))
        row = main.SubPanel(row, {{}})->GetRowAt(0);
    EXPECT_THAT(main.File()->GetLastError().toStdString(), HasSubstr("nested too deeply"));
    // The refused save must have left the last good file in place.
    EXPECT_TRUE(CNyCustSection().Load(Path()));
}
