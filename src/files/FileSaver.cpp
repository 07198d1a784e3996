#include "files/FileSaver.h"

#include "base/MessageBoxes.h"
#include "base/strings/Dialogs.h"
#include "base/strings/Messages.h"
#include "files/CustSectionList.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "services/LoadedSections.h"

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
    // Another save holding the files, or a lock file in the way, is no reason to choose another place.
    if (!isBackup && code != CSaveLock::kBusyCode && code != CSaveLock::kUnusableCode)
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

bool CFileSaver::SaveWorkingCopies(QWidget* parent, bool panelFiles)
{
    const CNyCustSection* main = m_sections.GetMainSection();
    if (!main)
        return true;
    std::vector<LiveFile*> backups;
    FilesToSave chosen;
    const auto choose = [&](FilesToSave& save) {
        if (m_sections.IsAnyModified())
            std::ranges::copy_if(m_sections.All(), std::back_inserter(save.files),
                                 [&](CNyCustSection* copy) { return NeedsWriting(*copy); });
        if (panelFiles) {
            for (CNyCustSection* file : m_panelFiles) {
                if (!file || file->GetFilePath().isEmpty() || !file->IsModified() || m_sections.IndexOf(file) >= 0)
                    continue;
                // A working copy of the same file would replace what the panel holds.
                const auto copy = std::ranges::find_if(save.files, [&](const CNyCustSection* each) {
                    return qvutPathIsSame(each->GetFilePath(), file->GetFilePath());
                });
                if (copy == save.files.end())
                    save.files.push_back(file);
                else
                    save.questions.emplace_back(file,
                                                FormatResString(kStrReplaceOtherCopy, FileNameOf(file->GetFilePath())));
            }
        }
        AddBackups(save, backups);
        chosen = save;
    };
    if (!SaveFilesTogether(parent, main->GetFilePath(), choose))
        return false;
    OnSaved(chosen.files, backups);
    return true;
}

bool CFileSaver::SavePanelFile(QWidget* parent, CNyCustSection& section)
{
    if (!section.IsModified())
        return true;
    const CNyCustSection* main = m_sections.GetMainSection();
    std::vector<LiveFile*> backups;
    const auto choose = [&](FilesToSave& save) {
        save.files.push_back(&section);
        AddBackups(save, backups);
    };
    if (!SaveFilesTogether(parent, main ? main->GetFilePath() : section.GetFilePath(), choose))
        return false;
    OnSaved({&section}, backups);
    return true;
}

void CFileSaver::AddBackups(FilesToSave& save, std::vector<LiveFile*>& backups)
{
    backups.clear();
    for (LiveFile& live : m_liveSections) {
        // The first write of a file in each opening of the dialog keeps what the disk holds just before it: what it
        // held when the dialog opened, or the version of the program whose change the user agreed to replace. A file
        // that has vanished has nothing to back up, and must not keep the edits from being saved.
        if (live.backupWritten || !live.section || !QFileInfo::exists(live.section->GetFilePath()))
            continue;
        const bool written = std::ranges::any_of(save.files, [&](const CNyCustSection* file) {
            return m_sections.IndexOf(file) >= 0 && qvutPathIsSame(file->GetFilePath(), live.section->GetFilePath());
        });
        if (written) {
            backups.push_back(&live);
            save.backups.push_back(live.section.Get());
        }
    }
    for (CNyCustSection* file : save.files) {
        if (IsOutdated(*file))
            save.questions.emplace_back(file, FormatResString(kStrReplaceOtherCopy, FileNameOf(file->GetFilePath())));
    }
}

void CFileSaver::OnSaved(const std::vector<CNyCustSection*>& files, const std::vector<LiveFile*>& backups)
{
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
}

void CFileSaver::OnFileWritten(const QString& path)
{
    m_bPageSaved |= std::ranges::any_of(m_liveSections, [&](const LiveFile& file) {
        return file.section && qvutPathIsSame(file.section->GetFilePath(), path);
    });
}

namespace {

void ReportFailure(QWidget* parent, QString path, bool isBackup, const FileError& error)
{
    // A backup copies its file, which may be what could not be read.
    if (!error.path.isEmpty()) {
        path = error.path;
        isBackup = false;
    }
    qvedPrintLine(path + ": " + error.reason);
    ReportWriteFailure(parent, path, isBackup, error.code, error.reason);
}

/// Stages the backups and files and puts them in place. False once a failure is reported.
bool WriteAll(QWidget* parent, CFileTransaction& transaction, const FilesToSave& save)
{
    QString path;
    bool isBackup = true;
    try {
        for (const CNyCustSection* live : save.backups) {
            path = live->GetBackupFilePath();
            live->StageBackup(transaction);
        }
        isBackup = false;
        for (const CNyCustSection* file : save.files) {
            path = file->GetFilePath();
            file->StageSave(transaction);
        }
        transaction.Commit();
    } catch (const FileError& error) {
        if (!transaction.FailedPath().isEmpty()) {
            path = transaction.FailedPath();
            isBackup = std::ranges::any_of(save.backups, [&](const CNyCustSection* live) {
                return qvutPathIsSame(live->GetBackupFilePath(), path);
            });
        }
        ReportFailure(parent, path, isBackup, error);
        return false;
    }
    for (CNyCustSection* file : save.files)
        file->AdoptSaved(transaction);
    return true;
}

} // namespace

bool SaveFilesTogether(QWidget* parent, const QString& mainPath, const std::function<void(FilesToSave&)>& choose)
{
    struct Answer
    {
        const CNyCustSection* file;
        QString question;
        FileStamp disk;
    };
    std::vector<Answer> answered;
    while (true) {
        std::unique_ptr<CFileTransaction> transaction;
        try {
            transaction = BeginSaveOf(parent, mainPath);
        } catch (const FileError& error) {
            ReportFailure(parent, mainPath, false, error);
            return false;
        }
        // An interrupted save is settled before the files are chosen and checked, so that what it put in place is
        // asked about as any other program's change.
        ReportInterruptedSaves(transaction->Settled());
        FilesToSave save;
        choose(save);
        if (save.files.empty())
            return true;
        std::vector<Answer> open;
        for (const auto& [file, question] : save.questions)
            open.push_back({file, question});
        for (const CNyCustSection* file : save.files) {
            const bool asked =
                std::ranges::any_of(save.questions, [&](const auto& each) { return each.first == file; });
            if (!asked && file->CheckDiskFile() == DiskChange::kChanged)
                open.push_back({file, FormatResString(kStrReplaceChangedFile, FileNameOf(file->GetFilePath())),
                                ReadStamp(file->GetFilePath())});
        }
        std::erase_if(open, [&](const Answer& question) {
            return std::ranges::any_of(answered, [&](const Answer& answer) {
                // The disk must still hold what it held when the user was asked about it.
                return answer.file == question.file && answer.question == question.question &&
                       CheckFile(answer.disk) == DiskChange::kUnchanged;
            });
        });
        if (open.empty())
            return WriteAll(parent, *transaction, save);
        // The user may take their time: other saves go on meanwhile, and the files are chosen and checked again
        // once the lock is held anew.
        transaction.reset();
        for (Answer& question : open) {
            if (!Confirm(parent, question.question))
                return false;
            answered.push_back(std::move(question));
        }
    }
}

QString WriteFailureText(const QString& path, bool isBackup, int code, const QString& reason)
{
    const QString name = FileNameOf(path);
    if (code == CSaveLock::kUnusableCode)
        return FormatResString(kStrSaveLockUnusable, reason);
    switch (CauseOf(code)) {
    case Cause::kNoPermission:
        if (IsFolderTheObstacle(path))
            return FormatResString(isBackup ? kStrBackupFolderProtected : kStrSaveFolderProtected, name,
                                   QFileInfo(path).absolutePath());
        return FormatResString(isBackup ? kStrBackupWriteProtected : kStrFileWriteProtected, name);
    case Cause::kNoSpace:
        return FormatResString(isBackup ? kStrBackupNoSpace : kStrSaveNoSpace, name);
    case Cause::kFolderInTheWay:
        return FormatResString(isBackup ? kStrBackupFolderInTheWay : kStrSaveFolderInTheWay, name);
    case Cause::kNoFolder:
        return FormatResString(isBackup ? kStrBackupNoFolder : kStrSaveNoFolder, name);
    case Cause::kOther:
        break;
    }
    return FormatResString(isBackup ? kStrBackupFailed : kStrSaveFailed, name, reason);
}

void ReportSaveFailure(QWidget* parent, const CNyCustSection& section, const QString& path)
{
    qvedPrintLine(section.GetLastError());
    ReportWriteFailure(parent, path, false, section.GetLastErrorCode(), section.GetLastError().section(": ", -1));
}
