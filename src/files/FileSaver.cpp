#include "files/FileSaver.h"

#include "base/MessageBoxes.h"
#include "base/strings/Dialogs.h"
#include "base/strings/Messages.h"
#include "files/CustSectionList.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"

#include <QFileInfo>

#include <algorithm>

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

bool CFileSaver::WriteBackups(QWidget* parent)
{
    return std::ranges::all_of(m_liveSections, [&](LiveFile& file) {
        const CNyCustSection* copy = file.section ? m_sections.FindByPath(file.section->GetFilePath()) : nullptr;
        return !copy || !copy->IsModified() || WriteBackup(parent, file);
    });
}

bool CFileSaver::SaveWorkingCopies(QWidget* parent)
{
    for (CNyCustSection* section : m_sections.All()) {
        const bool modified = section->IsModified();
        if (!Save(parent, *section))
            return false;
        m_bPageSaved |= modified;
    }
    return true;
}

bool CFileSaver::SavePanelFile(QWidget* parent, CNyCustSection& section)
{
    if (!section.IsModified())
        return true;
    const bool isMain = &section == m_sections.GetMainSection();
    if (isMain && !m_liveSections.empty() && !WriteBackup(parent, m_liveSections.front()))
        return false;
    if (!Save(parent, section))
        return false;
    OnFileWritten(section.GetFilePath());
    return true;
}

void CFileSaver::OnFileWritten(const QString& path)
{
    m_bPageSaved |= std::ranges::any_of(m_liveSections, [&](const LiveFile& file) {
        return file.section && qvutPathIsSame(file.section->GetFilePath(), path);
    });
}

bool CFileSaver::WriteBackup(QWidget* parent, LiveFile& file)
{
    // A file that has vanished from the disk has nothing to back up, and must not keep the edits from being saved.
    if (file.backupWritten || !file.section || !QFileInfo::exists(file.section->GetFilePath()))
        return true;
    file.backupWritten = file.section->WriteBackupFile();
    if (!file.backupWritten) {
        qvedPrintLine(file.section->GetLastError());
        ShowMessage(parent, FormatResString(kStrErrorWritingFile, FileNameOf(file.section->GetBackupFilePath())));
    }
    return file.backupWritten;
}

bool CFileSaver::Save(QWidget* parent, CNyCustSection& section)
{
    const bool modified = section.IsModified();
    const QString path = section.GetFilePath();
    if (std::ranges::find(m_outdated, &section, &CNyRef<CNyCustSection>::Get) != m_outdated.end()) {
        // Writing this copy undoes what the other one has saved.
        if (!modified)
            return true;
        if (!Confirm(parent, FormatResString(kStrReplaceOtherCopy, FileNameOf(path))))
            return false;
    }
    if (!section.Save()) {
        ReportSaveFailure(parent, section, path);
        return false;
    }
    std::erase_if(m_outdated, [&](const CNyCustSection* copy) { return copy == &section; });
    if (modified)
        std::ranges::copy(FindCopies(path, &section), std::back_inserter(m_outdated));
    return true;
}

void ReportSaveFailure(QWidget* parent, const CNyCustSection& section, const QString& path)
{
    qvedPrintLine(section.GetLastError());
    ShowMessage(parent, FormatResString(kStrFileWriteProtected, FileNameOf(path)));
    ShowMessage(parent, FormatResString(kStrUnableToSave, path), MessageButtons::OkCancel);
}
