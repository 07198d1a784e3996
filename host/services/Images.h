#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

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

private:
    struct CachedFile
    {
        size_t contentHash = 0;
        CNyImage image;
    };
    using Key = std::pair<QString, int>;

    CNyImage LoadResource(const QString& path, ImageSize size);
    CNyImage LoadFile(const QString& path, ImageSize size);

    /// The paths of the host's own icons by their names in upper case.
    QHash<QString, QString> m_resourcePaths;
    QHash<Key, CNyImage> m_resources;
    QHash<Key, CachedFile> m_files;
    /// Why a file could not be read, so that the reason is told once and not at every look-up.
    QHash<QString, QString> m_refusals;
};

/// Loads the image that a customization file (empty for none) calls by this name: one of the host's own icons, a file
/// in the icon folder or beside the customization file, or a full path. The extension may be left out.
CNyImage zelkLoadImage(const QString& filePath, const QString& imageName, ImageSize size);
