#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <optional>

/// The size of the largest image file that is read.
inline constexpr qint64 kMaxImageBytes = 32 * 1024 * 1024;

enum ImageSize
{
    kImageLarge = 0, ///< 32 by 32 pixels
    kImageSmall = 1, ///< 16 by 16 pixels
};

/// A loaded button image, scaled to fit the size that was asked for. Tests false when there is none.
struct CNyImage
{
    enum Kind
    {
        kIcon = 0,   ///< one of the host's own images, or an icon file
        kBitmap = 1, ///< any other image file
    };

    QPixmap pixmap;
    Kind kind = kIcon;

    explicit operator bool() const { return !pixmap.isNull(); }
};

/// Finds, decodes and remembers button images.
class CNyImageLoader
{
public:
    CNyImageLoader();

    CNyImage Load(const QString& filePath, const QString& imageName, ImageSize size);
    /// The images in both sizes, the small one standing in for a large one that has no name; null when neither is
    /// found. Within a lookup scope the icon of the same names in the same file is made once.
    QIcon LoadIcon(const QString& filePath, const QString& smallImage, const QString& largeImage);

private:
    friend class CNyImageLookupScope;

    /// What a lookup scope has learnt of the disk.
    struct LookupMemo
    {
        std::optional<std::optional<QString>> iconFolder;
        /// The names in each folder in lower case, with and without an image file's extension; none for a folder that
        /// can't be listed.
        QHash<QString, std::optional<QSet<QString>>> folders;
        /// The folder of each customization file, as the start of the paths of the images beside it.
        QHash<QString, QString> fileFolders;
        std::optional<QString> iconFolderStart;
        /// By the customization file and the names of the images.
        QHash<QStringList, QIcon> icons;
    };

    struct CachedFile
    {
        size_t contentHash = 0;
        CNyImage image;
        /// Why the content gave no image.
        QString refusal;
    };
    using Key = std::pair<QString, int>;
    /// Where an image may lie: its path is the start and the rest together. Within a lookup scope the start of a plain
    /// name is its folder's, so that the folder's listing is found without joining the two.
    struct Candidate
    {
        QString start;
        QString rest;
    };

    CNyImage LoadResource(const QString& path, ImageSize size);
    CNyImage LoadFile(const QString& path, ImageSize size);
    /// Tells why the file gives no image, unless that was the last thing told of it.
    void Refuse(const QString& path, const QString& reason);
    QString FindImageFile(const QString& filePath, const QString& name);
    std::optional<QString> IconFolder();
    /// Where an image lies that is named relative to the icon folder, or to the folder of the customization file.
    Candidate InIconFolder(const QString& iconFolder, const QString& name);
    Candidate BesideFile(const QString& filePath, const QString& name);
    /// Within a lookup scope, the names in the folder of the candidate, in lower case, with and without an image
    /// file's extension: a name that an image is called by is among them if any file of that name is there. None
    /// outside a scope, or when the folder can't be listed; the disk then answers for each name.
    std::optional<QSet<QString>> ListFolderOf(const Candidate& candidate);

    /// The paths of the host's own icons by their names in upper case.
    QHash<QString, QString> m_resourcePaths;
    QHash<Key, CNyImage> m_resources;
    QHash<Key, CachedFile> m_files;
    /// Why a file could not be read, so that the reason is told once and not at every look-up.
    QHash<QString, QString> m_refusals;
    int m_nScopes = 0;
    LookupMemo m_memo;
};

/// While one lives, finding image files lists each folder once and reads the icon folder's setting once, instead of
/// asking the disk about every name that a button calls: a window with a thousand buttons then builds in one pass.
/// A file that appears or goes meanwhile may be missed, so it lives only as long as one window takes to build.
class CNyImageLookupScope
{
public:
    CNyImageLookupScope();
    ~CNyImageLookupScope();
    CNyImageLookupScope(const CNyImageLookupScope&) = delete;
    CNyImageLookupScope& operator=(const CNyImageLookupScope&) = delete;

private:
    CNyImageLoader& m_loader;
};

/// Loads the image that a customization file (empty for none) calls by this name: one of the host's own icons, a file
/// in the icon folder or beside the customization file, or a full path. The extension may be left out.
CNyImage zelkLoadImage(const QString& filePath, const QString& imageName, ImageSize size);

/// The images in both sizes, as CNyImageLoader::LoadIcon.
QIcon zelkLoadIcon(const QString& filePath, const QString& smallImage, const QString& largeImage);
