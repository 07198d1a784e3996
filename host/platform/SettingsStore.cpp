#include "platform/SettingsStore.h"

#include "platform/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

/// Makes a group the current one for its lifetime.
class GroupScope
{
public:
    GroupScope(QSettings& settings, const QString& group) : m_settings(settings) { m_settings.beginGroup(group); }
    ~GroupScope() { m_settings.endGroup(); }
    Q_DISABLE_COPY_MOVE(GroupScope)

private:
    QSettings& m_settings;
};

QString StoredSpelling(const QStringList& stored, const QString& name)
{
    for (const QString& candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return name;
}

} // namespace

CNySettingsStore::CNySettingsStore(const QString& filePath) : m_strFilePath(filePath)
{
    // QSettings would wait for a pipe's writer, and take a file that isn't one for an empty one.
    const QFileInfo file(filePath);
    QString problem;
    if (file.exists() && !file.isFile())
        problem = "it is not a regular file";
    else if (file.exists() && !file.isReadable())
        problem = "it may not be read";
    if (problem.isEmpty()) {
        m_settings.emplace(filePath, QSettings::IniFormat);
        if (m_settings->status() == QSettings::NoError)
            return;
        problem = m_settings->status() == QSettings::FormatError ? "it is not a settings file" : "it can't be read";
        m_settings.reset();
    }
    // A name of its own for each time, so that no earlier one is lost.
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = filePath + ".unreadable-" + stamp;
    for (int number = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++number)
        aside = filePath + ".unreadable-" + stamp + '-' + QString::number(number);
    m_bKeepFile = !QFile::rename(filePath, aside);
    m_strReadProblem = m_bKeepFile ? filePath + ": " + problem + ", and it can't be moved aside; no setting is saved"
                                   : filePath + ": " + problem + "; it was kept as " + aside;
    // A file that stays is neither read nor written, and the store answers as an empty one.
    m_settings.emplace(m_bKeepFile ? QString() : filePath, QSettings::IniFormat);
}

bool CNySettingsStore::HasKey(const QString& key) const
{
    const GroupScope scope(*m_settings, ResolveKey(key));
    return !m_settings->allKeys().isEmpty();
}

QStringList CNySettingsStore::GetValueNames(const QString& key) const
{
    const GroupScope scope(*m_settings, ResolveKey(key));
    return m_settings->childKeys();
}

std::optional<QString> CNySettingsStore::GetValue(const QString& key, const QString& name) const
{
    const QVariant value = m_settings->value(ResolveValue(key, name));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool CNySettingsStore::SetValue(const QString& key, const QString& name, const QString& value)
{
    if (!m_bKeepFile)
        m_settings->setValue(ResolveValue(key, name), value);
    return Flush();
}

bool CNySettingsStore::DeleteKey(const QString& key)
{
    const QString group = ResolveKey(key);
    // To QSettings the empty group means everything.
    if (group.isEmpty())
        return true;
    if (m_bKeepFile)
        return Flush();
    {
        const GroupScope scope(*m_settings, group);
        m_settings->remove(QString());
    }
    return Flush();
}

/// The key as a group of QSettings, each part spelled as it is already stored.
QString CNySettingsStore::ResolveKey(const QString& key) const
{
    QStringList resolved;
    for (const QString& part : WithForwardSlashes(key).split(u'/', Qt::SkipEmptyParts)) {
        const GroupScope scope(*m_settings, resolved.join(u'/'));
        resolved.append(StoredSpelling(m_settings->childGroups(), part));
    }
    return resolved.join(u'/');
}

QString CNySettingsStore::ResolveValue(const QString& key, const QString& name) const
{
    const QString group = ResolveKey(key);
    const GroupScope scope(*m_settings, group);
    return group + u'/' + StoredSpelling(m_settings->childKeys(), name);
}

bool CNySettingsStore::Flush()
{
    QString reason;
    if (m_bKeepFile) {
        reason = "The file could not be read, so it is not replaced.";
    } else {
        m_settings->sync();
        if (m_settings->status() == QSettings::NoError)
            return true;
        // QSettings tells no cause, but a write of its own does.
        QSaveFile probe(m_strFilePath);
        reason = probe.open(QIODevice::WriteOnly) ? QString("The file could not be written.") : probe.errorString();
        probe.cancelWriting();
    }
    if (m_report)
        m_report("Settings not saved: " + m_strFilePath + ": " + reason);
    return false;
}
