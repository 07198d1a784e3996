#include "services/Profile.h"

#include "platform/SettingsStore.h"
#include "services/System.h"

#include <QDir>

CNyProfileManager::CNyProfileManager(const QString& folder) : m_strFolder(QDir::cleanPath(QDir(folder).absolutePath()))
{}

std::optional<QString> CNyProfileSettings::GetString(const QString& section, const QString& name) const
{
    CNySystem& system = CNySystem::instance();
    if (auto value = system.GetSettingsStore().GetValue(GetProfileKey(section), name))
        return value;
    // Not stored, so that the icons stay with a profile folder that is moved.
    if (section.compare(kGeneralConfigurationSection, Qt::CaseInsensitive) == 0 &&
        name.compare(kIconFilePathSetting, Qt::CaseInsensitive) == 0)
        return system.GetProfileManager().GetDefaultIconFolder();
    return std::nullopt;
}

bool CNyProfileSettings::SetString(const QString& section, const QString& name, const QString& value)
{
    return CNySystem::instance().GetSettingsStore().SetValue(GetProfileKey(section), name, value);
}

QString qvutProfileFileName()
{
    return "Velmora";
}

QString qvutProfileRootName()
{
    return "Profiles";
}

QString GetProfileKey(const QString& subKey)
{
    const QString profile = CNySystem::instance().GetProfileManager().GetCurrentProfileName();
    return QStringList{qvutProfileFileName(), qvutProfileRootName(), profile, subKey}.join(u'\\');
}

std::optional<QString> GetIconFolder()
{
    const auto folder =
        CNySystem::instance().GetProfileSettings().GetString(kGeneralConfigurationSection, kIconFilePathSetting);
    return folder && !folder->isEmpty() ? folder : std::nullopt;
}
