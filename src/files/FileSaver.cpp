#include "files/FileSaver.h"

#include "base/MessageBoxes.h"
#include "base/strings/Messages.h"
#include "files/CustSectionList.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool Save(QWidget* parent, CNyCustSection& section)
{
    if (section.Save())
        return true;
    ReportSaveFailure(parent, section, section.GetFilePath());
    return false;
}

} // namespace

void CFileSaver::AddLiveSection(CNyCustSection* liveSection)
{
    m_liveSections.push_back({liveSection});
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
        // Writing the untouched copy would undo what the panel saved.
        if (!modified && WasWrittenByPanel(*section))
            continue;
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
    if (!isMain)
        m_panelWrittenPaths << section.GetFilePath();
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

bool CFileSaver::WasWrittenByPanel(const CNyCustSection& section) const
{
    return std::ranges::any_of(m_panelWrittenPaths,
                               [&](const QString& path) { return qvutPathIsSame(path, section.GetFilePath()); });
}

void ReportSaveFailure(QWidget* parent, const CNyCustSection& section, const QString& path)
{
    qvedPrintLine(section.GetLastError());
    ShowMessage(parent, FormatResString(kStrFileWriteProtected, FileNameOf(path)));
    ShowMessage(parent, FormatResString(kStrUnableToSave, path), MessageButtons::OkCancel);
}
