// The reader that the file format was first read with: the same format checks on Qt's own XML parser. The model's
// reader is tested against it.

#include "QtXmlReference.h"
#include "model/CustSection.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <algorithm>
#include <bitset>
#include <cctype>

namespace {
/// More than any class has, and more parts too.
constexpr int kMaxAttributes = 64;
/// Says which of a class's fields or parts an element has named so far.
using SeenSet = std::bitset<kMaxAttributes>;

// Lines count from 1: an offset in the third line has two line feeds before it and gives 3. The
// offset must not exceed the size of the content.
[[noreturn]] void FailAt(QByteArrayView content, qsizetype offset, const QString& reason)
{
    throw FileError{reason, 1 + content.first(offset).count('\n')};
}

void CheckEncoding(QByteArrayView content)
{
    // Zero bytes are valid UTF-8, but would make the parser take the file for UTF-16.
    const auto isText = [](QByteArrayView bytes) { return bytes.isValidUtf8() && !bytes.contains('\0'); };
    if (isText(content))
        return;
    // Runs only for content already known to be bad, to find the line to name. Cutting at line
    // feeds can't split a character, as that byte never occurs inside a longer UTF-8 sequence. If
    // no earlier line is at fault, the loop ends with lineStart at the last line, which then must
    // be.
    qsizetype lineStart = 0;
    for (qsizetype end; (end = content.indexOf('\n', lineStart)) >= 0; lineStart = end + 1) {
        if (!isText(content.sliced(lineStart, end - lineStart)))
            break;
    }
    FailAt(content, lineStart, "The file is not UTF-8 text.");
}

/// Checks the tag that starts at `offset` and gives the offset of its end.
qsizetype CheckTag(QByteArrayView content, qsizetype offset)
{
    constexpr int kMaxNameBytes = 256;
    int attributes = 0;
    int nameBytes = 0;
    for (; offset < content.size() && content[offset] != '>'; ++offset) {
        const char byte = content[offset];
        if (byte == '"' || byte == '\'') {
            // Each quoted value counts as one attribute, so the 65th is refused. This also keeps
            // the field indexes of a SeenSet sufficient for what an element can name.
            if (++attributes > kMaxAttributes)
                FailAt(content, offset, "An element has too many attributes.");
            // Jumps to the closing quote, so that a '>' inside a value doesn't end the tag and the
            // value's length doesn't count as a name's.
            offset = content.indexOf(byte, offset + 1);
            // With the quote left open, the end of the content is returned; the caller finds no
            // further tag, and the parser reports the error.
            if (offset < 0)
                return content.size();
        }
        // Without the cast, bytes of non-ASCII letters could be negative where char is signed, and
        // would pass for white space and restart the count.
        nameBytes = static_cast<unsigned char>(byte) <= ' ' ? 0 : nameBytes + 1;
        if (nameBytes > kMaxNameBytes)
            FailAt(content, offset, "A name is too long.");
    }
    return offset;
}

/// Turns away what the parser would choke on before it reports it: a DTD, whose entities can grow without bound,
/// endless names, and endless attribute lists, which take it quadratic time.
void CheckMarkup(QByteArrayView content)
{
    for (qsizetype offset = 0; (offset = content.indexOf('<', offset)) >= 0;) {
        const QByteArrayView markup = content.sliced(offset);
        // Comments must be tested first, since they too begin with "<!". What stands inside them
        // is skipped unchecked.
        if (constexpr QByteArrayView kCommentStart("<!--", 4); markup.startsWith(kCommentStart))
            offset = content.indexOf("-->", offset + kCommentStart.size());
        else if (markup.startsWith("<!"))
            FailAt(content, offset, "A DTD or CDATA section is not allowed.");
        else
            offset = CheckTag(content, offset);
        // Only a comment without an end gets here with a negative offset; it is left to the parser
        // to report.
        if (offset < 0)
            return;
    }
}

/// The reference: the same format checks on Qt's own XML parser, after the same checks of what it would choke on.
class QtXmlReader
{
public:
    // Without namespace processing, names are compared as written, prefix included, so the methods
    // below ask for qualifiedName.
    explicit QtXmlReader(QIODevice& device) : m_xml(&device) { m_xml.setNamespaceProcessing(false); }
    void Read(CNyCustSection& section);

private:
    bool NextChild();
    void CheckVersion() const;
    void ReadObject(CNyObject& object, int depth);
    void ReadFields(const CNyClass& description, CNyObject& object, bool isRoot) const;
    void ReadChild(const CNyClass& description, CNyObject& owner, int depth, SeenSet& seenParts);
    QString ReadListedText();
    void Parse(QStringView text, QString& value) const;
    void Parse(QStringView text, int& value) const;
    void Parse(QStringView text, bool& value) const;
    [[noreturn]] void Fail(const QString& reason) const { throw FileError{reason, m_xml.lineNumber()}; }
    [[noreturn]] void Fail(const char* pattern, QStringView found) const;

    QXmlStreamReader m_xml;
    CFileLimits m_limits;
};

void QtXmlReader::Read(CNyCustSection& section)
{
    if (!NextChild() || m_xml.qualifiedName() != CNySchema::ClassOf(section).tag)
        Fail("This is not a customization file.");
    // Comes before the fields are read, so that a file of a newer format is refused for its
    // version and not for the first attribute unknown here.
    CheckVersion();
    ReadObject(section, 0);
    // ReadObject has consumed the root's end tag, so only comments and white space may follow
    // until the document ends.
    if (NextChild())
        Fail("Extra content at end of document.");
}

/// Moves to the next element inside the current one; false at the end of the current one.
bool QtXmlReader::NextChild()
{
    while (true) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            return false;
        case QXmlStreamReader::StartDocument:
            // A declaration without an encoding passes, as the content was already checked to be
            // UTF-8.
            if (const QStringView name = m_xml.documentEncoding();
                !name.isEmpty() && name.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
                Fail("The encoding '%1' is not supported.", name);
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::Invalid:
            Fail(m_xml.errorString());
        default:
            // Reached by text and by the other kinds of token, such as processing instructions.
            // Only white space between elements gets through.
            if (!m_xml.isWhitespace())
                Fail("Only elements and comments are allowed here.");
        }
    }
}

void QtXmlReader::CheckVersion() const
{
    // A missing or unreadable number becomes 0 and fails the first test below.
    const int version = m_xml.attributes().value(kVersionAttribute).toInt();
    if (version < 1)
        Fail("The file has no valid version number.");
    if (version > kFormatVersion)
        Fail("The file was written by a newer version of this program.");
}

void QtXmlReader::ReadObject(CNyObject& object, int depth)
{
    const CNyClass& description = CNySchema::ClassOf(object);
    // The attributes must be read before NextChild moves the parser on. The limits are asked next,
    // when the object has its values but none of its children yet.
    ReadFields(description, object, depth == 0);
    if (const QString reason = m_limits.Admit(object, depth); !reason.isEmpty())
        Fail(reason);
    SeenSet seenParts;
    // Each call ends on its own element's end tag, so the caller's loop goes on with the next
    // sibling. The root has depth 0, its children 1.
    while (NextChild())
        ReadChild(description, object, depth + 1, seenParts);
}

void QtXmlReader::ReadFields(const CNyClass& description, CNyObject& object, bool isRoot) const
{
    const std::vector<CNyField>& fields = description.fields;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    SeenSet seen;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const auto field = std::ranges::find_if(fields, [=](const CNyField& known) { return name == known.name; });
        if (field != fields.end()) {
            seen.set(field - fields.begin());
            // The type of the member picks the Parse overload: text, number or truth value.
            std::visit([&](auto member) { Parse(attribute.value(), object.*member); }, field->member);
        } else if (!isRoot || name != kVersionAttribute) {
            // The root's version attribute isn't a field; CheckVersion has dealt with it, so it is
            // passed over here and refused elsewhere.
            Fail("The attribute '%1' is not allowed here.", name);
        }
    }
    // Waits until the attributes are all read, as the source field's attribute may come later in
    // the tag. An attribute that is present but empty counts as seen and stays empty. A field with
    // initialOf must hold text, or std::get throws.
    for (size_t index = 0; index < fields.size(); ++index) {
        if (const CNyField& field = fields[index]; field.initialOf && !seen[index])
            object.*std::get<QString CNyObject::*>(field.member) = object.*field.initialOf;
    }
}

void QtXmlReader::ReadChild(const CNyClass& description, CNyObject& owner, int depth, SeenSet& seenParts)
{
    const QStringView tag = m_xml.qualifiedName();
    for (const CNyClass* child : description.childClasses) {
        // The child joins its owner first and is filled in place, so after an error the owner
        // keeps a partly read child.
        if (tag == child->tag)
            return ReadObject(CNySchema::AppendChild(owner, *child), depth);
    }
    for (const CNyTextList& texts : description.textLists) {
        if (tag != texts.tag)
            continue;
        if (const QString reason = m_limits.AdmitText(depth); !reason.isEmpty())
            Fail(reason);
        return (owner.*texts.member).append(ReadListedText());
    }
    for (size_t index = 0; index < description.parts.size(); ++index) {
        CNyObject& part = description.parts[index](owner);
        if (tag != CNySchema::ClassOf(part).tag)
            continue;
        // A part exists once in its owner and is read in place, so a second element would write
        // over the first.
        if (seenParts[index])
            Fail("The element '%1' may occur only once here.", tag);
        seenParts.set(index);
        return ReadObject(part, depth);
    }
    Fail("The element '%1' is not allowed here.", tag);
}

QString QtXmlReader::ReadListedText()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // The size is tested first, because front() needs at least one attribute.
    if (attributes.size() != 1 || attributes.front().qualifiedName() != kValueAttribute)
        Fail("The element '%1' takes the attribute 'value' and no other.", m_xml.qualifiedName());
    QString text;
    Parse(attributes.front().value(), text);
    // This call also consumes the end tag, without which the owner's loop would take it for its
    // own end. If it finds an element instead, the message names that inner one.
    if (NextChild())
        Fail("The element '%1' is not allowed here.", m_xml.qualifiedName());
    return text;
}

void QtXmlReader::Parse(QStringView text, QString& value) const
{
    const auto isHexDigit = [](QChar digit) {
        return std::isxdigit(static_cast<unsigned char>(digit.toLatin1())) != 0;
    };
    QString unescaped;
    for (qsizetype start; text.contains(u'{') && (start = text.indexOf(kEscapeStart)) >= 0;) {
        const QStringView rest = text.sliced(start + kEscapeStart.size());
        const QStringView digits = rest.left(kEscapeDigits);
        // Near the end of the text, left() may give too few digits. Nothing is left after them
        // then, so the test for the closing mark fails, and the slice below stays within bounds.
        if (!std::ranges::all_of(digits, isHexDigit) || !rest.sliced(digits.size()).startsWith(QChar(kEscapeEnd)))
            Fail("'%1' is not a valid escape.", text.sliced(start));
        unescaped.append(text.first(start)).append(QChar(digits.toUShort(nullptr, 16)));
        text = rest.sliced(kEscapeDigits + 1);
    }
    // Each escape adds a character, so an empty buffer means that there was none and the text is
    // taken whole.
    value = unescaped.isEmpty() ? text.toString() : unescaped.append(text);
}

void QtXmlReader::Parse(QStringView text, int& value) const
{
    bool isNumber = false;
    // Numbers beyond 32 bits fail as well: 2147483648 is refused.
    value = text.toInt(&isNumber);
    if (!isNumber)
        Fail("'%1' is not a whole number in the range of 32 bits.", text);
}

void QtXmlReader::Parse(QStringView text, bool& value) const
{
    // The comparison is exact, so "True" and "1" are refused.
    value = text == u"true";
    if (!value && text != u"false")
        Fail("'%1' is neither 'true' nor 'false'.", text);
}

void QtXmlReader::Fail(const char* pattern, QStringView found) const
{
    constexpr int kMaxQuotedLength = 40;
    Fail(QString(pattern).arg(found.left(kMaxQuotedLength)));
}

} // namespace

void ReadWithQt(const QByteArray& content, CNyCustSection& section)
{
    // Both checks run on the whole content before the parser sees any of it, so a failure here
    // leaves the section untouched, while a later one can leave it partly filled.
    CheckEncoding(content);
    CheckMarkup(content);
    // From a device the parser decodes a little at a time; from an array it would decode the whole file at once.
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QtXmlReader(buffer).Read(section);
}
