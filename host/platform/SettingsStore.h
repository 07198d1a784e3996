#pragma once

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// The user's settings: a tree of keys that hold named text values, kept in one file.
/// Either slash separates the parts of a key. Letter case and a trailing separator don't matter, and a key exists
/// while it or a key below it holds a value.
class CNySettingsStore
{
public:
    /// A file that can't be read is set aside under another name, for what is written would replace it.
    explicit CNySettingsStore(const QString& filePath);

    /// What was wrong with the file when it was opened, and where it went; empty when nothing was.
    QString GetReadProblem() const { return m_strReadProblem; }
    /// Is told of each write that fails, with its reason, in addition to the caller.
    void SetFailureReporter(std::function<void(const QString&)> report) { m_report = std::move(report); }

    bool HasKey(const QString& key) const;
    /// The names of the values that the key itself holds.
    QStringList GetValueNames(const QString& key) const;
    std::optional<QString> GetValue(const QString& key, const QString& name) const;
    /// The values that the key itself holds, with their names, in one pass; a look-up of each would list the key again.
    std::vector<std::pair<QString, QString>> GetValues(const QString& key) const;

    /// Creates the key when needed. False when the file could not be written.
    bool SetValue(const QString& key, const QString& name, const QString& value);
    /// Deletes the key and everything below it; a missing key is no error. False when the file could not be written.
    bool DeleteKey(const QString& key);

private:
    QString ResolveKey(const QString& key) const;
    QString ResolveValue(const QString& key, const QString& name) const;
    bool Flush();

    QString m_strFilePath;
    QString m_strReadProblem;
    /// The file could be neither read nor set aside, so nothing may replace it.
    bool m_bKeepFile = false;
    std::function<void(const QString&)> m_report;
    // Listing a group moves the cursor of QSettings, which every reader puts back.
    mutable std::optional<QSettings> m_settings;
    /// Records the keys of a value that is stored now.
    void AddGroups(const QString& key) const;

    /// The stored spelling of every key that holds values, or a key below it, by the key in one letter case. Made on
    /// first use: QSettings would list every value below a key to find one spelling.
    const QHash<QString, QString>& Groups() const;
    mutable std::optional<QHash<QString, QString>> m_groups;
};
