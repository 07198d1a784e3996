#include "tabs/FilePrompts.h"

#include "base/MessageBoxes.h"
#include "base/strings/Common.h"
#include "base/strings/Messages.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace {

constexpr QLatin1String kExtension(".cuix");

QString WithCustomizationExtension(QString path)
{
    if (path.endsWith(kExtension, Qt::CaseInsensitive))
        return path;
    if (path.endsWith(u'.')) {
        while (path.endsWith(u'.'))
            path.chop(1);
    } else if (FileNameOf(path).contains(u'.')) {
        path.truncate(path.lastIndexOf(u'.'));
    }
    return path + kExtension;
}

} // namespace

QString ChooseFileToOpen(QWidget* parent)
{
    return Prompts().ChooseFile(parent, {.filter = LoadResString(kStrOpenFileFilter)});
}

QString ChooseFileToSave(QWidget* parent, const std::function<bool(const QString&)>& isLoaded)
{
    const QString chosen = Prompts().ChooseFile(
        parent, {.purpose = FileRequest::Purpose::Save, .filter = LoadResString(kStrSaveFileFilter)});
    if (chosen.isEmpty())
        return {};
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
