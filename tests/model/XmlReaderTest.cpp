// The model's reader against Qt's XML parser with the same format checks: both accept the same documents and make
// the same objects of them.

#include "QtXmlReference.h"
#include "model/CustSection.h"
#include "model/Model.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

#include <random>

using testing::HasSubstr;

namespace {

/// What a reader made of a document: the file saved again, or why and where it refused.
struct Outcome
{
    bool isRead = false;
    QByteArray saved;
    QString reason;
    qint64 line = 0;
};

// Takes the reader as a function pointer so that both go through the same steps: a fresh
// CNyCustSection, then the same WriteXml. A difference between two saved results therefore comes
// from the reading and not from the writing. An exception other than FileError isn't caught and
// fails the test that called.
Outcome ReadWith(void (*read)(const QByteArray&, CNyCustSection&), const QByteArray& content)
{
    CNyCustSection file;
    try {
        read(content, file);
        return {true, WriteXml(file)};
    } catch (const FileError& error) {
        // What the reader had put into the section before it threw is dropped. The saved bytes
        // stay empty, so two refusals compare equal in ExpectAgreement whatever each reader had
        // built by then.
        return {false, {}, error.reason, error.line};
    }
}

/// Expects both readers to accept or both to refuse, and to make the same file; gives what ours made. Their reasons
/// and lines are not compared: Qt's words differ, its check before parsing takes a tag that lost a quote for an endless
/// name, and it gives the line where its parser stood when it noticed, where ours gives the line where the faulty tag,
/// attribute, text, comment or value starts.
Outcome ExpectAgreement(const QByteArray& content)
{
    // Ours is the side that is returned, so the reasons and lines that tests check further are
    // those of ReadXml.
    const Outcome ours = ReadWith(ReadXml, content);
    const Outcome qt = ReadWith(ReadWithQt, content);
    // The content is shown percent-encoded but for the characters of markup listed here, so that a
    // control byte, a line end or half a UTF-8 sequence is visible in the message: a line feed
    // reads as %0A.
    EXPECT_EQ(ours.isRead, qt.isRead) << "ours: " << qPrintable(ours.reason) << "\nQt: " << qPrintable(qt.reason)
                                      << "\nin: " << content.toPercentEncoding(" <>/=\"'!?-_:.#;").constData();
    EXPECT_TRUE(ours.saved == qt.saved) << "ours:\n" << ours.saved.constData() << "\nQt:\n" << qt.saved.constData();
    return ours;
}

QByteArray Document(const QByteArray& content)
{
    return "<customization version=\"1\">" + content + "</customization>";
}

/// The value as the name of a group.
QByteArray Named(const QByteArray& value)
{
    // The value goes in as it stands, unescaped, so that callers can pass references, raw bytes
    // and faults such as "a<b". A double quote in it would end the attribute; the case that needs
    // one spells out its document with single quotes instead.
    return Document("<menuGroup name=\"" + value + "\"/>");
}

QByteArray Toolbar(const QByteArray& attributes)
{
    // The attributes are raw markup too, quotes included, which lets a case choose its own quotes
    // and references. The toolbar stands inside a group and its list, the place where its whole
    // numbers and booleans are read.
    return Document("<menuGroup><toolbars><toolbar " + attributes + "/></toolbars></menuGroup>");
}

QString GroupName(const QByteArray& content)
{
    CNyCustSection file;
    // A refusal is not caught here: the FileError leaves the test body and fails the test, so a
    // wrong document can't pass for an empty name.
    ReadXml(content, file);
    return file.GetMenuGroupName();
}

/// A small file with a little of everything that the format writes, references and escapes too.
QByteArray SmallFile()
{
    // This is the seed of the mutation test. The more kinds of element, attribute and escape it
    // holds, the more branches of the readers an edit of a few bytes can reach.
    FileBuilder main("MAIN");
    // Needs each way of writing a character: the tab and line ends must be references to survive a
    // value's normalization, the quote, ampersand and angle bracket would be markup, and \x1B is
    // not allowed in XML 1.0 even as a reference. The text "{#" would otherwise read as the start
    // of the format's own escape.
    main.Command("Line")->SetMacro("^C^C_line\t\"a\" & <b>\n{#\r\x1B");
    main.Command("Arc")->SetTags({"draw", "Bögen 😀"});
    main.Toolbar("Draw", {"Line", "-", ">Arcs", "#Layer"})->SetRows(3);
    main.Menu("File", "POP1", {"Line", "-", ">Arcs"});
    main.Panel("Home", {{"Line", "Arc"}});
    main.Tab("Home", {"Home"});
    main.Show(main.Workspace("Drafting"), main.Toolbar("Arcs", {"Arc"}));
    main.Shortcut("Line", "CTRL", "L");
    main.File()->AddPartialFile("more/tools.cuix");
    // The comment is put in by hand so that edits can also fall inside a comment or on its
    // delimiters.
    return WriteXml(*main.File()).replace("<menus>", "<!-- the menus --><menus>");
}

} // namespace

TEST(XmlReader, ReadsWellFormedDocumentsAsQtDoes)
{
    // The smallest document that both readers accept, for the cases about what stands before or
    // after the root.
    const QByteArray root = "<customization version=\"1\"/>";
    const QByteArray accepted[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + root,
        "<?xml version='1.0' encoding='utf-8'?>" + root,
        "<?xml\tversion = '1.0'\r\n standalone='no' ?>" + root,
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + root,
        "\xEF\xBB\xBF" + root,
        "<!-- before --><!----><!-- a - b -->\r\n" + Document("\r\n  <!-- inside -->\r  \t") + "<!-- after -->\n",
        "<customization version=\"1\"  >\n<menuGroup name = 'x' ></menuGroup >\n</customization >",
        "<customization version='&#49;'/>",
        Named("&amp;&lt;&gt;&quot;&apos; ' > ]]>"),
        "<customization version=\"1\"><menuGroup name='\"'/></customization>",
        Named("&#65;&#x41;&#x0041;&#0065;&#x1F600;&#xFFFD;&#x10FFFF;&#xE000;&#x7F;"),
        Named("&#9;&#10;&#13;&#x20;"),
        Named("a\tb\nc\r\nd\re\r\r\n"),
        Named("{#0041}&#123;#0042}{#007B}#"),
        Named("é😀\x7F\xC2\x85\xEF\xBB\xBF"),
        Named("\xEF\xBB\xBF\xEF\xBB\xBF"
              "a&amp;\xEF\xBB\xBF"),
        Toolbar("rows='+3' x='-0' y='007' orientation='&#50;'"),
        Toolbar("defaultDisplay='&#102;alse'"),
    };
    // Agreement alone isn't enough, as two refusals agree as well; each case must also be read.
    for (const QByteArray& content : accepted)
        EXPECT_TRUE(ExpectAgreement(content).isRead) << content.constData();

    // What XML makes of a value: a literal tab or line end reads as a space, a reference keeps its character.
    EXPECT_EQ(GroupName(Named("a\tb\nc\r\nd\re&#9;&#10;&#13;")), "a b c d e\t\n\r");
    // References are resolved before the format's escapes: &#123; gives "{", which makes "{#0041}"
    // of the text, and that reads as character 0x41, "A". The reversed order would leave the text
    // "{#0041}" in the name.
    EXPECT_EQ(GroupName(Named("&#123;#0041}&#x1F600;")), "A\U0001F600");
    // Only the file's first byte order mark is none of its text.
    EXPECT_EQ(GroupName("\xEF\xBB\xBF" + Named("\xEF\xBB\xBF&amp;\xEF\xBB\xBF")), "\uFEFF&\uFEFF");
}

TEST(XmlReader, RefusesWhatIsNotWellFormedAsQtDoes)
{
    // Valid on its own, so in the cases that use it the refusal comes from what was put around it.
    const QByteArray root = "<customization version=\"1\"/>";
    const std::tuple<QByteArray, const char*, int> refused[] = {
        {"", "Premature end of document.", 1},
        {"<customization version='1'>\n", "Premature end of document.", 2},
        {"<customization version='1'", "Premature end of document.", 1},
        {"<customization version='1", "Premature end of document.", 1},
        {"<customization\n version='1>\n\n", "Premature end of document.", 2},
        {"<!-- a\n\n" + root, "Premature end of document.", 1},
        {Document("<menuGroup>"), "Opening and ending tag mismatch.", 1},
        {Document("<menuGroup></menuGroup x>"), "Expected '>'", 1},
        {Document("<menuGroup/ >"), "Expected '>'", 1},
        {"</customization>", "Start tag expected.", 1},
        {"<customization version='1' version='1'/>", "Attribute 'version' redefined.", 1},
        {"\r\n\r\n<customization version='1' version='1'/>", "redefined", 3},
        {"\r\r<customization version='1' version='1'/>", "redefined", 3},
        {"<customization\nversion='1'\nversion='1'/>", "redefined", 3},
        {Named("a<b"), "Unexpected '<'.", 1},
        {Named("a&b"), "Expected ';'", 1},
        {Named("a & b"), "Expected a name", 1},
        {Named("&nbsp;"), "Entity 'nbsp' not declared.", 1},
        {Named("&#0;"), "Invalid character reference.", 1},
        {Named("&#xD800;"), "Invalid character reference.", 1},
        {Named("&#xFFFE;"), "Invalid character reference.", 1},
        {Named("&#x110000;"), "Invalid character reference.", 1},
        {Named("&#99999999999;"), "Invalid character reference.", 1},
        {Named("&#X41;"), "Invalid character reference.", 1},
        {Named("&#12a;"), "Invalid character reference.", 1},
        {Named("&#x;"), "Invalid character reference.", 1},
        {Named("&#65"), "Expected ';'", 1},
        {Named("a\x01"), "Invalid XML character.", 1},
        {Named("a\xEF\xBF\xBF"), "Invalid XML character.", 1},
        {"<!-- \xEF\xBF\xBE -->" + root, "Invalid XML character.", 1},
        {"<!-- a -- b -->" + root, "Expected '>'", 1},
        {"<!-- a --->" + root, "Expected '>'", 1},
        {"<!-- a " + root, "Premature end of document.", 1},
        {Document("<menuGroup name/>"), "Expected '='", 1},
        {Document("<menuGroup name=x/>"), "Expected ''' or '\"'", 1},
        {Document("<menuGroup name='a'displayName='b'/>"), "Expected '>' or '/'", 1},
        {Document("<1menuGroup/>"), "Invalid XML name.", 1},
        {Document("<menu$Group/>"), "Expected '>' or '/'", 1},
        {Document("<·menuGroup/>"), "Invalid XML name.", 1},
        {Document("<menu\xC2\xA0Group/>"), "Invalid XML name.", 1},
        {Document("\n x\n\n"), "Only elements and comments are allowed here.", 2},
        {Document("&#32;"), "Only elements and comments are allowed here.", 1},
        {Document("\xC2\xA0"), "Only elements and comments are allowed here.", 1},
        {Document("\x01"), "Only elements and comments are allowed here.", 1},
        {Document("<![CDATA[ ]]>"), "A DTD or CDATA section is not allowed.", 1},
        {Document("<?pi ?>"), "Only elements and comments are allowed here.", 1},
        {"x" + root, "Start tag expected.", 1},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" + root, "Start tag expected.", 1},
        {root + "\nx", "Extra content at end of document.", 2},
        {root + "\n" + root, "Extra content at end of document.", 2},
        {root + "</customization>", "Extra content at end of document.", 1},
        {root + "<?pi ?>", "Only elements and comments are allowed here.", 1},
        {"\n<?xml version='1.0'?>" + root, "XML declaration not at start of document.", 2},
        {"<?xml version='1.0'?><?xml version='1.0'?>" + root, "XML declaration not at start of document.", 1},
        {"<?xml?>" + root, "Invalid processing instruction name.", 1},
        {"<?xml encoding='UTF-8'?>" + root, "Expected 'version'", 1},
        {"<?xml version='1.1'?>" + root, "Unsupported XML version.", 1},
        {"<?xml version='1.0'encoding='UTF-8'?>" + root, "Expected '?'", 1},
        {"<?xml version='1.0' encoding='latin1'?>" + root, "The encoding 'latin1' is not supported.", 1},
        {"<?xml version='1.0' encoding=''?>" + root, "The encoding '' is not supported.", 1},
        {"<?xml version='1.0' standalone='yes' encoding='UTF-8'?>" + root, "must appear after the encoding", 1},
        {"<?xml version='1.0' standalone='maybe'?>" + root, "Standalone accepts only yes or no.", 1},
        {"<?xml version='1.0' strict='yes'?>" + root, "Invalid attribute in XML declaration.", 1},
        {"<!DOCTYPE customization>" + root, "A DTD or CDATA section is not allowed.", 1},
        {"<customization version='1' " + QByteArray(300, 'a') + "=''/>", "A name is too long.", 1},
        {Document("\n\n<menuGroup\n name='1' nameX='2'/>"), "The attribute 'nameX' is not allowed here.", 4},
        {Toolbar("rows='&#49;x'"), "'1x' is not a whole number", 1},
        {Toolbar("rows='2147483648'"), "'2147483648' is not a whole number", 1},
    };
    // The reason and line are checked for our reader alone, while ExpectAgreement has made sure
    // that Qt refuses the document too.
    for (const auto& [content, message, line] : refused) {
        const Outcome ours = ExpectAgreement(content);
        EXPECT_FALSE(ours.isRead) << content.constData();
        EXPECT_THAT(ours.reason.toStdString(), HasSubstr(message)) << content.constData();
        EXPECT_EQ(ours.line, line) << content.constData();
    }
}

// Short by default; scripts/fuzz makes it long.
TEST(XmlReader, AgreesWithQtOnMutationsOfASmallFile)
{
    const QByteArray seed = SmallFile();
    // The mutants are at most three edits away from this document. Were it refused itself, nearly
    // all of them would be refused too and the comparison of saved files would have nothing to
    // compare.
    ASSERT_TRUE(ExpectAgreement(seed).isRead);
    // The list is split at spaces, so no token can hold one, and two spaces in a row would add an
    // empty token. Longer tokens go in whole because single bytes would hardly ever line up to a
    // full reference or a byte order mark. A plain space comes from the alphabet below.
    static const QByteArrayList tokens = QByteArray("< > / </ /> = \" ' & ; # &#x &# &amp; &#10; &#x1F600; &#xD800; "
                                                    "{# } <!-- -- --> <? ?> <! \r \n \t \r\n x 0 - : \xC3\xA9 "
                                                    "\xEF\xBF\xBF \xEF\xBB\xBF \x01")
                                             .split(' ');
    // The bytes of the markup and of the escapes, and now and then any byte.
    const QByteArray alphabet = "<>/=\"'&;#x{}!?- \r\n\taZ09:";
    // A variable that is set but is no number reads as 0 and not as the fallback. For the number
    // of inputs that means no round at all, and the last check then fails, as 0 is not greater
    // than 0.
    const auto setting = [](const char* variable, int fallback) {
        return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
    };
    // The standard fixes the numbers that mt19937 gives for a seed, and below() uses a plain
    // remainder instead of a library distribution, whose results may differ between libraries. The
    // same seed thus makes the same mutants, and a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(setting("TAILOR_FUZZ_SEED", 7)));
    // Gives a number from 0 to limit - 1. A limit of 0, which comes up once edits have removed the
    // whole content, is raised to 1, so the remainder never divides by zero.
    const auto below = [&](qsizetype limit) {
        return static_cast<qsizetype>(random() % std::max<qsizetype>(limit, 1));
    };
    int accepted = 0;
    const int inputs = setting("TAILOR_FUZZ_INPUTS", 4000);
    for (int input = 0; input < inputs; ++input) {
        QByteArray content = seed;
        // Makes one to three edits, the number being drawn once, in the loop's first part. Few
        // edits keep many mutants well-formed.
        for (qsizetype edits = 1 + below(3); edits > 0; --edits) {
            // Drawn anew for each edit, as the one before may have changed the size.
            const qsizetype at = below(content.size());
            switch (below(4)) {
            case 0:
                // One time in eight the byte is the low eight bits of a random number, which also
                // breaks UTF-8 sequences; otherwise it comes from the alphabet.
                content[at] = below(8) == 0 ? static_cast<char>(random()) : alphabet[below(alphabet.size())];
                break;
            case 1:
                content.insert(at, alphabet[below(alphabet.size())]);
                break;
            case 2:
                content.insert(at, tokens[below(tokens.size())]);
                break;
            default:
                // Removes one to four bytes; near the end QByteArray removes just those that are
                // there.
                content.remove(at, 1 + below(4));
            }
        }
        const Outcome ours = ExpectAgreement(content);
        accepted += ours.isRead ? 1 : 0;
        // Stops at the first mutant that fails, so that the output holds one document to look at
        // and not thousands.
        if (testing::Test::HasFailure())
            break;
    }
    // Goes into GoogleTest's report, where a long run shows how many mutants got past the parser.
    RecordProperty("accepted", accepted);
    // With 4000 inputs more than 200 must be read. Below that the run would compare refusals
    // almost alone and say little about the objects made.
    EXPECT_GT(accepted, inputs / 20) << "The mutations are too coarse to reach the model.";
}
