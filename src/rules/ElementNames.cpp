/*
 * Proposes free names and aliases for new and copied elements and tests whether given ones are
 * taken. The exported functions mostly pick the list of one element kind and leave the work to the
 * templates above them. Names are built as a base text plus a number, counted up by NumberedName()
 * until the list has no match; the number reached is kept in the id scope of the file, so a long
 * operation resumes there. Aliases of pop menus follow a numbering of their own.
 */
#include "rules/ElementNames.h"

#include "base/strings/ElementNames.h"
#include "model/Model.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/ElementIds.h"
#include "rules/UsedNumbers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr QStringView kForbiddenCharacters = u"\\<>/?\":;*|,=`";
constexpr QStringView kMenuAliasPrefix = u"POP";
constexpr int kFirstPullDownNumber = 1;
constexpr int kMainShortcutNumber = 0;
// Splits the menu numbers: 0 is for the first shortcut menu, 1 to 499 are for pull-down menus, and
// from 500 on come the further shortcut menus.
constexpr int kFirstShortcutNumber = 500;

QString AliasFromName(QString name)
{
    return name.replace(u' ', u'_');
}

/// The kinds whose aliases share a name space with their names.
template <typename Element>
constexpr bool kAliasesAreNames = std::same_as<Element, CNyToolbar> || std::same_as<Element, CNyImageMenu>;

/// The number 0 is not written.
QString NumberText(int number)
{
    return number == 0 ? QString() : QString::number(number);
}

/// Whether an element has taken that number after `base`, with or without zeros in front.
template <typename Element>
bool IsNumberTaken(const CNyList<Element>& elements, QString base, int number)
{
    // For "Toolbar" and 7 this tries "Toolbar7", "Toolbar07" and so on up to nine zeros. For 0 it
    // tries the bare base, then the base with "0", "00" and so on. Where aliases share the name
    // space, the form with '_' for blanks must be free too.
    for (int zeros = 0; zeros <= std::numeric_limits<int>::digits10; ++zeros, base += u'0') {
        const QString name = base + NumberText(number);
        if (elements.FindByName(name) || (kAliasesAreNames<Element> && elements.FindByAlias(AliasFromName(name))))
            return true;
    }
    return false;
}

/// `base` and the smallest number from `start` that no element has taken.
template <typename Element>
QString NumberedName(const CNyList<Element>* elements, const QString& base, int start)
{
    if (!elements)
        return {};
    // Has to be open before LastNameNumber(), which needs the allocator of the file.
    const CIdScope scope(elements->GetOwner()->GetCustSection());
    int& number = LastNameNumber(*elements->GetOwner(), base);
    // A fresh entry is 0, so `start` decides the first search. If "Toolbar1" and "Toolbar2" exist,
    // the count stops at 3 and 3 is remembered. The next search in the same outer scope tries 3
    // again and moves on only if that name was really used.
    number = std::max(number, start);
    while (IsNumberTaken(*elements, base, number))
        ++number;
    return base + NumberText(number);
}

template <typename Element>
QString GenerateName(const CNyList<Element>* elements, const ResString& defaultName, const SourceName& sourceName)
{
    // Tests whether a source name was given, not whether it has any text. Copies start at 0, which
    // isn't written, so the first one carries no number.
    if (sourceName)
        return NumberedName(elements, LoadResString(kStrCopyOf) + *sourceName, 0);
    return NumberedName(elements, LoadResString(defaultName), 1);
}

template <typename Element>
bool IsNameUsed(const CNyList<Element>* elements, const QString& name)
{
    return elements && (elements->FindByName(name) || (kAliasesAreNames<Element> && elements->FindByAlias(name)));
}

bool HasAlias(const CNyToolbar* toolbar, const QString& alias)
{
    return toolbar->GetAliases().contains(alias, Qt::CaseInsensitive);
}

bool HasAlias(const CNyPopMenu* menu, const QString& alias)
{
    // IsShortcutMenu() gives the kind of the menu and not a yes or no, hence the comparison.
    return menu->GetAliases().contains(alias, Qt::CaseInsensitive) && menu->IsShortcutMenu() != kSubMenu;
}

template <typename Element>
bool IsAliasUsed(const CNyList<Element>* elements, const ElementList<Element>& excluded, const QString& alias)
{
    const auto counts = [&](const Element* element) {
        return HasAlias(element, alias) && std::ranges::find(excluded, element) == excluded.end();
    };
    // The hashed look-up nearly always settles it.
    const Element* first = elements ? elements->FindByAlias(alias) : nullptr;
    // No match at all means that the alias is free. A match may be excluded or a sub-menu while
    // another element has the same alias, so only then is the whole list walked. If toolbars A and
    // B both have the alias and A is excluded, the look-up may return A and the walk still finds
    // B.
    return first && (counts(first) || std::ranges::any_of(*elements, counts));
}

template <typename Element>
bool AliasesClash(const CNyList<Element>* elements, const Element* source)
{
    if (!elements || !source)
        return false;
    const auto isUsed = [&](const QString& alias) { return IsAliasUsed(elements, {}, alias); };
    // A source from this very collection always clashes, because the original stays there with its
    // aliases. One from elsewhere clashes as soon as a single alias is in use.
    return source->GetParent() == elements->GetOwner() || std::ranges::any_of(source->GetAliases(), isUsed);
}

} // namespace

ActionResult CheckElementName(const QString& name, bool testCharacters)
{
    if (name.isEmpty())
        return kActionEmptyName;
    // Exactly 256 still passes. QString counts UTF-16 units, so a character outside the basic
    // plane counts as two.
    if (name.size() > kMaxElementNameLength)
        return kActionNameTooLong;
    if (testCharacters && std::ranges::any_of(name, [](QChar c) { return kForbiddenCharacters.contains(c); }))
        return kActionInvalidCharacter;
    return kActionOk;
}

QString GenerateWorkspaceName(const CNyCustSection* file, const SourceName& sourceName)
{
    return GenerateName(WorkspacesOf(file), kStrDefaultWorkspaceName, sourceName);
}

QString GenerateQuickAccessToolbarName(const CNyCustSection* file, const SourceName& sourceName)
{
    return GenerateName(QuickAccessToolbarsOf(file), kStrDefaultQuickAccessToolbarName, sourceName);
}

QString GenerateToolbarName(const CNyCustSection* file, const SourceName& sourceName)
{
    return GenerateName(ToolbarsOf(file), kStrDefaultToolbarName, sourceName);
}

QString GenerateTabName(const CNyCustSection* file, const SourceName& sourceName)
{
    return GenerateName(TabsOf(file), kStrDefaultTabName, sourceName);
}

QString GeneratePanelName(const CNyCustSection* file, const SourceName& sourceName)
{
    return GenerateName(PanelsOf(file), kStrDefaultPanelName, sourceName);
}

QString GenerateImageMenuName(const CNyCustSection* file, const SourceName& sourceName)
{
    return GenerateName(ImageMenusOf(file), kStrDefaultImageTileMenuName, sourceName);
}

QString GeneratePopMenuName(const CNyCustSection* file, MenuKind kind, const SourceName& sourceName)
{
    // Pull-down menus and sub-menus share a default name. All kinds are numbered against the same
    // list of menus.
    const ResString& defaultName = kind == kShortcutMenu ? kStrDefaultShortcutMenuName : kStrDefaultMenuName;
    return GenerateName(MenusOf(file), defaultName, sourceName);
}

QString GenerateDoubleClickName(const CNyCustSection* file)
{
    // The base is fixed text here, whereas the other default names come from the resources.
    return NumberedName(DoubleClickActionsOf(file), QStringLiteral("DoubleClick"), 1);
}

QString GenerateCommandName(CNyCustSection* file)
{
    return file ? GenerateName(&GetUserMacroGroup(file)->Items(), kStrDefaultCommandName, {}) : QString();
}

QString GeneratePopMenuAlias(const CNyCustSection* file, MenuKind kind)
{
    // The file must be tested before the loop, which dereferences its list of menus.
    if (!file || kind == kSubMenu)
        return {};
    CUsedNumbers used;
    for (const CNyPopMenu* menu : *MenusOf(file)) {
        for (const QString& alias : menu->GetAliases())
            used.Add(kMenuAliasPrefix, alias);
    }
    int number = kMainShortcutNumber;
    // With POP0, POP1 and POP500 taken, a pull-down menu gets POP2 and a shortcut menu POP501.
    // Were POP0 free, the shortcut menu would get that. The limit keeps pull-down menus out of the
    // shortcut range.
    if (kind == kPullDownMenu) {
        number = used.FirstFree(kFirstPullDownNumber);
        if (number >= kFirstShortcutNumber)
            return {};
    } else if (used.Contains(kMainShortcutNumber)) {
        number = used.FirstFree(kFirstShortcutNumber);
    }
    // Written without leading zeros, unlike the numbers of ids.
    return kMenuAliasPrefix.toString() + QString::number(number);
}

QString GenerateToolbarAlias(const CNyCustSection* file, const QString& name)
{
    if (!file)
        return {};
    const QString base = AliasFromName(name);
    QString alias = base;
    // The number is always added to the base and not to the last attempt: "My Bar" gives "My_Bar",
    // then "My_Bar1" and "My_Bar2". Only aliases of toolbars are looked at, not their names.
    for (int number = 1; ToolbarsOf(file)->FindByAlias(alias); ++number)
        alias = base + QString::number(number);
    return alias;
}

bool IsWorkspaceNameUsed(const CNyCustSection* file, const QString& name)
{
    return IsNameUsed(WorkspacesOf(file), name);
}

bool IsQuickAccessToolbarNameUsed(const CNyCustSection* file, const QString& name)
{
    return IsNameUsed(QuickAccessToolbarsOf(file), name);
}

bool IsPopMenuNameUsed(const CNyCustSection* file, const QString& name)
{
    return IsNameUsed(MenusOf(file), name);
}

bool IsPanelNameUsed(const CNyCustSection* file, const QString& name)
{
    return IsNameUsed(PanelsOf(file), name);
}

bool IsTabNameUsed(const CNyCustSection* file, const QString& name)
{
    return IsNameUsed(TabsOf(file), name);
}

bool IsToolbarNameUsed(const CNyCustSection* file, const QString& name)
{
    // The element type of the list alone makes IsNameUsed() look at aliases as well, through
    // kAliasesAreNames.
    return IsNameUsed(ToolbarsOf(file), name);
}

bool IsImageMenuNameUsed(const CNyCustSection* file, const QString& name)
{
    return IsNameUsed(ImageMenusOf(file), name);
}

bool ToolbarAliasUsed(const CNyCustSection* file, const ElementList<CNyToolbar>& excluded, const QString& alias)
{
    // A toolbar passed in `excluded` doesn't stand in the way of the aliases it already has.
    return IsAliasUsed(ToolbarsOf(file), excluded, alias);
}

bool PopMenuAliasUsed(const CNyCustSection* file, const ElementList<CNyPopMenu>& excluded, const QString& alias)
{
    return IsAliasUsed(MenusOf(file), excluded, alias);
}

bool ToolbarAliasesClash(const CNyCustSection* file, const CNyToolbar* toolbar)
{
    return AliasesClash(ToolbarsOf(file), toolbar);
}

bool PopMenuAliasesClash(const CNyCustSection* file, const CNyPopMenu* menu)
{
    // Sub-menus have to be sorted out first, since AliasesClash() would report a clash for any
    // menu that already belongs to this file's list.
    return menu && menu->IsShortcutMenu() != kSubMenu && AliasesClash(MenusOf(file), menu);
}
