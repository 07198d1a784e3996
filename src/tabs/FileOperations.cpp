/*
 * Carries out the file commands of the page: load, unload, save, save under another name, and
 * replace a file's content. Each method asks the user where needed, lets the section list or the
 * saver do the work, and shows a message if that fails. Changes to the list or to a path are then
 * announced by a signal, whose index tells the receiver which file entry to show.
 */
#include "tabs/FileOperations.h"

#include "base/MessageBoxes.h"
#include "base/strings/Messages.h"
#include "files/CustSectionList.h"
#include "files/FileLoading.h"
#include "files/FileSaver.h"
#include "files/StoredCopies.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "tabs/FilePrompts.h"
#include "tree/FileCombo.h"

#include <QFileInfo>

CFileOperations::CFileOperations(QWidget& page, CCustSectionList& sections, CFileSaver& saver)
    : m_page(page), m_sections(sections), m_saver(saver)
{}

void CFileOperations::LoadPartialCustomizationFile()
{
    const QString path = ChooseFileToOpen(&m_page, FileDialog::kLoad);
    if (path.isEmpty())
        return;
    // The file is loaded before the duplicate test because its group name is known only from its
    // content. It joins the list after that test, so the returns before then leave the list as it
    // was.
    auto file = LoadForEditing(path);
    if (!file) {
        ShowMessage(&m_page, FormatResString(kStrUnableToOpenFile, path));
        return;
    }
    // A loaded file whose group has just been renamed would get a second copy, and saving that would undo its edits.
    if (m_sections.FindByMenuGroupName(file->GetMenuGroupName()) || m_sections.FindByPath(path)) {
        ShowMessage(&m_page, LoadResString(kStrGroupNameAlreadyLoaded));
        return;
    }
    m_sections.AddPartial(std::move(file));
    // Also when the main file listed it already, for the host has yet to load it.
    m_sections.GetMainSection()->SetModified(true);
    // The new file is the last in the list: with three files loaded, the signal carries index 2.
    Q_EMIT FilesChanged(m_sections.GetCount() - 1);
}

void CFileOperations::UnloadPartialFile(const CNyCustSection* file)
{
    // Nothing is announced if the list refused to remove the file.
    if (m_sections.RemovePartial(m_sections.IndexOf(file)))
        Q_EMIT FilesChanged(kAllFilesEntry);
}

void CFileOperations::SaveAllCustomizationFiles()
{
    m_saver.SaveWorkingCopies(&m_page);
}

void CFileOperations::SavePartialFileAs(CNyCustSection* file)
{
    const int index = m_sections.IndexOf(file);
    // Index 0 is the main file and a negative one means that the file isn't in the list. Neither
    // can be saved this way.
    if (index < 1)
        return;
    const QString path = ChooseFileToSave(
        &m_page, FileDialog::kSaveAs, [&](const QString& chosen) { return m_saver.IsPathInUse(chosen, file); },
        file->GetFilePath());
    if (path.isEmpty())
        return;
    if (!m_sections.SavePartialAs(index, path)) {
        // The log gets the whole error text, and the message just the part after the last ": ". Of
        // "write: disk: full" the user sees "full".
        qvedPrintLine(file->GetLastError());
        ShowMessage(&m_page,
                    WriteFailureText(path, false, file->GetLastErrorCode(), file->GetLastError().section(": ", -1)));
        return;
    }
    m_saver.OnFileWritten(path);
    // The main file lists its partial files, so it has to be saved again to record the new path.
    m_sections.GetMainSection()->SetModified(true);
    Q_EMIT FilePathChanged();
}

void CFileOperations::ResetFileToInstalled(const CNyCustSection* file)
{
    // The null test belongs here and in RestoreFileFromBackup, because ReplaceContent uses the
    // file at once.
    if (file)
        ReplaceContent(file, GetInstalledFilePath(*file), kStrConfirmReset);
}

void CFileOperations::RestoreFileFromBackup(const CNyCustSection* file)
{
    if (file)
        ReplaceContent(file, file->GetBackupFilePath(), kStrConfirmRestore);
}

void CFileOperations::ReplaceContent(const CNyCustSection* file, const QString& contentPath, const ResString& question)
{
    const int index = m_sections.IndexOf(file);
    // Kept as a copy, since the section it comes from is about to be replaced.
    const QString path = file->GetFilePath();
    if (index < 0 || !Confirm(&m_page, FormatResString(question, path)))
        return;
    // A restored partial file ends up last in the list: of three files, restoring the one at index
    // 1 announces index 2. For the main file the signal carries kAllFilesEntry.
    const bool partial = index > 0;
    // Tested after the user has agreed but before anything is replaced, so a missing source leaves
    // the loaded file as it is.
    if (!QFileInfo::exists(contentPath))
        ShowMessage(&m_page, LoadResString(kStrFileDoesNotExist), MessageButtons::Ok, MessageIcon::Error);
    else if (!m_sections.RestoreFromBackup(contentPath, path, partial, index))
        ShowMessage(&m_page, FormatResString(kStrUnableToOpenFile, contentPath));
    else
        Q_EMIT FilesChanged(partial ? m_sections.GetCount() - 1 : kAllFilesEntry);
}
