#include "model/CustSection.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"

#include <functional>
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
    void WriteValue(int value) { m_output += QByteArray::number(value); }
    void WriteValue(bool value) { m_output += value ? "true" : "false"; }
    void WriteValue(const QString& text);
    void WritePlain(QStringView text) { m_output += text.toUtf8(); }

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
    m_output += ">\n";
    const qsizetype contentStart = Position();
    WriteContent(description, object, depth + 1);
    if (Position() == contentStart) {
        m_output.truncate(tagEnd - m_nHandedOut);
        m_output += '/';
    } else {
        StartLine(depth, "</", description.tag);
    }
    m_output += ">\n";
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
            m_output += "/>\n";
        }
    }
    for (const auto part : description.parts) {
        if (!CNySchema::AreEqual(part(object), part(*description.prototype)))
            WriteObject(part(object), depth);
    }
    for (const auto& child : CNySchema::ChildrenOf(object))
        WriteObject(*child, depth);
}

void XmlWriter::StartLine(int depth, const char* opening, QLatin1String tag)
{
    constexpr int kIndent = 2;
    m_output.append(qsizetype{depth} * kIndent, ' ').append(opening).append(tag.data(), tag.size());
}

template <class Value>
void XmlWriter::WriteAttribute(QLatin1String name, const Value& value)
{
    m_output.append(' ').append(name.data(), name.size()).append("=\"");
    WriteValue(value);
    m_output += '"';
}

void XmlWriter::WriteValue(const QString& text)
{
    const QStringView view(text);
    qsizetype plainStart = 0;
    for (qsizetype index = 0; index < view.size(); ++index) {
        if (!NeedsEscape(view, index))
            continue;
        WritePlain(view.sliced(plainStart, index - plainStart));
        m_output += Escaped(view[index].unicode());
        plainStart = index + 1;
    }
    WritePlain(view.sliced(plainStart));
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
