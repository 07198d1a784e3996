#include "model/CustSection.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "model/XmlScanner.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <span>

namespace {

/// Says which of a class's fields or parts an element has named so far.
using SeenSet = std::bitset<CXmlScanner::kMaxAttributes>;

/// Fills objects from XML as their descriptions say, and refuses whatever saving them again would lose.
class XmlReader
{
public:
    explicit XmlReader(QByteArrayView content) : m_xml(content) {}
    void Read(CNyCustSection& section);

private:
    void CheckVersion() const;
    void ReadObject(CNyObject& object, int depth);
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

    CXmlScanner m_xml;
    CFileLimits m_limits;
};

void XmlReader::Read(CNyCustSection& section)
{
    m_xml.ReadProlog();
    if (!m_xml.NextChild() || !IsName(m_xml.Tag(), CNySchema::ClassOf(section).tag))
        FailAtTag("This is not a customization file.");
    CheckVersion();
    ReadObject(section, 0);
    if (m_xml.NextChild())
        FailAtTag("Extra content at end of document.");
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
    SeenSet seenParts;
    while (m_xml.NextChild())
        ReadChild(description, object, depth + 1, seenParts);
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
    XmlReader(content).Read(section);
}
