#include "model/CustSection.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "model/XmlOutline.h"
#include "model/XmlScanner.h"
#include "platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cctype>
#include <deque>
#include <optional>
#include <ranges>
#include <span>

namespace {

/// Says which of a class's fields or parts an element has named so far.
using SeenSet = std::bitset<CXmlScanner::kMaxAttributes>;

/// The deepest elements whose places the outline of a large file keeps: a list at one depth less may be read on
/// several threads. The large lists of a file lie a few levels down.
constexpr int kOutlineDepth = 8;
/// A list is read in about this many runs for each thread, which then take the next run that is left, so that a
/// thread whose runs were slow doesn't hold up the others.
constexpr size_t kRunsPerThread = 4;

/// Consecutive children of a list, read by one thread into objects that are not in the tree yet.
struct Run
{
    qsizetype from = 0;
    qsizetype to = 0;
    std::vector<std::unique_ptr<CNyObject>> children;
    CFileLimits limits;
};

/// A large list whose runs other threads read while the reader goes on after its end tag.
struct SharedList
{
    SharedList(CNyObject& owner, std::vector<Run> runs) : owner(owner), runs(std::move(runs)) {}

    CNyObject& owner;
    std::vector<Run> runs;
    /// A run found what a read on one thread might read otherwise, or something wrong; the others stop.
    std::atomic<bool> failed{false};
};

/// Fills objects from XML as their descriptions say, and refuses whatever saving them again would lose.
class XmlReader
{
public:
    XmlReader(QByteArrayView content, const CXmlReadOptions& options);
    /// Reads a run of the children of an element whose start tag has been read.
    XmlReader(QByteArrayView content, const Run& run, QByteArrayView openTag)
        : m_content(content), m_xml(content, run.from, run.to, openTag)
    {}
    /// False when the file must be read again on one thread, for a list that was shared out might read otherwise.
    [[nodiscard]] bool Read(CNyCustSection& section);
    /// Reads the children of a list into the run, at that depth; false when it finds anything that reading the
    /// whole file on one thread might read otherwise, or anything wrong, or is told to stop.
    bool ReadRun(const CNyClass& owner, int depth, Run& run, const std::atomic<bool>& stop);

private:
    void CheckVersion() const;
    void ReadObject(CNyObject& object, int depth);
    void ShareOut(CNyObject& owner, int depth);
    void ReadRunOf(SharedList& list, Run& run, const CNyClass& owner, int depth, QByteArrayView tag) const;
    /// Once every run is read: whether they all were, and the counts add up within the limits.
    bool AreSharedListsRead();
    void AdoptSharedLists();
    const XmlSpan* SpanAt(qsizetype start);
    void ReadFields(const CNyClass& description, CNyObject& object, bool isRoot) const;
    void ReadChild(const CNyClass& description, CNyObject& owner, int depth, SeenSet& seenParts);
    QString ReadListedText();
    void Parse(const XmlAttribute& attribute, QString& value) const;
    void Parse(const XmlAttribute& attribute, int& value) const;
    void Parse(const XmlAttribute& attribute, bool& value) const;
    QString Unescaped(const XmlAttribute& attribute, QStringView text) const;

    [[noreturn]] void FailAtTag(const QString& reason) const { m_xml.FailAt(m_xml.TagOffset(), reason); }
    [[noreturn]] void FailAtTag(const char* pattern, QByteArrayView found) const
    {
        m_xml.FailAt(m_xml.TagOffset(), pattern, FromUtf8(found));
    }

    QByteArrayView m_content;
    CXmlScanner m_xml;
    CFileLimits m_limits;

    // For a large file, read on several threads.
    int m_nThreads = 1;
    qsizetype m_nParallelFrom = 0;
    CXmlReadOptions::Report* m_pReport = nullptr;
    /// Where the elements lie; empty when the file is read on one thread.
    std::vector<XmlSpan> m_outline;
    /// The first span that may still be asked for: the reader asks in document order.
    size_t m_nNextSpan = 0;
    /// The lists shared out so far, in document order; a deque keeps their places.
    std::deque<SharedList> m_sharedLists;
    /// Takes the runs of those lists as they come; declared after them, so that it stops before they go.
    std::optional<CWorkQueue> m_queue;
};

XmlReader::XmlReader(QByteArrayView content, const CXmlReadOptions& options)
    : m_content(content),
      m_xml(content),
      m_nParallelFrom(std::max<qsizetype>(options.parallelFrom, 0)),
      m_pReport(options.report)
{
    m_nThreads = options.threads > 0 ? options.threads : WorkerThreadCount();
}

bool XmlReader::Read(CNyCustSection& section)
{
    m_xml.ReadProlog();
    if (!m_xml.NextChild() || !IsName(m_xml.Tag(), CNySchema::ClassOf(section).tag))
        FailAtTag("This is not a customization file.");
    CheckVersion();
    if (m_nThreads > 1 && m_content.size() >= m_nParallelFrom) {
        m_outline = OutlineXml(m_content, m_xml.TagOffset(), kOutlineDepth, m_nThreads);
        using Outline = CXmlReadOptions::Report::Outline;
        if (m_pReport)
            m_pReport->outline = m_outline.empty() ? Outline::kRefused : Outline::kMade;
        if (!m_outline.empty())
            m_queue.emplace(m_nThreads - 1);
    }
    try {
        ReadObject(section, 0);
        if (m_xml.NextChild())
            FailAtTag("Extra content at end of document.");
    } catch (...) {
        // A list before it that was shared out may hold an error that a read on one thread meets first.
        if (!m_sharedLists.empty() && !AreSharedListsRead())
            return false;
        throw;
    }
    if (!m_sharedLists.empty() && !AreSharedListsRead())
        return false;
    AdoptSharedLists();
    return true;
}

void XmlReader::CheckVersion() const
{
    const std::span<const XmlAttribute> attributes = m_xml.Attributes();
    const auto version = std::ranges::find_if(
        attributes, [](const XmlAttribute& attribute) { return IsName(attribute.name, kVersionAttribute); });
    const int number = version == attributes.end() ? 0 : m_xml.Text(*version).toInt();
    if (number < 1)
        FailAtTag("The file has no valid version number.");
    if (number > kFormatVersion)
        FailAtTag("The file was written by a newer version of this program.");
}

void XmlReader::ReadObject(CNyObject& object, int depth)
{
    const CNyClass& description = CNySchema::ClassOf(object);
    ReadFields(description, object, depth == 0);
    if (const QString reason = m_limits.Admit(object, depth); !reason.isEmpty())
        FailAtTag(reason);
    // A list among texts or parts is an element's own, and small.
    if (!m_outline.empty() && description.list && !description.childClasses.empty() && description.parts.empty() &&
        description.textLists.empty())
        ShareOut(object, depth + 1);
    // After a list that was shared out, this reads its end tag.
    SeenSet seenParts;
    while (m_xml.NextChild())
        ReadChild(description, object, depth + 1, seenParts);
}

const XmlSpan* XmlReader::SpanAt(qsizetype start)
{
    while (m_nNextSpan < m_outline.size() && m_outline[m_nNextSpan].start < start)
        ++m_nNextSpan;
    return m_nNextSpan < m_outline.size() && m_outline[m_nNextSpan].start == start ? &m_outline[m_nNextSpan] : nullptr;
}

/// Shares out the children of a large list, whose start tag has just been read, when the outline shows where they
/// lie and none of them is most of the list: other threads read runs of consecutive children into objects of their
/// own, with limits of their own, while this reader goes on after the list's end tag. The runs cover every byte
/// between the start tag and the end tag, and each must end exactly where the next starts, so that reading them is
/// reading the list. Only when the whole file is read, every run without a fault and the counts within the limits,
/// are their objects appended in order (AdoptSharedLists); else the file is read again on one thread, which meets the
/// first error as such a read does.
void XmlReader::ShareOut(CNyObject& owner, int depth)
{
    const XmlSpan* const span = SpanAt(m_xml.TagOffset());
    const qsizetype from = m_xml.Position();
    if (!span || m_xml.IsInEmptyElement() || span->contentEnd - from < std::max<qsizetype>(m_nParallelFrom, 1))
        return;
    if (!span->isPlain) {
        if (m_pReport)
            ++m_pReport->commentedLists;
        return;
    }
    const qsizetype to = span->contentEnd;
    // The children, from the spans that follow, which are ordered by their start.
    std::vector<qsizetype> starts;
    for (auto child = m_outline.begin() + (span - m_outline.data()) + 1; child != m_outline.end() && child->start < to;
         ++child) {
        if (child->depth == span->depth + 1)
            starts.push_back(child->start);
    }
    if (starts.size() < 2)
        return;
    qsizetype largest = 0;
    for (size_t index = 0; index < starts.size(); ++index)
        largest = std::max(largest, (index + 1 < starts.size() ? starts[index + 1] : to) - starts[index]);
    // Then that child's own list is the one to share out.
    if (largest > (to - from) / 2)
        return;
    const qsizetype runBytes = (to - from) / static_cast<qsizetype>(kRunsPerThread * m_nThreads);
    std::vector<Run> runs;
    runs.push_back(Run{from});
    for (const qsizetype start : starts | std::views::drop(1)) {
        if (start - runs.back().from >= runBytes) {
            runs.back().to = start;
            runs.push_back(Run{start});
        }
    }
    runs.back().to = to;
    if (runs.size() < 2)
        return;

    SharedList& list = m_sharedLists.emplace_back(owner, std::move(runs));
    const CNyClass& description = CNySchema::ClassOf(owner);
    const QByteArrayView tag = m_xml.Tag();
    for (Run& run : list.runs)
        m_queue->Add([this, &list, &run, &description, depth, tag] { ReadRunOf(list, run, description, depth, tag); });
    m_xml.MoveTo(to);
}

/// On any thread; it reads only the content and writes only the run.
void XmlReader::ReadRunOf(SharedList& list, Run& run, const CNyClass& owner, int depth, QByteArrayView tag) const
{
    if (list.failed.load(std::memory_order_relaxed))
        return;
    try {
        XmlReader reader(m_content, run, tag);
        if (reader.ReadRun(owner, depth, run, list.failed))
            run.limits = reader.m_limits;
        else
            list.failed = true;
    } catch (...) {
        // Out of memory, say: the file is read again on one thread, and meets it there.
        list.failed = true;
    }
}

bool XmlReader::AreSharedListsRead()
{
    m_queue->Finish();
    CFileLimits total = m_limits;
    bool failed = false;
    for (const SharedList& list : m_sharedLists) {
        failed |= list.failed;
        for (const Run& run : list.runs)
            total.Add(run.limits);
    }
    if (failed || !total.IsWithinLimits()) {
        if (m_pReport)
            ++m_pReport->rereadLists;
        return false;
    }
    m_limits = total;
    return true;
}

void XmlReader::AdoptSharedLists()
{
    for (SharedList& list : m_sharedLists) {
        for (Run& run : list.runs) {
            for (std::unique_ptr<CNyObject>& child : run.children)
                CNySchema::AppendChild(list.owner, std::move(child));
        }
    }
    if (m_pReport)
        m_pReport->parallelLists += static_cast<int>(m_sharedLists.size());
}

bool XmlReader::ReadRun(const CNyClass& owner, int depth, Run& run, const std::atomic<bool>& stop)
{
    try {
        while (!m_xml.SkipSpaceToEnd()) {
            if (stop.load(std::memory_order_relaxed) || !m_xml.NextChild())
                return false;
            const QByteArrayView tag = m_xml.Tag();
            const auto child = std::ranges::find_if(
                owner.childClasses, [&](const CNyClass* description) { return IsName(tag, description->tag); });
            // Else a text list or a part, which belong to the owner.
            if (child == owner.childClasses.end()) {
                return false;
            }
            run.children.push_back(CNySchema::Create(**child));
            ReadObject(*run.children.back(), depth);
        }
        return true;
    } catch (...) {
        // Whatever it was, reading on one thread meets it again, or meets an earlier error.
        return false;
    }
}

void XmlReader::ReadFields(const CNyClass& description, CNyObject& object, bool isRoot) const
{
    const std::vector<CNyField>& fields = description.fields;
    const auto isNamed = [](const XmlAttribute& attribute) {
        return [name = attribute.name](const CNyField& field) { return IsName(name, field.name); };
    };
    SeenSet seen;
    // A saved file names the fields in their order, so the search starts after the last one found.
    auto next = fields.begin();
    for (const XmlAttribute& attribute : m_xml.Attributes()) {
        auto field = std::find_if(next, fields.end(), isNamed(attribute));
        if (field == fields.end()) {
            const auto earlier = std::find_if(fields.begin(), next, isNamed(attribute));
            field = earlier == next ? fields.end() : earlier;
        }
        if (field != fields.end()) {
            seen.set(field - fields.begin());
            next = field + 1;
            std::visit([&](auto member) { Parse(attribute, object.*member); }, field->member);
        } else if (!isRoot || !IsName(attribute.name, kVersionAttribute)) {
            m_xml.FailAt(attribute.offset, "The attribute '%1' is not allowed here.", FromUtf8(attribute.name));
        }
    }
    for (size_t index = 0; index < fields.size(); ++index) {
        if (const CNyField& field = fields[index]; field.initialOf && !seen[index])
            object.*std::get<QString CNyObject::*>(field.member) = object.*field.initialOf;
    }
}

void XmlReader::ReadChild(const CNyClass& description, CNyObject& owner, int depth, SeenSet& seenParts)
{
    const QByteArrayView tag = m_xml.Tag();
    for (const CNyClass* child : description.childClasses) {
        if (IsName(tag, child->tag))
            return ReadObject(CNySchema::AppendChild(owner, *child), depth);
    }
    for (const CNyTextList& texts : description.textLists) {
        if (!IsName(tag, texts.tag))
            continue;
        if (const QString reason = m_limits.AdmitText(depth); !reason.isEmpty())
            FailAtTag(reason);
        return (owner.*texts.member).append(ReadListedText());
    }
    for (size_t index = 0; index < description.parts.size(); ++index) {
        CNyObject& part = description.parts[index](owner);
        if (!IsName(tag, CNySchema::ClassOf(part).tag))
            continue;
        if (seenParts[index])
            FailAtTag("The element '%1' may occur only once here.", tag);
        seenParts.set(index);
        return ReadObject(part, depth);
    }
    FailAtTag("The element '%1' is not allowed here.", tag);
}

QString XmlReader::ReadListedText()
{
    const std::span<const XmlAttribute> attributes = m_xml.Attributes();
    if (attributes.size() != 1 || !IsName(attributes.front().name, kValueAttribute))
        FailAtTag("The element '%1' takes the attribute 'value' and no other.", m_xml.Tag());
    QString text;
    Parse(attributes.front(), text);
    if (m_xml.NextChild())
        FailAtTag("The element '%1' is not allowed here.", m_xml.Tag());
    return text;
}

void XmlReader::Parse(const XmlAttribute& attribute, QString& value) const
{
    value = attribute.isPlain && !attribute.hasBrace ? FromUtf8(attribute.raw)
                                                     : Unescaped(attribute, m_xml.Text(attribute));
}

QString XmlReader::Unescaped(const XmlAttribute& attribute, QStringView text) const
{
    const auto isHexDigit = [](QChar digit) {
        return std::isxdigit(static_cast<unsigned char>(digit.toLatin1())) != 0;
    };
    QString unescaped;
    for (qsizetype start; text.contains(u'{') && (start = text.indexOf(kEscapeStart)) >= 0;) {
        const QStringView rest = text.sliced(start + kEscapeStart.size());
        const QStringView digits = rest.left(kEscapeDigits);
        if (!std::ranges::all_of(digits, isHexDigit) || !rest.sliced(digits.size()).startsWith(QChar(kEscapeEnd)))
            m_xml.FailAt(attribute.offset, "'%1' is not a valid escape.", text.sliced(start));
        unescaped.append(text.first(start)).append(QChar(digits.toUShort(nullptr, 16)));
        text = rest.sliced(kEscapeDigits + 1);
    }
    return unescaped.isEmpty() ? text.toString() : unescaped.append(text);
}

void XmlReader::Parse(const XmlAttribute& attribute, int& value) const
{
    // Plain digits, and few enough that they can't overflow; anything else goes the way of the text.
    constexpr qsizetype kSafeDigits = 9;
    const QByteArrayView digits = attribute.raw.startsWith('-') ? attribute.raw.sliced(1) : attribute.raw;
    if (attribute.isPlain && !digits.isEmpty() && digits.size() <= kSafeDigits &&
        std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        int number = 0;
        for (const char digit : digits)
            number = number * 10 + (digit - '0');
        value = digits.size() == attribute.raw.size() ? number : -number;
        return;
    }
    const QString text = m_xml.Text(attribute);
    bool isNumber = false;
    value = text.toInt(&isNumber);
    if (!isNumber)
        m_xml.FailAt(attribute.offset, "'%1' is not a whole number in the range of 32 bits.", text);
}

void XmlReader::Parse(const XmlAttribute& attribute, bool& value) const
{
    if (attribute.isPlain && (attribute.raw == "true" || attribute.raw == "false")) {
        value = attribute.raw == "true";
        return;
    }
    const QString text = m_xml.Text(attribute);
    value = text == u"true";
    if (!value && text != u"false")
        m_xml.FailAt(attribute.offset, "'%1' is neither 'true' nor 'false'.", text);
}

} // namespace

void ReadXml(const QByteArray& content, CNyCustSection& section)
{
    ReadXml(content, section, {});
}

void ReadXml(const QByteArray& content, CNyCustSection& section, const CXmlReadOptions& options)
{
    if (XmlReader(content, options).Read(section))
        return;
    CNyCustSection empty;
    CNySchema::Transfer(section, empty);
    CXmlReadOptions oneThread = options;
    oneThread.threads = 1;
    // A read on one thread shares nothing out, so it is whole or it throws.
    [[maybe_unused]] const bool read = XmlReader(content, oneThread).Read(section);
}
