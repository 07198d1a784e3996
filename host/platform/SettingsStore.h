#pragma once

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

/// The user's settings: a tree of keys that hold named text values, kept in one file.
/// Either slash separates the parts of a key. Letter case and a trailing separator don't matter, and a key exists
/// while it or a key below it holds a value.
/// The file is written whole, so a change is not written at once, which would keep the user waiting on a long file:
/// the changes of a moment are written together once the event loop comes back to them, and at the latest by Save()
/// or the store's end. The file is replaced whole or not at all, so a crash loses at most the changes that waited.
class CNySettingsStore
{
public:
    /// A file that can't be read is set aside under another name, for what is written would replace it.
    explicit CNySettingsStore(const QString& filePath);
    /// Writes what waits. Its failure goes to the log, for the reporter may have ended before the store.
    ~CNySettingsStore();
    Q_DISABLE_COPY_MOVE(CNySettingsStore)

    /// What was wrong with the file when it was opened, and where it went; empty when nothing was.
    QString GetReadProblem() const { return m_strReadProblem; }
    /// Is told of each write that fails, with its reason.
    void SetFailureReporter(std::function<void(const QString&)> report) { m_report = std::move(report); }

    bool HasKey(const QString& key) const;
    /// The names of the values that the key itself holds.
    QStringList GetValueNames(const QString& key) const;
    std::optional<QString> GetValue(const QString& key, const QString& name) const;
    /// The values that the key itself holds, with their names, in one pass; a look-up of each would list the key again.
    std::vector<std::pair<QString, QString>> GetValues(const QString& key) const;

    /// Creates the key when needed; a value that is stored already changes nothing. False when no change can be
    /// saved, for the file could not be read and is kept as it is.
    bool SetValue(const QString& key, const QString& name, const QString& value);
    /// Deletes the key and everything below it; a missing key is no error and changes nothing. False as SetValue().
    bool DeleteKey(const QString& key);

    /// Writes the changes that wait, if any. False when the file could not be written, which the reporter is told;
    /// the changes then wait for the next write.
    bool Save();
    bool HasUnsavedChanges() const { return m_bUnsaved; }

private:
    class Settings;

    QString ResolveKey(const QString& key) const;
    QString ResolveValue(const QString& key, const QString& name) const;
    /// A change is made: it is written soon.
    void SaveLater();
    bool Refuse() const;
    void Report(const QString& reason) const;

    QString m_strFilePath;
    QString m_strReadProblem;
    /// The file could be neither read nor set aside, so nothing may replace it.
    bool m_bKeepFile = false;
    bool m_bUnsaved = false;
    std::function<void(const QString&)> m_report;
    // Listing a group moves the cursor of QSettings, which every reader puts back.
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<QTimer> m_pSaveTimer;
    /// Records the keys of a value that is stored now.
    void AddGroups(const QString& key) const;

    /// The stored spelling of every key that holds values, or a key below it, by the key in one letter case. Made on
    /// first use: QSettings would list every value below a key to find one spelling.
    const QHash<QString, QString>& Groups() const;
    mutable std::optional<QHash<QString, QString>> m_groups;
};
