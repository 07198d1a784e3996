/*
 * Draws free ids for new elements and tells whether an id is taken. The knowledge about a file
 * sits in a CIdAllocator in g_allocators, which the outermost CIdScope creates and removes.
 * GenerateId() and IsIdUsed() open a scope themselves, so they work alone by reading the file for
 * that one call, or share what an outer scope has gathered. Copied elements are only queued by
 * NoteCopiedIds() and are read at the next draw or test.
 */
#include "rules/ElementIds.h"

#include "base/Text.h"
#include "model/CaselessHash.h"
#include "model/Codes.h"
#include "model/Commands.h"
#include "model/Ref.h"
#include "rules/CommandImport.h"
#include "rules/IdWalker.h"
#include "rules/UsedNumbers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kMinIdDigits = 4;

struct FamilyPrefix
{
    IdFamily family;
    QStringView prefix;
};

// Every family needs a row, because PrefixOf() uses the result of its search without testing for
// the end.
constexpr FamilyPrefix kPrefixes[] = {
    {IdFamily::Workspace, u"WSU_"},
    {IdFamily::WorkspaceMenuRef, u"WSPU_"},
    {IdFamily::WorkspaceToolbarRef, u"WSTU_"},
    {IdFamily::WorkspaceTabRef, u"WSRU_"},
    {IdFamily::WorkspacePanelRef, u"ID_WSR_"},
    {IdFamily::QuickAccessToolbar, u"QATU_"},
    {IdFamily::Toolbar, u"TBU_"},
    {IdFamily::ToolbarButton, u"TBBU_"},
    {IdFamily::ToolbarSeparator, u"TBBU_"},
    {IdFamily::ToolbarControl, u"TBCU_"},
    {IdFamily::ToolbarFlyout, u"TBFU_"},
    {IdFamily::PopMenu, u"PMU_"},
    {IdFamily::PopMenuItem, u"PMIU_"},
    {IdFamily::PopMenuRef, u"PMRU_"},
    {IdFamily::Accelerator, u"MAU_"},
    {IdFamily::DoubleClick, u"DCU_"},
    {IdFamily::Ribbon, u"RBNU_"},
    {IdFamily::TabletMenu, u"TM_"},
    {IdFamily::TabletMenuItem, u"TMI_"},
    {IdFamily::DigitizerGroup, u"DG_"},
    {IdFamily::DigitizerButton, u"BI_"},
    {IdFamily::ImageMenu, u"IM_"},
    {IdFamily::ImageMenuItem, u"IMI_"},
    {IdFamily::Macro, u"MMU_"},
    {IdFamily::Text, u"XLS_"},
};

QStringView PrefixOf(IdFamily family)
{
    return std::ranges::find(kPrefixes, family, &FamilyPrefix::family)->prefix;
}

bool IsToolbarItemType(int type)
{
    // Relies on the codes of the item types running from button to flyout without foreign values
    // between them.
    return type >= kToolbarItemButton && type <= kToolbarItemFlyout;
}

/// The key of a set that ignores letter case.
struct CaselessId
{
    // Equality and hash must both ignore case: were the hash to differ for "dcu_0001" and
    // "DCU_0001", the set would miss one of them.
    QString text;
    bool operator==(const CaselessId& other) const { return EqualsNoCase(text, other.text); }
    friend size_t qHash(const CaselessId& id, size_t seed) { return CaselessHash(id.text) ^ seed; }
};

/// What is known of the ids of one file during one operation. A family is read when it is first asked for.
class CIdAllocator
{
public:
    explicit CIdAllocator(const CNyCustSection& file) : m_file(file) {}

    void Note(CNyObject* copy) { m_copies.emplace_back(copy); }

    QString Draw(IdFamily family)
    {
        // Copies come first, since they may hold ids of a family that was read before they were
        // inserted.
        ReadCopies();
        const QStringView prefix = PrefixOf(family);
        const auto [place, isNew] = m_series.try_emplace(family);
        Series& series = place->second;
        if (isNew)
            ForEachId(m_file, family, [&](IdFamily, const QString& id) { series.used.Add(prefix, id); });
        // Searching on from the last number is enough, as all below it were taken. With 1, 2 and 4
        // in use the first draw gives 3 and the next one 5. A number that becomes free meanwhile
        // is not given out again in this scope.
        series.last = series.used.FirstFree(series.last + 1);
        const QString id = prefix.toString() + FormatIdNumber(series.last);
        Record(family, id);
        return id;
    }

    bool IsUsed(IdFamily family, const QString& id)
    {
        // Kept apart from the number series because whole ids are compared here, including those
        // that don't have the form of prefix and number.
        ReadCopies();
        const auto [place, isNew] = m_ids.try_emplace(family);
        QSet<CaselessId>& ids = place->second;
        if (isNew)
            ForEachId(m_file, family, [&](IdFamily, const QString& found) { ids.insert({found}); });
        return ids.contains({id});
    }

    int& LastNameNumber(const CNyObject& collection, const QString& base)
    {
        // A new key starts at 0. The reference holds only until another key is added, which may
        // move the entries of the hash.
        return m_nameNumbers[{&collection, base.toCaseFolded()}];
    }

private:
    struct Series
    {
        CUsedNumbers used;
        int last = 0;
    };

    // Updates only what has been read already. A family still unread is skipped, as its first use
    // reads the file and finds the id there if it was stored.
    void Record(IdFamily family, const QString& id)
    {
        if (const auto series = m_series.find(family); series != m_series.end())
            series->second.used.Add(PrefixOf(family), id);
        if (const auto ids = m_ids.find(family); ids != m_ids.end())
            ids->second.insert({id});
    }

    void ReadCopies()
    {
        for (const CNyObject* copy : m_copies) {
            if (copy)
                ForEachIdOf(*copy, [this](IdFamily family, const QString& id) { Record(family, id); });
        }
        // Each copy is read once. An id set on it later by other means than Draw() stays unknown
        // unless the copy is noted again.
        m_copies.clear();
    }

    // Held by reference, so the file must outlive every scope opened for it.
    const CNyCustSection& m_file;
    std::map<IdFamily, Series> m_series;
    std::map<IdFamily, QSet<CaselessId>> m_ids;
    std::vector<CNyRef<CNyObject>> m_copies;
    QHash<std::pair<const CNyObject*, QString>, int> m_nameNumbers;
};

/// One for each file that has an open scope.
std::map<const CNyCustSection*, CIdAllocator> g_allocators;

} // namespace

CIdScope::CIdScope(const CNyCustSection* file)
{
    // The insertion succeeds only for the outermost scope of a file, and only that one remembers
    // the file.
    if (file && g_allocators.try_emplace(file, *file).second)
        m_pSection = file;
}

CIdScope::~CIdScope()
{
    // For an inner scope this erases the key null, which is never in the map, so the outer scope
    // keeps its allocator.
    g_allocators.erase(m_pSection);
}

void NoteCopiedIds(CNyObject* copy)
{
    // With no scope open there is nothing to update: the next draw reads the file afresh.
    if (const auto allocator = g_allocators.find(copy->GetCustSection()); allocator != g_allocators.end())
        allocator->second.Note(copy);
}

int& LastNameNumber(const CNyObject& collection, const QString& base)
{
    // Throws std::out_of_range when no scope is open for the file of the collection.
    return g_allocators.at(collection.GetCustSection()).LastNameNumber(collection, base);
}

QString GenerateId(const CNyCustSection* file, IdFamily family)
{
    if (!file)
        return {};
    // Without an outer scope the allocator is gone on return, so a second call gives the same id
    // again unless the first was stored in between.
    const CIdScope scope(file);
    return g_allocators.at(file).Draw(family);
}

bool IsIdUsed(const CNyCustSection* file, IdFamily family, const QString& id)
{
    if (!file || id.isEmpty())
        return false;
    // The model keeps its own table of the commands.
    if (family == IdFamily::Macro)
        return FindMacroById(file, id) != nullptr;
    const CIdScope scope(file);
    return g_allocators.at(file).IsUsed(family, id);
}

IdFamily ToolbarItemFamily(int itemType)
{
    switch (itemType) {
    case kToolbarItemSeparator:
        return IdFamily::ToolbarSeparator;
    case kToolbarItemControl:
        return IdFamily::ToolbarControl;
    case kToolbarItemFlyout:
        return IdFamily::ToolbarFlyout;
    default:
        // Unknown codes end up here as well, which is why the toolbar functions below test
        // IsToolbarItemType() first.
        return IdFamily::ToolbarButton;
    }
}

IdFamily PopMenuItemFamily(bool isSubMenuRef)
{
    return isSubMenuRef ? IdFamily::PopMenuRef : IdFamily::PopMenuItem;
}

QString FormatIdNumber(int number)
{
    // Pads but never cuts: 7 becomes "0007" and 12345 stays "12345".
    return QString::number(number).rightJustified(kMinIdDigits, u'0');
}

void GenerateXlsIds(const CNyCustSection* file, QStringList& ids, int count)
{
    // Essential for the result, not only for speed: the ids aren't stored in the file between
    // draws, so without a common scope each call would return the same one.
    const CIdScope scope(file);
    for (int drawn = 0; file && drawn < count; ++drawn)
        ids.append(GenerateXlsId(file));
}

QString GenerateToolbarItemId(const CNyCustSection* file, int itemType)
{
    return IsToolbarItemType(itemType) ? GenerateId(file, ToolbarItemFamily(itemType)) : QString();
}

QString GeneratePopMenuItemId(const CNyCustSection* file, bool isSubMenuRef)
{
    return GenerateId(file, PopMenuItemFamily(isSubMenuRef));
}

bool IsToolbarItemIdUsed(const CNyCustSection* file, const QString& id, int itemType)
{
    return IsToolbarItemType(itemType) && IsIdUsed(file, ToolbarItemFamily(itemType), id);
}

bool IsPopMenuItemIdUsed(const CNyCustSection* file, const QString& id, bool isSubMenuRef)
{
    return IsIdUsed(file, PopMenuItemFamily(isSubMenuRef), id);
}
