/*
 * Brings image files that the user picks or types into the profile's icon folder. PathInIconFolder
 * works out the target for the other functions. ImportImageFile checks a value and copies through
 * CopyToIconFolder, while ChooseImageFile only asks and copies nothing.
 */
#include "properties/editors/ImageFiles.h"

#include "base/strings/Common.h"
#include "platform/DiskFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "services/CommandLine.h"
#include "services/FileDialogs.h"
#include "services/Images.h"
#include "services/Profile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QStringView kImageExtensions[] = {u".bmp", u".rle", u".dib", u".png", u".ico"};

/// Where a file of this name belongs. The folder is created if it is missing.
std::optional<QString> PathInIconFolder(const QString& fileName)
{
    const std::optional<QString> setting = GetIconFolder();
    if (!setting)
        return std::nullopt;
    const QDir folder(WithForwardSlashes(*setting));
    QDir().mkpath(folder.absolutePath());
    return folder.absoluteFilePath(fileName);
}

} // namespace

QString ChooseImageFile(QWidget* parent, const QString& current)
{
    // A bare name is a file of the icon folder; the host's own images are no files at all.
    const std::optional<QString> inFolder =
        FileNameOf(current) == current && IsImageFileName(current) ? PathInIconFolder(current) : std::optional(current);
    return ChooseFileFrom(parent,
                          {.title = LoadResString(kStrSelectImageFile),
                           .startPath = inFolder.value_or(QString()),
                           .filter = LoadResString(kStrImageFileFilter)},
                          "ImageFile");
}

bool IsImageFileName(const QString& value)
{
    // Only the end of the name counts, in any case: "Door.PNG" is a file name, "door.png.txt" is
    // not.
    return std::ranges::any_of(kImageExtensions,
                               [&](QStringView extension) { return value.endsWith(extension, Qt::CaseInsensitive); });
}

std::optional<QString> CopyToIconFolder(const QString& path)
{
    const std::optional<QString> copy = PathInIconFolder(FileNameOf(path));
    // A file that is its own target is returned at once, so it is never replaced by itself.
    if (!copy || qvutPathIsSame(path, *copy))
        return copy;
    // Follows the file in work, so that the message names the right one: the source while reading,
    // the copy while writing.
    const QString* failed = &path;
    try {
        // The source is read completely before the target is touched, so one that can't be read
        // leaves an older copy as it was.
        const QByteArray content = ReadWholeFile(path, kMaxImageBytes);
        failed = &*copy;
        ReplaceFile(*copy, content);
        return copy;
    } catch (const FileError& error) {
        qvedPrintLine(*failed + ": " + error.reason);
        return QFileInfo(WithForwardSlashes(path)).absoluteFilePath();
    }
}

std::optional<QString> ImportImageFile(const QString& value)
{
    const QString name = FileNameOf(value);
    const std::optional<QString> inFolder = PathInIconFolder(name);
    if (!inFolder)
        return std::nullopt;
    const QString path = name == value ? *inFolder : WithForwardSlashes(value);
    // An empty value ends here too, as its path is the folder itself.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<QString> kept = CopyToIconFolder(path);
    // Equal paths mean that the file is now in the icon folder, where its bare name is enough.
    // After a failed copy, kept is the full path of the source.
    return kept == inFolder ? name : kept;
}
