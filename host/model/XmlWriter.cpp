#include "model/CustSection.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"

#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

namespace {

/// Writes one element to a line. QXmlStreamWriter is too slow for large files and lets control characters through.
class XmlWriter
{
public:
    QByteArray Write(const CNyCustSection& section);
    /// Hands the text to `put` in pieces of about a megabyte.
    void Write(const CNyCustSection& section, const std::function<void(QByteArrayView)>& put);

private:
    void WriteObject(const CNyObject& object, int depth);
    void WriteFields(const CNyClass& description, const CNyObject& object);
    void WriteContent(const CNyClass& description, const CNyObject& object, int depth);
    void StartLine(int depth, const char* opening, QLatin1String tag);
    template <class Value>
    void WriteAttribute(QLatin1String name, const Value& value);
    /// Text, the most common, is written with one growth of the output, straight into it.
    void WriteAttribute(QLatin1String name, const QString& text);
    void WriteValue(int value);
    void WriteValue(bool value) { Append(value ? QLatin1String("true") : QLatin1String("false")); }

    /// Adds bytes at the end. QByteArray's own append goes through its general insertion, which a large file's
    /// hundreds of thousands of attributes would each pay for several times.
    void Append(const char* bytes, qsizetype count);
    void Append(QLatin1String text) { Append(text.data(), text.size()); }
    void Append(char byte) { Append(&byte, 1); }

    /// Where the text after what has been handed out stands.
    qsizetype Position() const { return m_nHandedOut + m_output.size(); }
    /// Hands out the text so far, if there is enough of it.
    void HandOut(bool all = false);

    QByteArray m_output;
    const std::function<void(QByteArrayView)>* m_pPut = nullptr;
    qsizetype m_nHandedOut = 0;
    CFileLimits m_limits;
};

/// Whether the code unit at that index can't stand for itself in an attribute.
bool NeedsEscape(QStringView text, qsizetype index)
{
    const QChar unit = text[index];
    switch (unit.unicode()) {
    case '&':
    case '<':
    case '>':
    case '"':
    case QChar::ByteOrderMark:
    case QChar::ByteOrderSwapped:
    case 0xFFFF:
        return true;
    case '{':
        return text.sliced(index).startsWith(kEscapeStart);
    }
    if (unit.isHighSurrogate())
        return index + 1 == text.size() || !text[index + 1].isLowSurrogate();
    if (unit.isLowSurrogate())
        return index == 0 || !text[index - 1].isHighSurrogate();
    return unit < QChar::Space;
}

/// The ASCII characters that stand for themselves in an attribute whatever follows them.
constexpr std::array<bool, 0x80> kPlainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t unit = QChar::Space; unit < plain.size(); ++unit)
        plain[unit] = true;
    for (const char special : {'&', '<', '>', '"', kEscapeStart.at(0).toLatin1()})
        plain[static_cast<unsigned char>(special)] = false;
    return plain;
}();

/// Writes a code unit, or a surrogate pair starting at it, as UTF-8 at `out`, and returns where the bytes end; the
/// index moves to the pair's last unit. Lone surrogates are escaped before they come here.
char* EncodeUtf8(QStringView text, qsizetype& index, char* out)
{
    constexpr char32_t kTwoBytesFrom = 0x80;
    constexpr char32_t kThreeBytesFrom = 0x800;
    constexpr char32_t kFourBytesFrom = 0x10000;
    const auto put = [&out](char32_t byte) { *out++ = static_cast<char>(byte); };
    char32_t code = text[index].unicode();
    if (QChar::isHighSurrogate(code))
        code = QChar::surrogateToUcs4(static_cast<char16_t>(code), text[++index].unicode());
    if (code < kTwoBytesFrom) {
        put(code);
    } else if (code < kThreeBytesFrom) {
        put(0xC0 | code >> 6);
        put(0x80 | (code & 0x3F));
    } else if (code < kFourBytesFrom) {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | code >> 18);
        put(0x80 | (code >> 12 & 0x3F));
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    }
    return out;
}

QByteArray Escaped(char16_t unit)
{
    switch (unit) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\t':
    case '\n':
    case '\r':
        return "&#" + QByteArray::number(unit) + ';';
    }
    const QByteArray digits = QByteArray::number(unit, 16).toUpper().rightJustified(kEscapeDigits, '0');
    return kEscapeStart.data() + digits + kEscapeEnd;
}

QByteArray XmlWriter::Write(const CNyCustSection& section)
{
    m_output = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    WriteObject(section, 0);
    return std::move(m_output);
}

void XmlWriter::Write(const CNyCustSection& section, const std::function<void(QByteArrayView)>& put)
{
    m_pPut = &put;
    m_output = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    WriteObject(section, 0);
    HandOut(true);
}

void XmlWriter::HandOut(bool all)
{
    constexpr qsizetype kPiece = qsizetype{1} << 20;
    if (!m_pPut || (!all && m_output.size() < kPiece))
        return;
    (*m_pPut)(m_output);
    m_nHandedOut += m_output.size();
    m_output.resize(0);
}

void XmlWriter::WriteObject(const CNyObject& object, int depth)
{
    if (const QString reason = m_limits.Admit(object, depth); !reason.isEmpty())
        throw FileError{reason};
    const CNyClass& description = CNySchema::ClassOf(object);
    StartLine(depth, "<", description.tag);
    if (depth == 0)
        WriteAttribute(kVersionAttribute, kFormatVersion);
    WriteFields(description, object);

    // Text is handed out only after an element has ended, so an element without content is still in m_output.
    const qsizetype tagEnd = Position();
    Append(QLatin1String(">\n"));
    const qsizetype contentStart = Position();
    WriteContent(description, object, depth + 1);
    if (Position() == contentStart) {
        m_output.truncate(tagEnd - m_nHandedOut);
        Append('/');
    } else {
        StartLine(depth, "</", description.tag);
    }
    Append(QLatin1String(">\n"));
    HandOut();
}

void XmlWriter::WriteFields(const CNyClass& description, const CNyObject& object)
{
    const CNyObject& prototype = *description.prototype;
    for (const CNyField& field : description.fields) {
        if (field.initialOf) {
            const QString& initial = object.*std::get<QString CNyObject::*>(field.member);
            if (initial != object.*field.initialOf)
                WriteAttribute(field.name, initial);
            continue;
        }
        std::visit(
            [&](auto member) {
                if (object.*member != prototype.*member)
                    WriteAttribute(field.name, object.*member);
            },
            field.member);
    }
}

void XmlWriter::WriteContent(const CNyClass& description, const CNyObject& object, int depth)
{
    for (const CNyTextList& texts : description.textLists) {
        for (const QString& text : object.*texts.member) {
            if (const QString reason = m_limits.AdmitText(depth); !reason.isEmpty())
                throw FileError{reason};
            StartLine(depth, "<", texts.tag);
            WriteAttribute(kValueAttribute, text);
            Append(QLatin1String("/>\n"));
        }
    }
    for (const auto part : description.parts) {
        if (!CNySchema::AreEqual(part(object), part(*description.prototype)))
            WriteObject(part(object), depth);
    }
    for (const auto& child : CNySchema::ChildrenOf(object))
        WriteObject(*child, depth);
}

void XmlWriter::Append(const char* bytes, qsizetype count)
{
    const qsizetype start = m_output.size();
    m_output.resize(start + count);
    std::memcpy(m_output.data() + start, bytes, count);
}

void XmlWriter::StartLine(int depth, const char* opening, QLatin1String tag)
{
    constexpr int kIndent = 2;
    const qsizetype start = m_output.size();
    const qsizetype indent = qsizetype{depth} * kIndent;
    m_output.resize(start + indent);
    std::memset(m_output.data() + start, ' ', indent);
    Append(QLatin1String(opening));
    Append(tag);
}

template <class Value>
void XmlWriter::WriteAttribute(QLatin1String name, const Value& value)
{
    Append(' ');
    Append(name);
    Append(QLatin1String("=\""));
    WriteValue(value);
    Append('"');
}

void XmlWriter::WriteValue(int value)
{
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    Append(digits.data(), written.ptr - digits.data());
}

void XmlWriter::WriteAttribute(QLatin1String name, const QString& text)
{
    // Room for the longest form of every unit, the escape "{#001B}"; the end is cut back to what was written.
    constexpr qsizetype kMostBytesPerUnit = kEscapeStart.size() + kEscapeDigits + 1;
    constexpr QLatin1String kOpening("=\"");
    const QStringView view(text);
    const qsizetype start = m_output.size();
    m_output.resize(start + 1 + name.size() + kOpening.size() + view.size() * kMostBytesPerUnit + 1);
    char* const begin = m_output.data();
    char* out = begin + start;
    *out++ = ' ';
    out = std::copy(name.begin(), name.end(), out);
    out = std::copy(kOpening.begin(), kOpening.end(), out);
    for (qsizetype index = 0; index < view.size(); ++index) {
        const char16_t unit = view[index].unicode();
        if (unit < kPlainAscii.size() && kPlainAscii[unit]) {
            *out++ = static_cast<char>(unit);
        } else if (NeedsEscape(view, index)) {
            const QByteArray escaped = Escaped(unit);
            out = std::copy(escaped.begin(), escaped.end(), out);
        } else {
            out = EncodeUtf8(view, index, out);
        }
    }
    *out++ = '"';
    m_output.resize(out - begin);
}

} // namespace

QByteArray WriteXml(const CNyCustSection& section)
{
    return XmlWriter().Write(section);
}

void WriteXml(const CNyCustSection& section, const std::function<void(QByteArrayView)>& put)
{
    XmlWriter().Write(section, put);
}
