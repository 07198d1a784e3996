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
    if (const CNyCustSection* main = sections.GetMainSection()) {
        const QString fileName = GetTrimmedFileNameFromPath(main->GetFilePath());
        combo.addItem(LoadResString(kStrMainCustomizationFile) + u'(' + fileName + u')', 0);
    }
    for (int index = 1; index < sections.GetCount(); ++index)
        combo.addItem(sections.GetAt(index)->GetMenuGroupName(), index);
    combo.setCurrentIndex(0);
}

QString GetTrimmedFileNameFromPath(const QString& path)
{
    return FileNameOf(path.trimmed());
}
