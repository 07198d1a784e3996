/*
 * Pads or trims tablet menu cells to rows times columns, and brings the four button menus to the
 * front of the button groups. The tablet menus of a file draw on one budget of cells in collection
 * order, so earlier menus are served first. The button menus are settled from the first place
 * onwards, and only then are empty duplicates removed behind them.
 */
#include "rules/Normalize.h"

#include "model/Legacy.h"
#include "rules/Collections.h"
#include "rules/ElementIds.h"

#include <algorithm>

namespace {

constexpr int kButtonMenuCount = 4;

/// A stored size takes a few bytes, so a small file could otherwise ask for more cells than there is memory for.
constexpr qint64 kMaxTabletCellsPerFile = 10 * kMaxTabletMenuCells;

void FitCellsToSize(CNyTabletMenu& menu, qint64 maxCount)
{
    // Widened before the multiplication, so that large stored sizes do not overflow an int.
    const qint64 count = static_cast<qint64>(menu.GetRowCount()) * menu.GetColumnCount();
    if (count >= 0 && count <= maxCount) {
        const CNyCustSection* file = menu.GetCustSection();
        const CIdScope ids(file);
        while (menu.GetItemCount() < count)
            menu.Items().Insert(kAppend, GenerateTabletMenuItemId(file));
        while (menu.GetItemCount() > count)
            menu.RemoveItemAt(menu.GetItemCount() - 1);
    }
    menu.Rearrange();
}

QString ButtonMenuName(int place)
{
    return QStringLiteral("BUTTONS") + QString::number(place + 1);
}

bool HasAlias(const CNyDigitizerButtonGroup& group, const QString& name)
{
    return group.GetAliases().contains(name, Qt::CaseInsensitive);
}

/// How well a group stands for a button menu, the best first.
enum class Match
{
    ExactWithButtons,
    SuffixWithButtons,
    Exact,
    Suffix,
    None,
};

Match MatchOf(const CNyDigitizerButtonGroup& group, const QString& name)
{
    const bool hasButtons = group.GetButtonCount() > 0;
    if (HasAlias(group, name))
        return hasButtons ? Match::ExactWithButtons : Match::Exact;
    const auto endsWithName = [&](const QString& alias) { return alias.endsWith(name, Qt::CaseInsensitive); };
    if (std::ranges::any_of(group.GetAliases(), endsWithName))
        return hasButtons ? Match::SuffixWithButtons : Match::Suffix;
    return Match::None;
}

/// Gives whether the file changed.
bool PlaceButtonMenu(CNyDigitizerButtonRoot& groups, int place)
{
    const QString name = ButtonMenuName(place);
    Match best = Match::None;
    int chosen = -1;
    for (int index = place; index < groups.GetCount(); ++index) {
        // Strictly better only, so the earliest of equal matches wins. The order of Match decides:
        // a group with buttons and the alias MYBUTTONS1 beats an empty group that is named exactly
        // BUTTONS1. The search starts at `place`, which keeps the groups settled before it out of
        // reach.
        if (const Match match = MatchOf(*groups.GetAt(index), name); match < best) {
            best = match;
            chosen = index;
        }
    }
    if (chosen == place)
        return false;
    if (best == Match::None)
        groups.Insert(place, GenerateDigitizerGroupId(groups.GetCustSection()))->AddAlias(name);
    else
        groups.Move(chosen, place);
    return true;
}

bool IsEmptyDuplicate(const CNyDigitizerButtonGroup& group)
{
    for (int place = 0; place < kButtonMenuCount; ++place) {
        // Match::Exact implies that there are no buttons. An empty group whose alias merely ends
        // with the name is kept.
        if (MatchOf(group, ButtonMenuName(place)) == Match::Exact)
            return true;
    }
    return false;
}

} // namespace

void NormalizeTabletMenu(CNyTabletMenu* menu)
{
    if (menu)
        FitCellsToSize(*menu, kMaxTabletMenuCells);
}

void NormalizeTabletMenus(CNyCustSection* file)
{
    if (!file)
        return;
    const CIdScope ids(file);
    qint64 room = kMaxTabletCellsPerFile;
    for (CNyTabletMenu* menu : *TabletMenusOf(file)) {
        FitCellsToSize(*menu, std::min(room, kMaxTabletMenuCells));
        // Counts the cells of a skipped menu too, so the room may drop below zero. No count passes
        // the test then, and the remaining menus keep their cells.
        room -= menu->GetItemCount();
    }
}

void NormalizeDigitizerButtons(CNyCustSection* file, bool* changed)
{
    if (!file)
        return;
    CNyDigitizerButtonRoot& groups = *DigitizerGroupsOf(file);
    bool edited = false;
    for (int place = 0; place < kButtonMenuCount; ++place)
        edited |= PlaceButtonMenu(groups, place);
    // Runs backwards, so that a removal does not shift the groups still to be visited.
    for (int index = groups.GetCount() - 1; index >= kButtonMenuCount; --index) {
        if (IsEmptyDuplicate(*groups.GetAt(index)))
            edited |= groups.RemoveAt(index);
    }
    if (edited && changed)
        *changed = true;
}
