#pragma once

#include "model/Fwd.h"

#include <QObject>

class CCustSectionList;
class CFileSaver;
struct ResString;

/// What the Elements page does to whole files: load and unload partial files, save, and go back to a stored copy.
/// An operation that is refused or fails tells the user and changes no working copy. A file argument that is not a
/// working copy of the right kind, or null, is ignored.
class CFileOperations final : public QObject
{
    Q_OBJECT

public:
    CFileOperations(QWidget& page, CCustSectionList& sections, CFileSaver& saver);

    void LoadPartialCustomizationFile();
    void UnloadPartialFile(const CNyCustSection* file);
    void SaveAllCustomizationFiles();
    void SavePartialFileAs(CNyCustSection* file);
    void ResetFileToInstalled(const CNyCustSection* file);
    void RestoreFileFromBackup(const CNyCustSection* file);

Q_SIGNALS:
    /// Working copies have come, gone or been replaced. The page is to show this entry of its file combo.
    void FilesChanged(int fileEntry);
    void FilePathChanged();

private:
    void ReplaceContent(const CNyCustSection* file, const QString& contentPath, const ResString& question);

    QWidget& m_page;
    CCustSectionList& m_sections;
    CFileSaver& m_saver;
};
