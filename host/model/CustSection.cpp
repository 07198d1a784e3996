#include "model/CustSection.h"

#include "model/Commands.h"
#include "model/MenuGroup.h"
#include "model/Schema.h"
#include "model/Workspaces.h"
#include "model/XmlFormat.h"
#include "platform/DiskFile.h"
#include "platform/Paths.h"
#include "platform/Workers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

/// From this size on, a file's digest is worth a thread beside its parse.
constexpr qsizetype kDigestApartBytes = qsizetype{1} << 20;

/// Runs a file operation and gives the message of its failure, or nothing, and the system's error number.
template <class Operation>
QString ErrorOf(const QString& path, Operation operation, int* code = nullptr)
{
    try {
        operation();
        return {};
    } catch (const FileError& error) {
        if (code)
            *code = error.code;
        const QString line = error.line > 0 ? ':' + QString::number(error.line) : QString();
        return path + line + ": " + error.reason;
    }
}

bool NamesPartialFile(const QString& stored, const QString& mainPath, const QString& path)
{
    if (qvutPathIsAbsolute(stored) || !qvutPathIsAbsolute(path))
        return qvutPathIsSame(stored, path);
    const QString relative = QDir::cleanPath(WithForwardSlashes(stored));
    const QString besideMain = QDir(FolderOf(mainPath)).filePath(relative);
    if (qvutPathIsSame(besideMain, path))
        return true;
    // What isn't beside the main file was found in one of the host's other folders.
    return !QFileInfo::exists(besideMain) && WithForwardSlashes(path).endsWith('/' + relative, Qt::CaseInsensitive);
}

} // namespace

std::unique_ptr<CNyCustSection> CNyCustSection::CreateCustSection()
{
    return std::make_unique<CNyCustSection>();
}

CNyCustSection::CNyCustSection()
    : m_pMenuGroup(MakePart<CNyMenuGroup>()), m_pWorkspaceRoot(MakePart<CNyWorkspaceRoot>())
{}

CNyCustSection::~CNyCustSection() = default;

bool CNyCustSection::CopyFrom(const CNyObject* source)
{
    // A whole file is large enough for threads to pay; its elements, copied again and again, are not.
    if (!CNyObject::CopyFrom(source, CNySchema::kParallelCopyFrom))
        return false;
    SetFilePath(static_cast<const CNyCustSection*>(source)->m_strFilePath);
    m_diskStamp = static_cast<const CNyCustSection*>(source)->m_diskStamp;
    return true;
}

QString CNyCustSection::GetBackupFilePath() const
{
    return m_strFilePath.isEmpty() ? QString() : m_strFilePath + ".bak";
}

bool CNyCustSection::Load(const QString& path)
{
    m_nLastErrorCode = 0;
    m_strLastError = ErrorOf(path, [&] {
        CNyCustSection loaded;
        // Taken before the read: a change while reading then shows as a change.
        const FileStamp before = StatFile(path);
        const QByteArray content = ReadWholeFile(path);
        // The digest of a large file is taken beside its parse, which takes longer.
        std::optional<CBesideTask<FileStamp>> digest;
        if (content.size() >= kDigestApartBytes)
            digest.emplace([&] { return StampOf(before, content); });
        ReadXml(content, loaded);
        CNySchema::Transfer(*this, loaded);
        ++m_nChanges;
        AdoptPath(path);
        // The thread that shows the file looks its commands up at once; this one makes their tables, which a large
        // file's read on another thread thus takes off that thread, and while the digest may still be taken.
        for (const CNyMacroGroup* group : m_pMenuGroup->GetMacroGroups()->Items())
            group->Items().HashIds();
        m_diskStamp = digest ? digest->TakeAnswer() : StampOf(before, content);
    });
    return m_strLastError.isEmpty();
}

bool CNyCustSection::Save()
{
    return SaveAs(m_strFilePath);
}

bool CNyCustSection::SaveAs(const QString& path)
{
    m_nLastErrorCode = 0;
    m_strLastError = ErrorOf(
        path,
        [&] {
            CFileTransaction transaction(path);
            transaction.Stage(path, [this](const CFileTransaction::ContentSink& put) { WriteXml(*this, put); });
            transaction.Commit();
            AdoptPath(path);
            m_diskStamp = transaction.StampOf(path);
        },
        &m_nLastErrorCode);
    return m_strLastError.isEmpty();
}

DiskChange CNyCustSection::CheckDiskFile() const
{
    // A copy that was never read from its path, such as one restored from a backup, knows nothing of that file.
    if (!qvutPathIsSame(m_diskStamp.path, m_strFilePath))
        return QFileInfo::exists(WithForwardSlashes(m_strFilePath)) ? DiskChange::kUnchanged : DiskChange::kVanished;
    return CheckFile(m_diskStamp);
}

void CNyCustSection::StageSave(CFileTransaction& transaction) const
{
    // What the copy was read from, or last saved as, is what the file holds while nothing has written it since.
    const FileStamp known = qvutPathIsSame(m_diskStamp.path, m_strFilePath) ? m_diskStamp : FileStamp{};
    transaction.Stage(
        m_strFilePath, [this](const CFileTransaction::ContentSink& put) { WriteXml(*this, put); }, known);
}

void CNyCustSection::StageBackup(CFileTransaction& transaction) const
{
    transaction.Stage(GetBackupFilePath(), [this](const CFileTransaction::ContentSink& put) {
        bool writing = false;
        try {
            ReadFileInPieces(m_strFilePath, [&](QByteArrayView piece) {
                writing = true;
                put(piece);
                writing = false;
            });
        } catch (FileError& error) {
            // When the file that is backed up can't be read, the fault is that file's, not its backup's.
            if (!writing && error.path.isEmpty())
                error.path = m_strFilePath;
            throw;
        }
    });
}

void CNyCustSection::AdoptSaved(const CFileTransaction& transaction)
{
    AdoptPath(m_strFilePath);
    m_diskStamp = transaction.StampOf(m_strFilePath);
}

void CNyCustSection::AdoptPath(const QString& path)
{
    m_strFilePath = QFileInfo(WithForwardSlashes(path)).absoluteFilePath();
    m_bModified = false;
}

bool CNyCustSection::WriteBackupFile()
{
    QByteArray content;
    m_nLastErrorCode = 0;
    m_strLastError = ErrorOf(
        m_strFilePath, [&] { content = ReadWholeFile(m_strFilePath); }, &m_nLastErrorCode);
    if (m_strLastError.isEmpty())
        m_strLastError = ErrorOf(
            GetBackupFilePath(), [&] { ReplaceFile(GetBackupFilePath(), content); }, &m_nLastErrorCode);
    return m_strLastError.isEmpty();
}

qsizetype CNyCustSection::FindPartialFile(const QString& path) const
{
    const auto found = std::ranges::find_if(
        m_partialFiles, [&](const QString& stored) { return NamesPartialFile(stored, m_strFilePath, path); });
    return found == m_partialFiles.end() ? -1 : found - m_partialFiles.begin();
}

bool CNyCustSection::AddPartialFile(const QString& path)
{
    if (path.isEmpty() || FindPartialFile(path) >= 0)
        return false;
    m_partialFiles.append(path);
    MarkModified();
    return true;
}

bool CNyCustSection::AddPartialSection(const CNyCustSection* partial)
{
    return partial && AddPartialFile(partial->m_strFilePath);
}

bool CNyCustSection::RemovePartialFile(const QString& path)
{
    // A hand-written list may name one file twice, and the file would come back with the next load.
    if (m_partialFiles.removeIf([&](const QString& stored) { return NamesPartialFile(stored, m_strFilePath, path); }) ==
        0)
        return false;
    MarkModified();
    return true;
}

bool CNyCustSection::ReplacePartialFile(const QString& oldPath, const QString& newPath)
{
    const qsizetype index = FindPartialFile(oldPath);
    if (index < 0 || newPath.isEmpty())
        return false;
    const qsizetype listed = FindPartialFile(newPath);
    if (listed == index)
        return true;
    if (listed >= 0)
        m_partialFiles.removeAt(index);
    else
        m_partialFiles[index] = newPath;
    MarkModified();
    return true;
}
