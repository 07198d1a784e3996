/*
 * Asks the user for a customization file to open or to save. Both functions go through
 * ChooseFileFrom, under the settings name that NameOf picks. A path to save then passes three
 * steps in order: its extension is put right, replacing an existing file is confirmed, and a
 * loaded file is refused.
 */
#include "tabs/FilePrompts.h"

#include "base/MessageBoxes.h"
#include "base/strings/Common.h"
#include "base/strings/Messages.h"
#include "platform/Paths.h"
#include "services/FileDialogs.h"

#include <QFileInfo>

namespace {

constexpr QLatin1String kExtension(".cuix");

QString WithCustomizationExtension(QString path)
{
    if (path.endsWith(kExtension, Qt::CaseInsensitive))
        return path;
    // A name that ends in dots loses just those, so "plan.v2." becomes "plan.v2.cuix", while
    // "plan.v2" has its last extension replaced and becomes "plan.cuix". The dot is looked for in
    // the file name alone, so that "my.files/plan" keeps its folder.
    if (path.endsWith(u'.')) {
        while (path.endsWith(u'.'))
            path.chop(1);
    } else if (FileNameOf(path).contains(u'.')) {
        path.truncate(path.lastIndexOf(u'.'));
    }
    return path + kExtension;
}

/// Under which name the settings keep a dialog's last folder.
QString NameOf(FileDialog dialog)
{
    switch (dialog) {
    case FileDialog::kLoad:
        return "Load";
    case FileDialog::kSaveAs:
        return "SaveAs";
    case FileDialog::kTransferOpen:
        return "TransferOpen";
    case FileDialog::kTransferSave:
        return "TransferSave";
    }
    return {};
}

} // namespace

QString ChooseFileToOpen(QWidget* parent, FileDialog dialog, const QString& current)
{
    return ChooseFileFrom(parent, {.startPath = FolderOf(current), .filter = LoadResString(kStrOpenFileFilter)},
                          NameOf(dialog));
}

QString ChooseFileToSave(QWidget* parent, FileDialog dialog, const std::function<bool(const QString&)>& isLoaded,
                         const QString& current)
{
    const QString chosen = ChooseFileFrom(
        parent,
        {.purpose = FileRequest::Purpose::Save, .startPath = current, .filter = LoadResString(kStrSaveFileFilter)},
        NameOf(dialog));
    if (chosen.isEmpty())
        return {};
    // The checks below need the final name: if "plan" is chosen, it is "plan.cuix" that may exist
    // or be loaded.
    const QString path = WithCustomizationExtension(WithForwardSlashes(chosen));
    if (QFileInfo::exists(path) && !Confirm(parent, FormatResString(kStrConfirmReplaceFile, path)))
        return {};
    if (isLoaded(path)) {
        ShowMessageWithCaption(parent, FormatResString(kStrFileIsLoaded, LoadResString(kStrMessageCaption)),
                               LoadResString(kStrFileIsLoadedCaption));
        return {};
    }
    return path;
}
