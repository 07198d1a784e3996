/*
 * Checks that outlining a large XML document with four threads gives exactly the spans that one
 * thread gives. Each case places something awkward near the middle of a generated document, and
 * the result of the single thread serves as the expected value. Broken documents are included too:
 * there the two passes only have to agree.
 */
#include "model/XmlOutline.h"

#include <gmock/gmock.h>

#include <QByteArray>

#include <string>

namespace {

constexpr int kDepth = 8;
constexpr int kThreads = 4;

/// A document of more than a megabyte whose elements hold `middle` about halfway, where the pieces meet.
QByteArray Document(const QByteArray& middle, const QByteArray& after = {})
{
    QByteArray body;
    const QByteArray command = "<command id=\"ID_1\" macro=\"^C^C_line &gt; \" label='a \"b\" c'/>\n";
    // A group takes 155 bytes, so the 9000 groups come to about 1.4 million bytes, with the middle
    // part after some 700,000. The commands carry quotes within quotes and an escaped sign.
    for (int i = 0; i < 9000; ++i) {
        body += "<group name=\"G\">" + command + command + "<empty/></group>\n";
        if (i == 4500)
            body += middle;
    }
    return "<root>\n<lists>\n" + body + "</lists>\n</root>\n" + after;
}

} // namespace

TEST(XmlOutline, APassInPiecesFindsWhatOnePassFinds)
{
    // This makes a document of about 2 million bytes. A quarter of it is some 499,000, less than
    // the comment, whose every character looks like the start of a tag.
    const std::string longComment = "<!--" + std::string(600'000, '<') + "-->";
    const struct
    {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"plain", Document("")},
        {"a value with > in it", Document("<a v=\">>>\" w='>'></a>")},
        {"a comment among children", Document("<!-- <a> </b> -->")},
        {"a comment longer than a piece", Document(QByteArray::fromStdString(longComment))},
        {"an end tag that runs on", Document("<a></a <b>")},
        {"a processing instruction", Document("<?x y?>")},
        {"a document type", Document("<!DOCTYPE x>")},
        {"a comment that never ends", Document("<!-- no end")},
        {"a value that never ends", Document("<a v=\"")},
        {"an end tag too many", Document("</x></y></z>")},
        {"deep elements", Document(QByteArray("<d>").repeated(20) + QByteArray("</d>").repeated(20))},
        {"something after the end", Document("", "<?after?>")},
        {"an unclosed element", Document("<open>")},
    };
    // Two empty results would be equal as well, so the plain document must first give more than
    // one span for each group.
    ASSERT_GT(OutlineXml(cases[0].content, 0, kDepth, 1).size(), 9000U);
    for (const auto& [what, content] : cases) {
        ASSERT_GT(content.size(), 1 << 20) << what;
        const std::vector<XmlSpan> one = OutlineXml(content, 0, kDepth, 1);
        EXPECT_EQ(OutlineXml(content, 0, kDepth, kThreads), one) << what;
        // From a place within the document, as the reader starts after its prolog.
        const qsizetype from = content.indexOf("<lists>");
        // Both passes skip the start tag of the root here, so its end tag is one too many for
        // them.
        EXPECT_EQ(OutlineXml(content, from, kDepth, kThreads), OutlineXml(content, from, kDepth, 1)) << what;
    }
}
