#include "platform/SettingsStore.h"

#include "platform/Paths.h"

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

CNySettingsStore::CNySettingsStore(const QString& filePath) : m_settings(filePath, QSettings::IniFormat) {}

bool CNySettingsStore::HasKey(const QString& key) const
{
    const GroupScope scope(m_settings, ResolveKey(key));
    return !m_settings.allKeys().isEmpty();
}

QStringList CNySettingsStore::GetValueNames(const QString& key) const
{
    const GroupScope scope(m_settings, ResolveKey(key));
    return m_settings.childKeys();
}

std::optional<QString> CNySettingsStore::GetValue(const QString& key, const QString& name) const
{
    const QVariant value = m_settings.value(ResolveValue(key, name));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool CNySettingsStore::SetValue(const QString& key, const QString& name, const QString& value)
{
    m_settings.setValue(ResolveValue(key, name), value);
    return Flush();
}

bool CNySettingsStore::DeleteKey(const QString& key)
{
    const QString group = ResolveKey(key);
    // To QSettings the empty group means everything.
    if (group.isEmpty())
        return true;
    {
        const GroupScope scope(m_settings, group);
        m_settings.remove(QString());
    }
    return Flush();
}

/// The key as a group of QSettings, each part spelled as it is already stored.
QString CNySettingsStore::ResolveKey(const QString& key) const
{
    QStringList resolved;
    for (const QString& part : WithForwardSlashes(key).split(u'/', Qt::SkipEmptyParts)) {
        const GroupScope scope(m_settings, resolved.join(u'/'));
        resolved.append(StoredSpelling(m_settings.childGroups(), part));
    }
    return resolved.join(u'/');
}

QString CNySettingsStore::ResolveValue(const QString& key, const QString& name) const
{
    const QString group = ResolveKey(key);
    const GroupScope scope(m_settings, group);
    return group + u'/' + StoredSpelling(m_settings.childKeys(), name);
}

bool CNySettingsStore::Flush()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
