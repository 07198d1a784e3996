#include "model/XmlScanner.h"

#include "platform/DiskFile.h"
#include "platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace {

/// Longer than any name of the format, and short enough that no name costs much.
constexpr qsizetype kMaxNameBytes = 256;
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr QByteArrayView kDeclarationStart("<?xml");
constexpr QByteArrayView kVersionName("version");

/// The line that an offset lies on. A line ends at a line feed, a carriage return and line feed, or a lone carriage
/// return, as XML has it.
qint64 LineAt(QByteArrayView content, qsizetype offset)
{
    const QByteArrayView before = content.first(std::min(offset, content.size()));
    qint64 line = 1 + before.count('\n');
    for (qsizetype index = 0; (index = before.indexOf('\r', index)) >= 0; ++index) {
        if (index + 1 == content.size() || content[index + 1] != '\n')
            ++line;
    }
    return line;
}

bool IsSpace(char byte)
{
    return byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r';
}

/// The bytes that may stand in a name as they are: ASCII letters, digits and `-._:`, and every byte of a character
/// beyond ASCII, which IsNameCharacter then judges.
constexpr std::array<bool, 256> kNameBytes = [] {
    std::array<bool, 256> bytes{};
    for (int byte = 0; byte < 256; ++byte)
        bytes[byte] = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '.' || byte == '_' || byte == ':' || byte >= 0x80;
    return bytes;
}();

/// The bytes at which a scan of an attribute value or a comment stops: the quotes, markup, references, escapes,
/// control characters, and the first byte of U+FFFE and U+FFFF.
constexpr std::array<bool, 256> kTextStops = [] {
    std::array<bool, 256> stops{};
    for (int byte = 0; byte < ' '; ++byte)
        stops[byte] = true;
    for (const int byte : {int{'"'}, int{'\''}, int{'<'}, int{'&'}, int{'{'}, int{'-'}, 0xEF})
        stops[byte] = true;
    return stops;
}();

bool IsXmlCharacter(char32_t code)
{
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// U+FFFE or U+FFFF, which XML doesn't allow, at a byte 0xEF of valid UTF-8.
bool IsNonCharacterAt(const char* at, const char* end)
{
    return end - at >= 3 && at[1] == '\xBF' && (at[2] == '\xBE' || at[2] == '\xBF');
}

bool IsNameStart(char32_t code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '_' || code == ':' ||
           (code >= 0xC0 && code <= 0xD6) || (code >= 0xD8 && code <= 0xF6) || (code >= 0xF8 && code <= 0x2FF) ||
           (code >= 0x370 && code <= 0x37D) || (code >= 0x37F && code <= 0x1FFF) || code == 0x200C || code == 0x200D ||
           (code >= 0x2070 && code <= 0x218F) || (code >= 0x2C00 && code <= 0x2FEF) ||
           (code >= 0x3001 && code <= 0xD7FF) || (code >= 0xF900 && code <= 0xFDCF) ||
           (code >= 0xFDF0 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0xEFFFF);
}

bool IsNameCharacter(char32_t code)
{
    return IsNameStart(code) || code == '-' || code == '.' || (code >= '0' && code <= '9') || code == 0xB7 ||
           (code >= 0x300 && code <= 0x36F) || code == 0x203F || code == 0x2040;
}

/// What a reference stands for.
struct Reference
{
    /// The character, or 0 when the reference is not well-formed.
    char32_t character = 0;
    /// What follows its `;`.
    const char* end = nullptr;
};

/// Reads the reference that starts at that `&`.
Reference ReadReference(const char* at, const char* end)
{
    const char* const start = at + 1;
    const char* const semicolon = static_cast<const char*>(std::memchr(start, ';', end - start));
    if (!semicolon)
        return {};
    const QByteArrayView name(start, semicolon);
    if (name.startsWith('#')) {
        const bool isHex = name.startsWith("#x");
        const QByteArrayView digits = name.sliced(isHex ? 2 : 1);
        const auto isDigit = [=](char digit) {
            return isHex ? std::isxdigit(static_cast<unsigned char>(digit)) != 0 : digit >= '0' && digit <= '9';
        };
        if (digits.isEmpty() || !std::ranges::all_of(digits, isDigit))
            return {};
        bool isNumber = false;
        const uint code = digits.toUInt(&isNumber, isHex ? 16 : 10);
        return isNumber && IsXmlCharacter(code) ? Reference{code, semicolon + 1} : Reference{};
    }
    static constexpr std::pair<QLatin1String, char> kEntities[] = {
        {QLatin1String("amp"), '&'},  {QLatin1String("lt"), '<'},    {QLatin1String("gt"), '>'},
        {QLatin1String("quot"), '"'}, {QLatin1String("apos"), '\''},
    };
    for (const auto& [entity, character] : kEntities) {
        if (IsName(name, entity))
            return {static_cast<char32_t>(character), semicolon + 1};
    }
    return {};
}

} // namespace

/// The text of UTF-8 bytes. QString::fromUtf8 would drop a byte order mark at their start, which in a value is a
/// character like any other.
QString FromUtf8(QByteArrayView bytes)
{
    // Compared byte by byte, for this runs for every value.
    if (bytes.size() < kByteOrderMark.size() || bytes[0] != kByteOrderMark[0] || bytes[1] != kByteOrderMark[1] ||
        bytes[2] != kByteOrderMark[2])
        return QString::fromUtf8(bytes);
    return QChar(QChar::ByteOrderMark) + FromUtf8(bytes.sliced(kByteOrderMark.size()));
}

namespace {

/// Zero bytes are valid UTF-8, but no XML character.
bool IsText(QByteArrayView bytes)
{
    return bytes.isValidUtf8() && !bytes.contains('\0');
}

/// IsText for a large content, in pieces on several threads. A piece ends before an ASCII byte, which no character of
/// several bytes holds, so the pieces are text exactly when the whole is.
bool IsTextInPieces(QByteArrayView content)
{
    constexpr qsizetype kPieceBytes = 512 * 1024;
    std::vector<qsizetype> ends;
    for (qsizetype end = kPieceBytes; end < content.size(); end += kPieceBytes) {
        while (end < content.size() && static_cast<unsigned char>(content[end]) >= 0x80)
            ++end;
        ends.push_back(end);
    }
    ends.push_back(content.size());
    std::atomic<bool> isText{true};
    RunInPieces(
        ends.size(),
        [&](size_t piece) {
            const qsizetype start = piece == 0 ? 0 : ends[piece - 1];
            if (isText.load(std::memory_order_relaxed) && !IsText(content.sliced(start, ends[piece] - start)))
                isText = false;
        },
        WorkerThreadCount());
    return isText;
}

} // namespace

void CXmlScanner::CheckEncoding() const
{
    // Below this, a check on one thread ends before others would have started.
    constexpr qsizetype kInPiecesFrom = 2 * 1024 * 1024;
    if (m_content.size() >= kInPiecesFrom ? IsTextInPieces(m_content) : IsText(m_content))
        return;
    qsizetype lineStart = 0;
    for (qsizetype end; (end = m_content.indexOf('\n', lineStart)) >= 0; lineStart = end + 1) {
        if (!IsText(m_content.sliced(lineStart, end - lineStart)))
            break;
    }
    FailAt(lineStart, "The file is not UTF-8 text.");
}

/// A byte order mark, then the XML declaration.
void CXmlScanner::ReadProlog()
{
    CheckEncoding();
    if (StartsWith(kByteOrderMark))
        m_pPos += kByteOrderMark.size();
    if (!StartsWith(kDeclarationStart) || m_pEnd - m_pPos == kDeclarationStart.size())
        return;
    // Else it is a processing instruction, which NextChild refuses.
    if (const char next = m_pPos[kDeclarationStart.size()]; IsSpace(next))
        ReadDeclaration();
    else if (next == '?')
        Fail("Invalid processing instruction name.");
}

void CXmlScanner::ReadDeclaration()
{
    const qsizetype start = Offset();
    m_pPos += kDeclarationStart.size();
    SkipSpace();
    if (!StartsWith(kVersionName))
        FailExpected("'version'");
    m_pPos += kVersionName.size();
    SkipSpace();
    Expect('=');
    SkipSpace();
    if (ReadDeclarationValue() != "1.0")
        Fail("Unsupported XML version.");
    QByteArrayView encoding;
    bool hasStandalone = false;
    while (true) {
        const bool isSpaced = SkipSpace();
        if (StartsWith("?>"))
            break;
        if (!isSpaced)
            FailExpected("'?'");
        const QByteArrayView name = ReadName();
        SkipSpace();
        Expect('=');
        SkipSpace();
        const QByteArrayView value = ReadDeclarationValue();
        if (name == "encoding") {
            if (hasStandalone)
                Fail("The standalone pseudo attribute must appear after the encoding.");
            encoding = value;
        } else if (name == "standalone") {
            hasStandalone = true;
            if (value != "yes" && value != "no")
                Fail("Standalone accepts only yes or no.");
        } else {
            Fail("Invalid attribute in XML declaration.");
        }
    }
    m_pPos += 2;
    if (!encoding.isNull() && QLatin1String(encoding).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
        FailAt(start, "The encoding '%1' is not supported.", FromUtf8(encoding));
}

QByteArrayView CXmlScanner::ReadDeclarationValue()
{
    if (m_pPos == m_pEnd || (*m_pPos != '"' && *m_pPos != '\''))
        FailExpected("''' or '\"'");
    const char* const start = m_pPos + 1;
    const char* const end = static_cast<const char*>(std::memchr(start, *m_pPos, m_pEnd - start));
    if (!end) {
        m_pPos = m_pEnd;
        Fail("Premature end of document.");
    }
    m_pPos = end + 1;
    return {start, end};
}

/// Moves to the next element inside the current one; false at the end of the current one.
bool CXmlScanner::NextChild()
{
    if (std::exchange(m_bEndPending, false))
        return false;
    while (true) {
        SkipSpace();
        const bool isAfterRoot = m_bRootStarted && m_open.empty();
        if (m_pPos == m_pEnd) {
            if (!isAfterRoot)
                Fail("Premature end of document.");
            return false;
        }
        if (*m_pPos != '<')
            Fail(isAfterRoot      ? "Extra content at end of document."
                 : m_open.empty() ? "Start tag expected."
                                  : "Only elements and comments are allowed here.");
        const char second = m_pEnd - m_pPos > 1 ? m_pPos[1] : '\0';
        if (second == '!' && StartsWith("<!--")) {
            SkipComment();
        } else if (second == '!') {
            Fail("A DTD or CDATA section is not allowed.");
        } else if (second == '?') {
            const qsizetype after = kDeclarationStart.size();
            const bool isDeclaration = StartsWith(kDeclarationStart) &&
                                       (m_pEnd - m_pPos == after || IsSpace(m_pPos[after]) || m_pPos[after] == '?');
            Fail(isDeclaration ? "XML declaration not at start of document."
                               : "Only elements and comments are allowed here.");
        } else if (second == '/') {
            if (m_open.empty())
                Fail(isAfterRoot ? "Extra content at end of document." : "Start tag expected.");
            ReadEndTag();
            return false;
        } else {
            if (isAfterRoot)
                Fail("Extra content at end of document.");
            ReadStartTag();
            return true;
        }
    }
}

void CXmlScanner::SkipComment()
{
    const qsizetype start = Offset();
    m_pPos += 4;
    while (true) {
        while (m_pPos < m_pEnd && !kTextStops[static_cast<unsigned char>(*m_pPos)])
            ++m_pPos;
        if (m_pPos == m_pEnd)
            FailAt(start, "Premature end of document.");
        switch (*m_pPos) {
        case '-':
            if (m_pEnd - m_pPos >= 2 && m_pPos[1] == '-') {
                m_pPos += 2;
                if (m_pPos == m_pEnd)
                    FailAt(start, "Premature end of document.");
                if (*m_pPos != '>')
                    FailExpected("'>'");
                ++m_pPos;
                return;
            }
            break;
        case '\xEF':
            if (IsNonCharacterAt(m_pPos, m_pEnd))
                Fail("Invalid XML character.");
            break;
        default:
            if (static_cast<unsigned char>(*m_pPos) < ' ' && !IsSpace(*m_pPos))
                Fail("Invalid XML character.");
        }
        ++m_pPos;
    }
}

void CXmlScanner::ReadStartTag()
{
    m_nTagOffset = Offset();
    m_bRootStarted = true;
    ++m_pPos;
    m_tag = ReadName();
    m_nAttributes = 0;
    while (true) {
        const bool isSpaced = SkipSpace();
        if (m_pPos == m_pEnd)
            Fail("Premature end of document.");
        if (*m_pPos == '>') {
            ++m_pPos;
            m_open.push_back(m_tag);
            return;
        }
        if (*m_pPos == '/') {
            ++m_pPos;
            Expect('>');
            m_bEndPending = true;
            return;
        }
        if (!isSpaced)
            FailExpected("'>' or '/'");
        ReadAttribute();
    }
}

void CXmlScanner::ReadEndTag()
{
    m_pPos += 2;
    if (ReadName() != m_open.back())
        Fail("Opening and ending tag mismatch.");
    SkipSpace();
    Expect('>');
    m_open.pop_back();
}

void CXmlScanner::ReadAttribute()
{
    if (m_nAttributes == kMaxAttributes)
        Fail("An element has too many attributes.");
    XmlAttribute& attribute = m_attributes[m_nAttributes];
    attribute.offset = Offset();
    attribute.name = ReadName();
    SkipSpace();
    Expect('=');
    SkipSpace();
    if (m_pPos == m_pEnd)
        Fail("Premature end of document.");
    if (*m_pPos != '"' && *m_pPos != '\'')
        FailExpected("''' or '\"'");
    ScanValue(attribute, *m_pPos);
    for (int index = 0; index < m_nAttributes; ++index) {
        if (m_attributes[index].name == attribute.name)
            FailAt(attribute.offset, "Attribute '%1' redefined.", FromUtf8(attribute.name));
    }
    ++m_nAttributes;
}

/// Checks a quoted value, from its opening quote, and remembers where it lies and what it holds.
void CXmlScanner::ScanValue(XmlAttribute& attribute, char quote)
{
    // A local pointer, which the compiler can keep in a register while it reads bytes.
    const char* at = m_pPos + 1;
    const char* const start = at;
    const char* const end = m_pEnd;
    attribute.isPlain = true;
    attribute.hasBrace = false;
    while (true) {
        while (at < end && !kTextStops[static_cast<unsigned char>(*at)])
            ++at;
        // Said where the value starts, for a quote that is missing lets the value run on to the end.
        if (at == end)
            FailAt(attribute.offset, "Premature end of document.");
        const char byte = *at;
        if (byte == quote)
            break;
        switch (byte) {
        case '<':
            FailAtByte(at, "Unexpected '<'.");
        case '&':
            attribute.isPlain = false;
            m_pPos = at;
            CheckReference();
            at = m_pPos;
            continue;
        case '{':
            attribute.hasBrace = true;
            break;
        case '\t':
        case '\n':
        case '\r':
            attribute.isPlain = false;
            break;
        case '\xEF':
            if (IsNonCharacterAt(at, end))
                FailAtByte(at, "Invalid XML character.");
            break;
        default:
            if (static_cast<unsigned char>(byte) < ' ')
                FailAtByte(at, "Invalid XML character.");
        }
        ++at;
    }
    attribute.raw = QByteArrayView(start, at);
    m_pPos = at + 1;
}

/// Checks the reference at the current `&` and moves past it.
void CXmlScanner::CheckReference()
{
    if (const Reference reference = ReadReference(m_pPos, m_pEnd); reference.character) {
        m_pPos = reference.end;
        return;
    }
    ++m_pPos;
    if (m_pPos < m_pEnd && *m_pPos == '#') {
        ++m_pPos;
        while (m_pPos < m_pEnd && std::isalnum(static_cast<unsigned char>(*m_pPos)))
            ++m_pPos;
        if (m_pPos < m_pEnd && *m_pPos == ';')
            Fail("Invalid character reference.");
        FailExpected("';'");
    }
    const QByteArrayView name = ReadName();
    if (m_pPos < m_pEnd && *m_pPos == ';')
        Fail(QString("Entity '%1' not declared.").arg(FromUtf8(name)));
    FailExpected("';'");
}

QByteArrayView CXmlScanner::ReadName()
{
    const char* const start = m_pPos;
    const char* at = start;
    unsigned char allBits = 0;
    while (at < m_pEnd && kNameBytes[static_cast<unsigned char>(*at)])
        allBits |= static_cast<unsigned char>(*at++);
    m_pPos = at;
    const bool isAscii = allBits < 0x80;
    const QByteArrayView name(start, at);
    if (name.isEmpty())
        FailExpected("a name");
    if (name.size() > kMaxNameBytes)
        Fail("A name is too long.");
    if (isAscii) {
        if (!IsNameStart(static_cast<unsigned char>(name.front())))
            FailAt(start - m_pBegin, "Invalid XML name.");
        return name;
    }
    const QList<uint> codes = FromUtf8(name).toUcs4();
    // A character beyond ASCII that no name may hold ends the name, and then what follows can't be read.
    if (!IsNameStart(codes.front()) || !std::ranges::all_of(codes, IsNameCharacter))
        FailAt(start - m_pBegin, "Invalid XML name.");
    return name;
}

/// Skips white space; whether there was any.
bool CXmlScanner::SkipSpace()
{
    const char* const start = m_pPos;
    const char* at = start;
    while (at < m_pEnd && IsSpace(*at))
        ++at;
    m_pPos = at;
    return at != start;
}

void CXmlScanner::Expect(char byte)
{
    if (m_pPos == m_pEnd || *m_pPos != byte)
        FailExpected(QByteArray("'" + QByteArray(1, byte) + "'").constData());
    ++m_pPos;
}

/// The value as XML reads it: references replaced, and tabs and line ends read as spaces.
QString CXmlScanner::Text(const XmlAttribute& attribute) const
{
    if (attribute.isPlain)
        return FromUtf8(attribute.raw);
    QString text;
    const char* run = attribute.raw.begin();
    const auto flush = [&](const char* end) { text += FromUtf8(QByteArrayView(run, end)); };
    for (const char* at = run; at < attribute.raw.end();) {
        switch (*at) {
        case '&': {
            flush(at);
            const Reference reference = ReadReference(at, attribute.raw.end());
            text += QStringView(QChar::fromUcs4(reference.character));
            at = run = reference.end;
            continue;
        }
        case '\t':
        case '\n':
        case '\r':
            flush(at);
            text += u' ';
            // A line end of two characters is one space.
            if (*at == '\r' && at + 1 < attribute.raw.end() && at[1] == '\n')
                ++at;
            run = ++at;
            continue;
        }
        ++at;
    }
    flush(attribute.raw.end());
    return text;
}

void CXmlScanner::FailExpected(const char* expected) const
{
    if (m_pPos == m_pEnd)
        Fail("Premature end of document.");
    // The whole character, when it is one of several bytes.
    const char* end = m_pPos + 1;
    while (end < m_pEnd && (static_cast<unsigned char>(*end) & 0xC0) == 0x80)
        ++end;
    Fail(QString("Expected %1, but got '%2'.").arg(QLatin1String(expected), FromUtf8(QByteArrayView(m_pPos, end))));
}

void CXmlScanner::FailAt(qsizetype offset, const QString& reason) const
{
    throw FileError{reason, LineAt(m_content, offset)};
}

void CXmlScanner::FailAt(qsizetype offset, const char* pattern, QStringView found) const
{
    constexpr int kMaxQuotedLength = 40;
    FailAt(offset, QString(pattern).arg(found.left(kMaxQuotedLength)));
}
