#include "lists/CommandFilter.h"

#include "base/Text.h"
#include "files/CustSectionList.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "platform/Workers.h"
#include "rules/CommandImport.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

bool IsCustomGroup(const CNyMacroGroup& group)
{
    return EqualsNoCase(group.GetName(), kUserMacroGroup);
}

bool AdmitsFile(const CommandFilter& filter, int index)
{
    return (filter.fileData == kAllFilesEntry || filter.fileData == index) &&
           (filter.categoryData < 0 || filter.categoryData == index);
}

/// Appends the text folded as QString::toCaseFolded() folds it, which is what a search that ignores letter case
/// compares. ASCII only needs its capitals lowered, which spares Qt's look-up of every character; the units are
/// lowered in one pass that notes whether any is not ASCII, and only then does Qt fold them again.
void AppendFolded(std::u16string& out, const QString& text)
{
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(text.size()));
    const auto* from = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* to = out.data() + start;
    char16_t units = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = from[at];
        units |= unit;
        to[at] = static_cast<char16_t>(unit - u'A') <= u'Z' - u'A' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
    }
    if (units < 0x80)
        return;
    out.resize(start);
    const QString folded = text.toCaseFolded();
    out.append(reinterpret_cast<const char16_t*>(folded.utf16()), folded.size());
}

/// The order of std::u16string_view's operator<, by code unit, found a few units at a time: the names of a large file's
/// commands have long beginnings in common, which a unit-by-unit comparison walks on every step of a sort.
bool IsBefore(std::u16string_view left, std::u16string_view right)
{
    constexpr size_t kUnitsPerWord = sizeof(quint64) / sizeof(char16_t);
    const size_t common = std::min(left.size(), right.size());
    size_t at = 0;
    for (; at + kUnitsPerWord <= common; at += kUnitsPerWord) {
        quint64 leftWord = 0;
        quint64 rightWord = 0;
        std::memcpy(&leftWord, left.data() + at, sizeof leftWord);
        std::memcpy(&rightWord, right.data() + at, sizeof rightWord);
        if (leftWord != rightWord)
            break;
    }
    for (; at < common; ++at) {
        if (left[at] != right[at])
            return left[at] < right[at];
    }
    return left.size() < right.size();
}

/// As std::stable_sort, with a large range sorted in parts at the same time, on the threads of the model's pool that
/// are free, and the parts then merged in their order, which keeps equal elements as they came.
template <class Iterator, class Less>
void StableSortOnWorkers(Iterator begin, Iterator end, Less less)
{
    constexpr std::ptrdiff_t kInPartsFrom = 16384;
    const std::ptrdiff_t parts = WorkerThreadCount();
    const std::ptrdiff_t size = end - begin;
    if (size < kInPartsFrom || parts == 1) {
        std::stable_sort(begin, end, less);
        return;
    }
    const auto bound = [&](std::ptrdiff_t part) { return begin + size * std::min(part, parts) / parts; };
    RunInPieces(
        static_cast<size_t>(parts),
        [&](size_t part) {
            const auto index = static_cast<std::ptrdiff_t>(part);
            std::stable_sort(bound(index), bound(index + 1), less);
        },
        static_cast<int>(parts));
    for (std::ptrdiff_t width = 1; width < parts; width *= 2) {
        for (std::ptrdiff_t part = 0; part + width < parts; part += 2 * width)
            std::inplace_merge(bound(part), bound(part + width), bound(part + 2 * width), less);
    }
}

} // namespace

std::vector<CNyMenuMacro*> FindCommands(const CCustSectionList& sections, const CommandFilter& filter)
{
    const auto admitsCommand = [&](const CNyMenuMacro* command) {
        return (filter.categoryData != kMenuCategoryEntry || command->GetCategory() == filter.menuCategory) &&
               (filter.search.isEmpty() || command->GetName().contains(filter.search, Qt::CaseInsensitive));
    };

    // Callers that go through the files one by one ask for each file's commands, which mustn't walk all the others.
    const bool oneFile = filter.fileData != kAllFilesEntry;
    const int first = oneFile ? std::max(filter.fileData, 0) : 0;
    const int end = oneFile ? std::min(filter.fileData + 1, sections.GetCount()) : sections.GetCount();
    std::vector<CNyMenuMacro*> commands;
    for (int index = first; index < end; ++index) {
        if (!AdmitsFile(filter, index))
            continue;
        for (const CNyMacroGroup* group : *sections.GetAt(index)->GetMenuGroup()->GetMacroGroups()) {
            if (filter.categoryData != kCustomCommandsEntry || IsCustomGroup(*group))
                std::ranges::copy_if(group->Items(), std::back_inserter(commands), admitsCommand);
        }
    }
    return commands;
}

CCommandIndex::CCommandIndex() = default;

CCommandIndex::~CCommandIndex() = default;

void CCommandIndex::ReadBeside(const CCustSectionList& sections)
{
    if (m_pRead || IsCurrent(sections))
        return;
    m_pRead = std::make_unique<CBesideTask<void>>([this, files = NoteFiles(sections)] { ReadCommands(files); });
}

void CCommandIndex::FinishRead()
{
    if (m_pRead)
        std::exchange(m_pRead, nullptr)->TakeAnswer();
}

std::vector<CNyMenuMacro*> CCommandIndex::FindSorted(const CCustSectionList& sections, const CommandFilter& filter,
                                                     bool ascending)
{
    FinishRead();
    // The files may have changed again since a read beside began.
    if (!IsCurrent(sections))
        Read(sections);
    std::u16string search;
    AppendFolded(search, filter.search);
    const auto admits = [&](const Entry& entry) {
        return AdmitsFile(filter, entry.file) && (filter.categoryData != kCustomCommandsEntry || entry.isCustom) &&
               (filter.categoryData != kMenuCategoryEntry || entry.category == filter.menuCategory) &&
               (search.empty() || FoldedName(entry).find(search) != std::u16string_view::npos);
    };
    std::vector<CNyMenuMacro*> commands;
    const auto add = [&](auto first, auto last) {
        for (; first != last; ++first) {
            if (admits(*first))
                commands.push_back(first->command);
        }
    };
    if (ascending) {
        add(m_entries.begin(), m_entries.end());
        return commands;
    }
    // Backwards by runs of equal names, each of which keeps the order of the files.
    for (auto end = m_entries.end(); end != m_entries.begin();) {
        auto start = std::prev(end);
        const std::u16string_view name = FoldedName(*start);
        while (start != m_entries.begin() && FoldedName(*std::prev(start)) == name)
            --start;
        add(start, end);
        end = start;
    }
    return commands;
}

bool CCommandIndex::IsCurrent(const CCustSectionList& sections) const
{
    if (std::ssize(m_files) != sections.GetCount())
        return false;
    for (int index = 0; index < sections.GetCount(); ++index) {
        const FileState& state = m_files[index];
        if (state.file.Get() != sections.GetAt(index) || state.file->GetChangeCount() != state.changes)
            return false;
    }
    return true;
}

void CCommandIndex::Read(const CCustSectionList& sections)
{
    ReadCommands(NoteFiles(sections));
}

std::vector<const CNyCustSection*> CCommandIndex::NoteFiles(const CCustSectionList& sections)
{
    m_files.clear();
    std::vector<const CNyCustSection*> files;
    for (int index = 0; index < sections.GetCount(); ++index) {
        CNyCustSection* file = sections.GetAt(index);
        m_files.push_back({file, file->GetChangeCount()});
        files.push_back(file);
    }
    return files;
}

void CCommandIndex::ReadCommands(const std::vector<const CNyCustSection*>& files)
{
    // Made at their sizes, so that the read leaves no room behind and copies nothing.
    qsizetype commands = 0;
    qsizetype units = 0;
    for (const CNyCustSection* file : files) {
        for (const CNyMacroGroup* group : *file->GetMenuGroup()->GetMacroGroups()) {
            commands += group->Items().GetCount();
            for (const CNyMenuMacro* command : group->Items())
                units += command->GetName().size();
        }
    }
    m_entries = {};
    m_entries.reserve(commands);
    m_folded = {};
    m_folded.reserve(units);
    for (int index = 0; const CNyCustSection* file : files) {
        for (const CNyMacroGroup* group : *file->GetMenuGroup()->GetMacroGroups()) {
            const bool isCustom = IsCustomGroup(*group);
            for (CNyMenuMacro* command : group->Items()) {
                const auto start = static_cast<quint32>(m_folded.size());
                AppendFolded(m_folded, command->GetName());
                const auto length = static_cast<quint32>(m_folded.size() - start);
                m_entries.push_back({command, start, length, isCustom, index, command->GetCategory()});
            }
        }
        ++index;
    }
    // As the list sorts its rows: by code unit of the folded texts, and stable.
    StableSortOnWorkers(m_entries.begin(), m_entries.end(), [this](const Entry& left, const Entry& right) {
        return IsBefore(FoldedName(left), FoldedName(right));
    });
}

bool IsCustomCommand(const CNyMenuMacro& command)
{
    return IsCustomGroup(static_cast<const CNyMacroGroup&>(*command.GetParent()));
}
