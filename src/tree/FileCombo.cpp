/*
 * Fills the combo that selects the files of a tree, and words the file entries.
 */
#include "tree/FileCombo.h"

#include "base/strings/Common.h"
#include "files/CustSectionList.h"
#include "model/CustSection.h"
#include "platform/Paths.h"

#include <QComboBox>

void FillFileCombo(QComboBox& combo, const CCustSectionList& sections)
{
    combo.clear();
    combo.addItem(LoadResString(kStrAllCustomizationFiles), kAllFilesEntry);
    if (const CNyCustSection* main = sections.GetMainSection())
        combo.addItem(GetMainFileEntry(*main), 0);
    // Starts at 1 because the main file has index 0. The item data, not the row, identifies the
    // working copy.
    for (int index = 1; index < sections.GetCount(); ++index)
        combo.addItem(sections.GetAt(index)->GetMenuGroupName(), index);
    combo.setCurrentIndex(0);
}

QString GetMainFileEntry(const CNyCustSection& main)
{
    // The file name follows the resource text directly, with no space added.
    return LoadResString(kStrMainCustomizationFile) + u'(' + GetTrimmedFileNameFromPath(main.GetFilePath()) + u')';
}

QString GetTrimmedFileNameFromPath(const QString& path)
{
    return FileNameOf(path.trimmed());
}
