/*
 * Looks at the disk anew on each call, where a folder doesn't count as a copy; the installed copy
 * is found by file name alone, whatever the file's own folder.
 */
#include "files/StoredCopies.h"

#include "model/CustSection.h"
#include "platform/Paths.h"
#include "services/Profile.h"

#include <QFileInfo>

QString GetInstalledFilePath(const CNyCustSection& file)
{
    return GetInstalledFilesFolder() + u'/' + FileNameOf(file.GetFilePath());
}

bool BackupFileExists(const CNyCustSection* file)
{
    return file && QFileInfo(file->GetBackupFilePath()).isFile();
}

bool InstalledFileExists(const CNyCustSection* file)
{
    return file && QFileInfo(GetInstalledFilePath(*file)).isFile();
}
