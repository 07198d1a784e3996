#include "base/Icons.h"

#include "base/ResString.h"
#include "platform/ResourceLibrary.h"

#include <QHash>

QIcon LoadResIcon(int id)
{
    if (!g_hResStrings)
        return {};
    // A library that is opened again may be another file, and has another root.
    static QHash<std::pair<QString, int>, QIcon> icons;
    const std::pair key(g_hResStrings->GetRoot(), id);
    auto icon = icons.constFind(key);
    if (icon == icons.cend())
        icon = icons.insert(key, QIcon(g_hResStrings->GetIconPath(id)));
    return *icon;
}
