#include "base/ResString.h"

#include "platform/ResourceLibrary.h"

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

QString FormatText(QStringView format, std::initializer_list<QString> arguments)
{
    QString result;
    const auto* next = arguments.begin();
    result.reserve(2 * format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QStringView rest = format.sliced(i);
        if (format[i] == u'%' && next != arguments.end() && (rest.startsWith(u"%s") || rest.startsWith(u"%d"))) {
            result += *next++;
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}
