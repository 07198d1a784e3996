/*
 * Tells from a menu's aliases which of the three kinds it is.
 */
#include "model/Menus.h"

#include <algorithm>

MenuKind CNyPopMenu::IsShortcutMenu() const
{
    constexpr QStringView kPrefix = u"POP";
    constexpr int kLastPullDownNumber = 499;
    for (const QString& alias : GetAliases()) {
        if (!alias.startsWith(kPrefix, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(alias).mid(kPrefix.size());
        // An alias such as "POPUP" is passed over, and the next one is tried.
        if (!std::ranges::all_of(digits, [](QChar digit) { return digit >= u'0' && digit <= u'9'; }))
            continue;
        // No digits and too many of them both read as 0.
        const int number = digits.toInt();
        // "POP12" gives a pull-down menu, "pop500" and plain "POP" a shortcut menu.
        return number >= 1 && number <= kLastPullDownNumber ? kPullDownMenu : kShortcutMenu;
    }
    return kSubMenu;
}
