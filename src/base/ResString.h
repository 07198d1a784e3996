#pragma once

#include <QString>

#include <initializer_list>
#include <memory>

class CResourceLibrary;

/// A text that the user sees: its id in the resource library, and the text to show when the library lacks it.
/// They are all listed in base/strings.
struct ResString
{
    int id = 0;
    const char16_t* fallback = nullptr;
};

/// The module's texts and icons, and the localized names of its commands. Null while the module is not loaded.
extern std::unique_ptr<CResourceLibrary> g_hResStrings;
extern std::unique_ptr<CResourceLibrary> g_hKeywordRes;

/// Opens both libraries in `folder`, in place of any that were open.
void OpenResourceLibraries(const QString& folder);
void CloseResourceLibraries();

/// The library's text, at most 999 characters of it, or else the fallback.
QString LoadResString(const ResString& text, const CResourceLibrary* library = g_hResStrings.get());

/// Fills each "%s" and "%d" with the next argument. It takes one pass, so an argument may itself hold '%'.
QString FormatText(QStringView format, std::initializer_list<QStringView> arguments);

/// A number in decimal, as an argument of FormatText. It holds its digits itself, for a large tree labels thousands
/// of nodes by their numbers.
class CFormatNumber
{
public:
    explicit CFormatNumber(qint64 number);
    operator QStringView() const { return QStringView(m_digits + m_nStart, kRoom - m_nStart); }

private:
    /// The digits of the lowest number, with its sign.
    static constexpr qsizetype kRoom = 20;
    char16_t m_digits[kRoom];
    qsizetype m_nStart = kRoom;
};

/// Each argument lives until the end of the expression that formats it, and so does the view.
inline QStringView FormatArgument(const QString& text)
{
    return text;
}

inline CFormatNumber FormatArgument(qint64 number)
{
    return CFormatNumber(number);
}

template <typename... Arguments>
QString FormatResString(const ResString& format, const Arguments&... arguments)
{
    return FormatText(LoadResString(format), {FormatArgument(arguments)...});
}
