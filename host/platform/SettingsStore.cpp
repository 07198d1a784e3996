#include "platform/SettingsStore.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

/// QSettings of its own accord writes its changes at the next turn of the event loop, which comes before a window that
/// opened with them has painted. These settings are written when the store says so.
class CNySettingsStore::Settings final : public QSettings
{
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* event) override { return event->type() == QEvent::UpdateRequest || QSettings::event(event); }
};

namespace {

/// How long a change waits to be written: a window that opened with it has painted by then, the other changes of the
/// moment join it, and a kill within it loses only these changes.
constexpr int kSaveDelayMs = 1000;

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
        m_settings = std::make_unique<Settings>(filePath, QSettings::IniFormat);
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
    m_settings = std::make_unique<Settings>(m_bKeepFile ? QString() : filePath, QSettings::IniFormat);
}

CNySettingsStore::~CNySettingsStore()
{
    m_report = [](const QString& report) { qWarning("%s", qUtf8Printable(report)); };
    Save();
}

bool CNySettingsStore::HasKey(const QString& key) const
{
    const QString group = ResolveKey(key);
    if (group.isEmpty())
        return !Groups().isEmpty() || !GetValueNames({}).isEmpty();
    return Groups().contains(group.toCaseFolded());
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

std::vector<std::pair<QString, QString>> CNySettingsStore::GetValues(const QString& key) const
{
    const GroupScope scope(*m_settings, ResolveKey(key));
    std::vector<std::pair<QString, QString>> values;
    for (const QString& name : m_settings->childKeys())
        values.emplace_back(name, m_settings->value(name).toString());
    return values;
}

bool CNySettingsStore::SetValue(const QString& key, const QString& name, const QString& value)
{
    if (m_bKeepFile)
        return Refuse();
    const QString stored = ResolveValue(key, name);
    // The file would be written whole for nothing.
    if (const QVariant current = m_settings->value(stored);
        current.typeId() == QMetaType::QString && current.toString() == value)
        return true;
    m_settings->setValue(stored, value);
    AddGroups(stored);
    SaveLater();
    return true;
}

bool CNySettingsStore::DeleteKey(const QString& key)
{
    const QString group = ResolveKey(key);
    // To QSettings the empty group means everything.
    if (group.isEmpty())
        return true;
    if (m_bKeepFile)
        return Refuse();
    if (!HasKey(group))
        return true;
    {
        const GroupScope scope(*m_settings, group);
        m_settings->remove(QString());
    }
    // A key that is created again may be spelled otherwise.
    m_groups.reset();
    SaveLater();
    return true;
}

bool CNySettingsStore::Save()
{
    if (m_pSaveTimer)
        m_pSaveTimer->stop();
    if (!m_bUnsaved)
        return true;
    // QSettings keeps the first error that it met for good, so after a failed write every later one would read as
    // failed too. Another QSettings on the file shares the values that wait, and tells of this write alone.
    if (m_settings->status() != QSettings::NoError) {
        auto fresh = std::make_unique<Settings>(m_strFilePath, QSettings::IniFormat);
        m_settings = std::move(fresh);
    }
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        m_bUnsaved = false;
        return true;
    }
    // QSettings tells no cause, but a write of its own does.
    QSaveFile probe(m_strFilePath);
    Report(probe.open(QIODevice::WriteOnly) ? QString("The file could not be written.") : probe.errorString());
    probe.cancelWriting();
    return false;
}

void CNySettingsStore::SaveLater()
{
    m_bUnsaved = true;
    // Without an event loop, nothing would come back to it.
    if (!QCoreApplication::instance()) {
        Save();
        return;
    }
    if (!m_pSaveTimer) {
        m_pSaveTimer = std::make_unique<QTimer>();
        m_pSaveTimer->setSingleShot(true);
        m_pSaveTimer->setInterval(kSaveDelayMs);
        QObject::connect(m_pSaveTimer.get(), &QTimer::timeout, [this] { Save(); });
    }
    if (!m_pSaveTimer->isActive())
        m_pSaveTimer->start();
}

bool CNySettingsStore::Refuse() const
{
    Report("The file could not be read, so it is not replaced.");
    return false;
}

void CNySettingsStore::Report(const QString& reason) const
{
    if (m_report)
        m_report("Settings not saved: " + m_strFilePath + ": " + reason);
}

/// The key as a group of QSettings, each part spelled as it is already stored.
QString CNySettingsStore::ResolveKey(const QString& key) const
{
    const QStringList parts = WithForwardSlashes(key).split(u'/', Qt::SkipEmptyParts);
    QString resolved;
    QString folded;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        folded += (i == 0 ? QString() : QStringLiteral("/")) + parts[i].toCaseFolded();
        const auto stored = Groups().constFind(folded);
        if (stored == Groups().cend()) {
            // Nothing is stored below a key that isn't there: the rest is new, as it is spelled here.
            const QString rest = parts.mid(i).join(u'/');
            return resolved.isEmpty() ? rest : resolved + u'/' + rest;
        }
        resolved = *stored;
    }
    return resolved;
}

const QHash<QString, QString>& CNySettingsStore::Groups() const
{
    if (!m_groups) {
        m_groups.emplace();
        QStringView previous;
        const QStringList keys = m_settings->allKeys();
        for (const QString& key : keys) {
            // The listing is sorted, so most keys are in the same group as the one before them.
            const QStringView group = QStringView(key).left(std::max<qsizetype>(key.lastIndexOf(u'/'), 0));
            if (group != previous)
                AddGroups(key);
            previous = group;
        }
    }
    return *m_groups;
}

void CNySettingsStore::AddGroups(const QString& key) const
{
    if (!m_groups)
        return;
    // From the innermost key outwards, for the keys above a known one are known too.
    for (qsizetype slash = key.lastIndexOf(u'/'); slash > 0; slash = key.lastIndexOf(u'/', slash - 1)) {
        const QString group = key.left(slash);
        const QString folded = group.toCaseFolded();
        if (m_groups->contains(folded))
            return;
        // As in a listing of QSettings, the first spelling wins.
        m_groups->insert(folded, group);
    }
}

QString CNySettingsStore::ResolveValue(const QString& key, const QString& name) const
{
    const QString group = ResolveKey(key);
    const GroupScope scope(*m_settings, group);
    return group + u'/' + StoredSpelling(m_settings->childKeys(), name);
}
