#include "base/ResString.h"

#include "platform/ResourceLibrary.h"

#include <algorithm>
#include <cstdlib>

std::unique_ptr<CResourceLibrary> g_hResStrings;
std::unique_ptr<CResourceLibrary> g_hKeywordRes;

namespace {

constexpr qsizetype kMaxStringLength = 999;

} // namespace

void OpenResourceLibraries(const QString& folder)
{
    g_hResStrings = std::make_unique<CResourceLibrary>(folder, "tailorres");
    g_hKeywordRes = std::make_unique<CResourceLibrary>(folder, "zelkkwlres");
}

void CloseResourceLibraries()
{
    g_hResStrings.reset();
    g_hKeywordRes.reset();
}

QString LoadResString(const ResString& text, const CResourceLibrary* library)
{
    if (library) {
        if (const QString entry = library->LoadString(text.id); !entry.isEmpty())
            return entry.left(kMaxStringLength);
    }
    return QStringView(text.fallback).toString();
}

CFormatNumber::CFormatNumber(qint64 number)
{
    // From the last digit on. The lowest number has no positive counterpart, so the digits come from the negative.
    for (qint64 rest = number; rest != 0 || m_nStart == kRoom; rest /= 10)
        m_digits[--m_nStart] = char16_t(u'0' + std::abs(rest % 10));
    if (number < 0)
        m_digits[--m_nStart] = u'-';
}

QString FormatText(QStringView format, std::initializer_list<QStringView> arguments)
{
    // Made in a block that holds all of it, with no call per character: a large tree formats its labels by the
    // thousand.
    qsizetype room = format.size();
    for (const QStringView argument : arguments)
        room += argument.size();
    QString result(room, Qt::Uninitialized);
    QChar* out = result.data();
    const auto* next = arguments.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool placeholder = format[i] == u'%' && i + 1 < format.size() && next != arguments.end() &&
                                 (format[i + 1] == u's' || format[i + 1] == u'd');
        if (placeholder) {
            out = std::copy(next->cbegin(), next->cend(), out);
            ++next;
            ++i;
        } else {
            *out++ = format[i];
        }
    }
    result.truncate(out - result.constData());
    return result;
}
