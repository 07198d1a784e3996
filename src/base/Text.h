#pragma once

#include <QString>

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

/// Removes the first occurrence only, such as the '&' that marks a label's access key.
inline void RemoveFirst(QString& text, QChar character)
{
    if (const qsizetype position = text.indexOf(character); position >= 0)
        text.remove(position, 1);
}
