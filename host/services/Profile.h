#pragma once

#include <QString>

#include <optional>

inline constexpr QLatin1String kGeneralConfigurationSection("General Configuration");
inline constexpr QLatin1String kIconFilePathSetting("IconFilePath");

/// The user's profile: its name in the settings, and the folder that holds the user's files.
class CNyProfileManager
{
public:
    explicit CNyProfileManager(const QString& folder);

    QString GetCurrentProfileName() const { return "Default"; }
    QString GetFolder() const { return m_strFolder; }
    QString GetSettingsFilePath() const { return m_strFolder + "/settings.ini"; }
    QString GetDefaultIconFolder() const { return m_strFolder + "/Icons"; }
    /// The folder of the user's copies of the installed customization files.
    QString GetSupportFolder() const { return m_strFolder + "/Support"; }
    QString GetMainFilePath() const { return GetSupportFolder() + "/main.cuix"; }

    /// Creates the profile's folders and copies the installed files that the user has no copy of. On failure `error`
    /// says what could not be written.
    bool Prepare(QString& error) const;

private:
    QString m_strFolder;
};

/// The settings of the current profile by section and name, with the host's defaults.
class CNyProfileSettings
{
public:
    /// Nothing when the setting has neither a value nor a default.
    std::optional<QString> GetString(const QString& section, const QString& name) const;
    bool SetString(const QString& section, const QString& name, const QString& value);
};

/// The first two parts of every key of a profile: the product's key and "Profiles".
QString qvutProfileFileName();
QString qvutProfileRootName();

/// The full name of a key of the current profile, for CNySystem::GetSettingsStore().
QString GetProfileKey(const QString& subKey);

/// The folder for button image files, a relative setting taken from the profile's folder; nothing when the setting
/// was emptied.
std::optional<QString> GetIconFolder();

/// The folder of the customization files that come with the host, from which a new profile takes its copies.
QString GetInstalledFilesFolder();
