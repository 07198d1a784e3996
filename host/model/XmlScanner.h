#pragma once

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

#include <array>
#include <cstring>
#include <span>
#include <vector>

/// An attribute of the start tag just read, as it stands in the file.
struct XmlAttribute
{
    QByteArrayView name;
    /// Between the quotes.
    QByteArrayView raw;
    qsizetype offset = 0;
    /// Holds neither a reference nor a character that XML reads as a space, so its bytes are its value.
    bool isPlain = true;
    /// Holds a `{`, and so may hold an escape.
    bool hasBrace = false;
};

/// Reads the markup of an XML document from its UTF-8 bytes, one start tag at a time, and refuses whatever isn't
/// well-formed, or is a DTD, CDATA or a processing instruction, with the line where it starts. Throws FileError.
class CXmlScanner
{
public:
    /// More than any class of the format has.
    static constexpr int kMaxAttributes = 64;

    /// The content must outlive the scanner, and the views that it gives.
    explicit CXmlScanner(QByteArrayView content)
        : m_content(content), m_pBegin(content.data()), m_pPos(m_pBegin), m_pEnd(m_pBegin + content.size())
    {}
    /// Reads the children of an element that started before `from` and ends at `to`, as if the bytes before had been
    /// read: the content has been checked to be UTF-8, and errors give the lines of the whole content.
    CXmlScanner(QByteArrayView content, qsizetype from, qsizetype to, QByteArrayView openTag)
        : m_content(content),
          m_pBegin(content.data()),
          m_pPos(m_pBegin + from),
          m_pEnd(m_pBegin + to),
          m_open{openTag},
          m_bRootStarted(true)
    {}

    /// Checks that the content is UTF-8 text, and reads a byte order mark and the XML declaration.
    void ReadProlog();
    /// Moves to the next element inside the current one and reads its start tag; false at the end of the current
    /// one. Before the root element that is the root, and after it the end of the document.
    bool NextChild();

    /// The name of the element whose start tag was read last, and where that tag starts.
    QByteArrayView Tag() const { return m_tag; }
    qsizetype TagOffset() const { return m_nTagOffset; }
    std::span<const XmlAttribute> Attributes() const
    {
        return {m_attributes.data(), static_cast<size_t>(m_nAttributes)};
    }
    /// The value as XML reads it: references replaced, and tabs and line ends read as spaces.
    QString Text(const XmlAttribute& attribute) const;

    /// Where the scanner stands: after the start tag read last, or the end tag.
    qsizetype Position() const { return Offset(); }
    /// Whether the start tag read last ended with `/>`, and its end is yet to be reported.
    bool IsInEmptyElement() const { return m_bEndPending; }
    /// Skips white space; whether the content ends there.
    bool SkipSpaceToEnd()
    {
        SkipSpace();
        return m_pPos == m_pEnd;
    }
    /// Goes on from that offset, where the elements before it, inside the current one, have been read otherwise.
    void MoveTo(qsizetype offset) { m_pPos = m_pBegin + offset; }

    /// Refuses the document, for a reason found at that offset.
    [[noreturn]] void FailAt(qsizetype offset, const QString& reason) const;
    /// The same, with a text from the file in the place of "%1", cut short.
    [[noreturn]] void FailAt(qsizetype offset, const char* pattern, QStringView found) const;

private:
    void CheckEncoding() const;
    void ReadDeclaration();
    void SkipComment();
    void ReadStartTag();
    void ReadEndTag();
    void ReadAttribute();
    void ScanValue(XmlAttribute& attribute, char quote);
    void CheckReference();
    QByteArrayView ReadName();
    QByteArrayView ReadDeclarationValue();
    bool SkipSpace();
    void Expect(char byte);
    bool StartsWith(QByteArrayView text) const { return QByteArrayView(m_pPos, m_pEnd).startsWith(text); }
    qsizetype Offset() const { return m_pPos - m_pBegin; }

    [[noreturn]] void Fail(const QString& reason) const { FailAt(Offset(), reason); }
    [[noreturn]] void FailAtByte(const char* at, const QString& reason) const { FailAt(at - m_pBegin, reason); }
    /// Says what was expected at the current byte, and what stands there.
    [[noreturn]] void FailExpected(const char* expected) const;

    QByteArrayView m_content;
    const char* m_pBegin;
    const char* m_pPos;
    const char* m_pEnd;

    QByteArrayView m_tag;
    qsizetype m_nTagOffset = 0;
    std::array<XmlAttribute, kMaxAttributes> m_attributes;
    int m_nAttributes = 0;

    /// The names of the elements that have started and not ended.
    std::vector<QByteArrayView> m_open;
    /// An empty element has started, and its end is yet to be reported.
    bool m_bEndPending = false;
    bool m_bRootStarted = false;
};

/// Whether the bytes are that name.
inline bool IsName(QByteArrayView bytes, QLatin1String name)
{
    return bytes.size() == name.size() && std::memcmp(bytes.data(), name.data(), bytes.size()) == 0;
}

/// The text of UTF-8 bytes. QString::fromUtf8 would drop a byte order mark at their start, which in a value is a
/// character like any other.
QString FromUtf8(QByteArrayView bytes);
