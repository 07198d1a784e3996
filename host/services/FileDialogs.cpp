#include "services/FileDialogs.h"

#include "platform/Paths.h"
#include "services/Profile.h"
#include "services/System.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr QLatin1String kFileDialogsSection("File Dialogs");

/// Where the dialog starts. A relative path would be taken in the process's current folder, which is no folder of
/// the user's files.
QString StartPath(const QString& given, const QString& dialog)
{
    const QFileInfo file(WithForwardSlashes(given));
    if (file.isAbsolute() && (file.isDir() || file.absoluteDir().exists()))
        return file.filePath();
    const std::optional<QString> last =
        CNySystem::instance().GetProfileSettings().GetString(kFileDialogsSection, dialog);
    if (last && QFileInfo(*last).isDir())
        return *last;
    return CNySystem::instance().GetProfileManager().GetSupportFolder();
}

} // namespace

QString ChooseFileFrom(QWidget* parent, FileRequest request, const QString& dialog)
{
    request.startPath = StartPath(request.startPath, dialog);
    const QString chosen = Prompts().ChooseFile(parent, request);
    if (!chosen.isEmpty())
        CNySystem::instance().GetProfileSettings().SetString(kFileDialogsSection, dialog,
                                                             QFileInfo(WithForwardSlashes(chosen)).absolutePath());
    return chosen;
}
