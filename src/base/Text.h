#pragma once

#include <QStringView>

/// Ids, names, aliases and group names are all compared ignoring letter case.
inline bool EqualsNoCase(QStringView first, QStringView second)
{
    return first.size() == second.size() && first.compare(second, Qt::CaseInsensitive) == 0;
}

/// Only '0' to '9': QChar::isDigit also takes the digits of other scripts.
constexpr bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}
