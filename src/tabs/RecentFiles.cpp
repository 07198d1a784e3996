#include "tabs/RecentFiles.h"

#include "platform/SettingsStore.h"
#include "services/Profile.h"
#include "services/System.h"

namespace {

QString RecentFilesKey()
{
    return GetProfileKey("Dialogs/CustomizeDialog/MRUFiles");
}

QString ValueName(qsizetype number)
{
    return "MRUFile" + QString::number(number);
}

} // namespace

QStringList LoadRecentFiles()
{
    const CNySettingsStore& settings = CNySystem::instance().GetSettingsStore();
    QStringList paths;
    while (const std::optional<QString> path = settings.GetValue(RecentFilesKey(), ValueName(paths.size() + 1)))
        paths << *path;
    return paths;
}

void AddRecentFile(const QString& path)
{
    CNySystem::instance().GetSettingsStore().SetValue(RecentFilesKey(), ValueName(LoadRecentFiles().size() + 1), path);
}
