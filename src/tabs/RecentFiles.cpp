#include "tabs/RecentFiles.h"

#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "services/Profile.h"
#include "services/System.h"

#include <QDir>

#include <algorithm>

namespace {

QString RecentFilesKey()
{
    return GetProfileKey("Dialogs/CustomizeDialog/MRUFiles");
}

QString ValueName(qsizetype number)
{
    return "MRUFile" + QString::number(number);
}

/// The number of a value that the list holds, as a look-up of ValueName(number) would find it (letter case aside),
/// or 0 for any other name.
int EntryNumber(const QString& name)
{
    constexpr QLatin1String kPrefix("MRUFile");
    constexpr qsizetype kMaxDigits = 9;
    if (!name.startsWith(kPrefix, Qt::CaseInsensitive))
        return 0;
    const QStringView digits = QStringView(name).mid(kPrefix.size());
    if (digits.isEmpty() || digits.size() > kMaxDigits || digits.front() == u'0')
        return 0;
    int number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return 0;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

/// The stored entries as they are, from 1 up to the first number that is missing. The settings are read once, for a
/// look-up of each value would list the whole key again.
QStringList ReadEntries()
{
    QHash<int, QString> byNumber;
    for (auto& [name, value] : CNySystem::instance().GetSettingsStore().GetValues(RecentFilesKey())) {
        // As a look-up of one name, the first spelling wins.
        if (const int number = EntryNumber(name); number > 0 && !byNumber.contains(number))
            byNumber.insert(number, std::move(value));
    }
    QStringList entries;
    entries.reserve(byNumber.size());
    for (auto found = byNumber.constFind(1); found != byNumber.cend();
         found = byNumber.constFind(static_cast<int>(entries.size()) + 1))
        entries << *found;
    return entries;
}

/// Separators in the folded key as a path would have them.
QString CleanKey(const QString& key)
{
    if (key.contains(QLatin1String("//")) || key.contains(QLatin1String("/.")) || key.endsWith(u'/'))
        return QDir::cleanPath(key);
    return key;
}

/// The stored list, each file once, with the position of each by its key.
void ReadRecentList(QStringList& paths, QHash<QString, int>& positions)
{
    const QStringList entries = ReadEntries();
    paths.reserve(entries.size());
    positions.reserve(entries.size());
    for (const QString& entry : entries) {
        // An older version stored a file again each time it was saved under its name.
        if (QString key = RecentFileKey(entry); !positions.contains(key)) {
            positions.insert(std::move(key), static_cast<int>(paths.size()));
            paths << entry;
        }
    }
}

} // namespace

QStringList LoadRecentFiles()
{
    QStringList paths;
    QHash<QString, int> positions;
    ReadRecentList(paths, positions);
    return paths;
}

void AddRecentFile(const QString& path)
{
    const QStringList entries = ReadEntries();
    const QString key = RecentFileKey(path);
    if (std::ranges::none_of(entries, [&](const QString& entry) { return RecentFileKey(entry) == key; }))
        CNySystem::instance().GetSettingsStore().SetValue(RecentFilesKey(), ValueName(entries.size() + 1), path);
}

QString RecentFileKey(const QString& path)
{
    // One pass over the usual path, which is plain ASCII and clean already: folding and cleaning each in full cost
    // more than the rest of opening a long list.
    QString key(path.size(), Qt::Uninitialized);
    QChar* out = key.data();
    bool plain = true;
    bool clean = !path.endsWith(u'/') && !path.endsWith(u'\\');
    char16_t previous = 0;
    for (const QChar c : path) {
        char16_t unit = c.unicode();
        if (unit >= 0x80) {
            plain = false;
            break;
        }
        if (unit == u'\\')
            unit = u'/';
        else if (unit >= u'A' && unit <= u'Z')
            unit += u'a' - u'A';
        if (previous == u'/' && (unit == u'/' || unit == u'.'))
            clean = false;
        *out++ = QChar(unit);
        previous = unit;
    }
    if (!plain)
        key = WithForwardSlashes(path).toCaseFolded();
    if (!plain || !clean)
        key = CleanKey(key);
    return key;
}

CRecentFileList::CRecentFileList()
{
    ReadRecentList(m_paths, m_positions);
}

int CRecentFileList::Find(const QString& path) const
{
    return path.isEmpty() ? -1 : m_positions.value(RecentFileKey(path), -1);
}

void CRecentFileList::Add(const QString& path)
{
    if (Find(path) >= 0)
        return;
    m_positions.insert(RecentFileKey(path), static_cast<int>(m_paths.size()));
    m_paths << path;
    AddRecentFile(path);
}
