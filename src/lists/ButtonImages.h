#pragma once

#include "services/Images.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class CCustSectionList;
struct PictureInfo;

/// The small image that the file at `filePath` calls by this name; null when there is none.
QPixmap CreateButtonBitmap16(const QString& filePath, const QString& imageName);

/// The pictures that the button-image editor offers: one for each small image that a command of the working copies
/// names, and those that the user has added. None is loaded before the editor asks for them.
class CButtonImages
{
public:
    explicit CButtonImages(const CCustSectionList& sections);
    ~CButtonImages();

    /// Starts afresh from the commands as they are when the pictures are next asked for.
    void CollectButtonImages();

    /// False, adding nothing, when a picture has exactly this small name.
    bool AddPictureInfo(const QString& smallName, const QString& largeName, const CNyImage& image, int fileIndex);

    /// The records live until the next CollectButtonImages.
    std::vector<const PictureInfo*> GetPictures();

private:
    /// One picture for each small image that the commands of a file name, if it loads.
    void CollectDueImages();
    bool AddPicture(const QString& smallName, const QString& largeName, const CNyImage& image, int fileIndex);

    const CCustSectionList& m_sections;
    std::vector<std::unique_ptr<PictureInfo>> m_pictureInfos;
    QSet<QString> m_names;
    bool m_bCollectDue = false;
};
