#include "files/FileSaver.h"

#include "base/MessageBoxes.h"
#include "base/strings/Dialogs.h"
#include "base/strings/Messages.h"
#include "files/CustSectionList.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace {

enum class Cause
{
    kNoPermission,
    kNoSpace,
    kFolderInTheWay,
    kNoFolder,
    kOther,
};

Cause CauseOf(int code)
{
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Cause::kNoPermission;
    case ENOSPC:
    case EDQUOT:
        return Cause::kNoSpace;
    case EISDIR:
        return Cause::kFolderInTheWay;
    case ENOENT:
    case ENOTDIR:
        return Cause::kNoFolder;
    default:
        return Cause::kOther;
    }
}

void ReportWriteFailure(QWidget* parent, const QString& path, bool isBackup, int code, const QString& reason)
{
    ShowMessage(parent, WriteFailureText(path, isBackup, code, reason));
    if (!isBackup)
        ShowMessage(parent, FormatResString(kStrUnableToSave, path), MessageButtons::OkCancel);
}

/// Whether the file could be written but not its folder, which a replacement needs: the file is put beside it first.
bool IsFolderTheObstacle(const QString& path)
{
    const auto writable = [](const QString& each) {
        const QFileInfo info(each);
        constexpr auto kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        return (info.permissions() & kAnyWrite) && ::access(QFile::encodeName(each).constData(), W_OK) == 0;
    };
    const QFileInfo file(path);
    return QFileInfo(file.absolutePath()).isDir() && !writable(file.absolutePath()) &&
           (!file.exists() || writable(path));
}

} // namespace

void CFileSaver::AddLiveSection(CNyCustSection* liveSection)
{
    m_liveSections.push_back({liveSection});
}

void CFileSaver::AddPanelFile(CNyCustSection* section)
{
    m_panelFiles.emplace_back(section);
}

bool CFileSaver::IsPathInUse(const QString& path, const CNyCustSection* except) const
{
    return !FindCopies(path, except).empty();
}

std::vector<CNyCustSection*> CFileSaver::FindCopies(const QString& path, const CNyCustSection* except) const
{
    std::vector<CNyCustSection*> copies = m_sections.All();
    copies.insert(copies.end(), m_panelFiles.begin(), m_panelFiles.end());
    std::erase_if(copies, [&](const CNyCustSection* copy) {
        return !copy || copy == except || !qvutPathIsSame(copy->GetFilePath(), path);
    });
    return copies;
}

bool CFileSaver::IsOutdated(const CNyCustSection& section) const
{
    return std::ranges::find(m_outdated, &section, &CNyRef<CNyCustSection>::Get) != m_outdated.end();
}

bool CFileSaver::NeedsWriting(CNyCustSection& section) const
{
    // Writing an outdated copy that nobody changed would only undo what the other one has saved.
    if (IsOutdated(section))
        return section.IsModified();
    // A file that vanished is written anew; one that another program changed is replaced only if the user says so.
    return section.IsModified() || section.CheckDiskFile() != DiskChange::kUnchanged;
}

bool CFileSaver::ConfirmReplacing(QWidget* parent, const std::vector<CNyCustSection*>& files) const
{
    std::vector<CNyCustSection*> others;
    for (CNyCustSection* file : files) {
        if (!IsOutdated(*file))
            others.push_back(file);
        else if (!Confirm(parent, FormatResString(kStrReplaceOtherCopy, FileNameOf(file->GetFilePath()))))
            return false;
    }
    return ConfirmReplacingChangedFiles(parent, others);
}

bool CFileSaver::SaveWorkingCopies(QWidget* parent, bool backups, bool panelFiles)
{
    std::vector<CNyCustSection*> files;
    if (m_sections.IsAnyModified())
        std::ranges::copy_if(m_sections.All(), std::back_inserter(files),
                             [&](CNyCustSection* copy) { return NeedsWriting(*copy); });
    if (panelFiles) {
        for (CNyCustSection* file : m_panelFiles) {
            if (!file || file->GetFilePath().isEmpty() || !file->IsModified() || m_sections.IndexOf(file) >= 0)
                continue;
            // A working copy of the same file would replace what the panel holds.
            const auto copy = std::ranges::find_if(files, [&](const CNyCustSection* each) {
                return qvutPathIsSame(each->GetFilePath(), file->GetFilePath());
            });
            if (copy == files.end())
                files.push_back(file);
            else if (!Confirm(parent, FormatResString(kStrReplaceOtherCopy, FileNameOf(file->GetFilePath()))))
                return false;
        }
    }
    std::vector<LiveFile*> backedUp;
    for (LiveFile& live : m_liveSections) {
        const bool written = live.section && std::ranges::any_of(files, [&](const CNyCustSection* file) {
                                 return m_sections.IndexOf(file) >= 0 &&
                                        qvutPathIsSame(file->GetFilePath(), live.section->GetFilePath());
                             });
        if (backups && written)
            backedUp.push_back(&live);
    }
    return files.empty() || (ConfirmReplacing(parent, files) && Write(parent, files, backedUp));
}

bool CFileSaver::SavePanelFile(QWidget* parent, CNyCustSection& section)
{
    if (!section.IsModified())
        return true;
    std::vector<LiveFile*> backedUp;
    if (&section == m_sections.GetMainSection() && !m_liveSections.empty())
        backedUp.push_back(&m_liveSections.front());
    return ConfirmReplacing(parent, {&section}) && Write(parent, {&section}, backedUp);
}

bool CFileSaver::Write(QWidget* parent, const std::vector<CNyCustSection*>& files, std::vector<LiveFile*> backups)
{
    // A file that has vanished from the disk has nothing to back up, and must not keep the edits from being saved.
    std::erase_if(backups, [](const LiveFile* live) {
        return live->backupWritten || !live->section || !QFileInfo::exists(live->section->GetFilePath());
    });
    std::vector<const CNyCustSection*> backedUp;
    std::ranges::transform(backups, std::back_inserter(backedUp),
                           [](const LiveFile* live) { return live->section.Get(); });
    const CNyCustSection* main = m_sections.GetMainSection();
    if (!WriteFilesTogether(parent, main ? main->GetFilePath() : files.front()->GetFilePath(), files, backedUp))
        return false;

    for (LiveFile* live : backups)
        live->backupWritten = true;
    for (CNyCustSection* file : files) {
        std::erase_if(m_outdated, [&](const CNyCustSection* copy) { return copy == file; });
        for (CNyCustSection* other : FindCopies(file->GetFilePath(), file)) {
            if (std::ranges::find(files, other) == files.end())
                m_outdated.emplace_back(other);
        }
        OnFileWritten(file->GetFilePath());
    }
    return true;
}

void CFileSaver::OnFileWritten(const QString& path)
{
    m_bPageSaved |= std::ranges::any_of(m_liveSections, [&](const LiveFile& file) {
        return file.section && qvutPathIsSame(file.section->GetFilePath(), path);
    });
}

bool ConfirmReplacingChangedFiles(QWidget* parent, const std::vector<CNyCustSection*>& files)
{
    return std::ranges::all_of(files, [&](const CNyCustSection* file) {
        return file->CheckDiskFile() != DiskChange::kChanged ||
               Confirm(parent, FormatResString(kStrReplaceChangedFile, FileNameOf(file->GetFilePath())));
    });
}

bool WriteFilesTogether(QWidget* parent, const QString& mainPath, const std::vector<CNyCustSection*>& files,
                        const std::vector<const CNyCustSection*>& backedUp)
{
    CFileTransaction transaction(mainPath);
    QString path;
    bool isBackup = true;
    try {
        for (const CNyCustSection* live : backedUp) {
            path = live->GetBackupFilePath();
            live->StageBackup(transaction);
        }
        isBackup = false;
        for (const CNyCustSection* file : files) {
            path = file->GetFilePath();
            file->StageSave(transaction);
        }
        transaction.Commit();
    } catch (const FileError& error) {
        if (!transaction.FailedPath().isEmpty()) {
            path = transaction.FailedPath();
            isBackup = std::ranges::any_of(
                backedUp, [&](const CNyCustSection* live) { return qvutPathIsSame(live->GetBackupFilePath(), path); });
        }
        qvedPrintLine(path + ": " + error.reason);
        ReportWriteFailure(parent, path, isBackup, error.code, error.reason);
        return false;
    }
    for (CNyCustSection* file : files)
        file->AdoptSaved(transaction);
    return true;
}

QString WriteFailureText(const QString& path, bool isBackup, int code, const QString& reason)
{
    const QString name = FileNameOf(path);
    switch (CauseOf(code)) {
    case Cause::kNoPermission:
        if (!isBackup && IsFolderTheObstacle(path))
            return FormatResString(kStrSaveFolderProtected, name);
        return FormatResString(isBackup ? kStrErrorWritingFile : kStrFileWriteProtected, name);
    case Cause::kNoSpace:
        return FormatResString(isBackup ? kStrBackupNoSpace : kStrSaveNoSpace, name);
    case Cause::kFolderInTheWay:
        return FormatResString(isBackup ? kStrBackupFolderInTheWay : kStrSaveFolderInTheWay, name);
    case Cause::kNoFolder:
        return isBackup ? FormatResString(kStrErrorWritingFile, name) : FormatResString(kStrSaveNoFolder, name);
    case Cause::kOther:
        break;
    }
    return isBackup ? FormatResString(kStrErrorWritingFile, name) : FormatResString(kStrSaveFailed, name, reason);
}

void ReportSaveFailure(QWidget* parent, const CNyCustSection& section, const QString& path)
{
    qvedPrintLine(section.GetLastError());
    ReportWriteFailure(parent, path, false, section.GetLastErrorCode(), section.GetLastError().section(": ", -1));
}
