#include "services/Profile.h"

#include "platform/DiskFile.h"
#include "platform/Paths.h"
#include "platform/SaveJournal.h"
#include "platform/SettingsStore.h"
#include "services/LoadedSections.h"
#include "services/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

/// Copies an installed file into the profile, for the user to write. The installed files may be read-only, and a copy
/// starts with their permissions; a file system that keeps no modes gives the copy what it gives every file, as a
/// save takes it.
bool CopyInstalledFile(const QString& installed, const QString& copy)
{
    if (!QFile::copy(installed, copy))
        return false;
    const QByteArray name = Native(copy);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return false;
    return (status.st_mode & S_IWUSR) || ::chmod(name.constData(), (status.st_mode & 07777) | S_IWUSR) == 0 ||
           KeepsNoModes(errno);
}

} // namespace

CNyProfileManager::CNyProfileManager(const QString& folder) : m_strFolder(QDir::cleanPath(QDir(folder).absolutePath()))
{}

bool CNyProfileManager::Prepare(QString& error) const
{
    for (const QString& folder : {GetSupportFolder(), GetDefaultIconFolder()}) {
        if (!QDir().mkpath(folder)) {
            error = "cannot create the folder " + folder;
            return false;
        }
    }
    // A save of the profile's files that was cut short is settled first: taking it back may put back a file that is
    // missing now, and an installed copy in its place would be taken for another program's change. A save that runs
    // meanwhile is left to itself, for its renames never leave a file missing.
    InterruptedSaves settled;
    for (const QString& place : SavePlacesOf(GetMainFilePath()))
        settled += CompleteInterruptedSaves(place, std::chrono::milliseconds::zero());
    ReportInterruptedSaves(settled);
    for (const QFileInfo& installed : QDir(GetInstalledFilesFolder()).entryInfoList(QDir::Files)) {
        const QString copy = QDir(GetSupportFolder()).filePath(installed.fileName());
        if (QFileInfo::exists(copy))
            continue;
        if (!CopyInstalledFile(installed.filePath(), copy)) {
            error = "cannot write the file " + copy;
            return false;
        }
    }
    return true;
}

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
    CNySystem& system = CNySystem::instance();
    const auto folder = system.GetProfileSettings().GetString(kGeneralConfigurationSection, kIconFilePathSetting);
    if (!folder || folder->isEmpty())
        return std::nullopt;
    // Not the current folder, which is wherever the program happened to be started.
    if (!qvutPathIsAbsolute(*folder))
        return QDir::cleanPath(QDir(system.GetProfileManager().GetFolder()).filePath(WithForwardSlashes(*folder)));
    return folder;
}

QString GetInstalledFilesFolder()
{
    return qvutGetZelkAppDir() + "/UserDataCache/Support";
}
