/*
 * Gathers small button images under unique names and puts off loading them until they are needed.
 * CollectButtonImages only empties the records and sets a flag; the next AddPictureInfo or
 * GetPictures clears it and walks the commands file by file. That walk and the user's additions
 * both end in AddPicture, where the first picture to take a name keeps it.
 */
#include "lists/ButtonImages.h"

#include "controls/images/PictureList.h"
#include "files/CustSectionList.h"
#include "lists/CommandFilter.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "platform/Paths.h"

#include <utility>

QPixmap CreateButtonBitmap16(const QString& filePath, const QString& imageName)
{
    return filePath.isEmpty() ? QPixmap() : zelkLoadImage(filePath, imageName, kImageSmall).pixmap;
}

CButtonImages::CButtonImages(const CCustSectionList& sections) : m_sections(sections) {}

CButtonImages::~CButtonImages() = default;

void CButtonImages::CollectButtonImages()
{
    m_pictureInfos.clear();
    m_names.clear();
    // Collected when the editor first asks, which it may never do: a large file's commands name many thousands.
    m_bCollectDue = true;
}

void CButtonImages::CollectDueImages()
{
    if (!std::exchange(m_bCollectDue, false))
        return;
    for (int index = 0; index < m_sections.GetCount(); ++index) {
        const QString filePath = m_sections.GetAt(index)->GetFilePath();
        // A name that leads nowhere from one file may well be found beside the next.
        QSet<QString> namedInFile;
        for (const CNyMenuMacro* command : FindCommands(m_sections, {.fileData = index})) {
            const QString name = command->GetSmallImage();
            if (name.isEmpty() || namedInFile.contains(name))
                continue;
            // Noted before loading, so that a name that fails is tried only once in this file. If
            // it fails in file 0 but loads in file 1, the record carries index 1.
            namedInFile.insert(name);
            if (const CNyImage image = zelkLoadImage(filePath, name, kImageSmall))
                AddPicture(name, command->GetLargeImage(), image, index);
        }
    }
}

bool CButtonImages::AddPictureInfo(const QString& smallName, const QString& largeName, const CNyImage& image,
                                   int fileIndex)
{
    // The commands' pictures must be in first, so that a name one of them holds is refused here.
    CollectDueImages();
    return AddPicture(smallName, largeName, image, fileIndex);
}

bool CButtonImages::AddPicture(const QString& smallName, const QString& largeName, const CNyImage& image, int fileIndex)
{
    if (m_names.contains(smallName))
        return false;
    m_names.insert(smallName);

    auto picture = std::make_unique<PictureInfo>();
    picture->m_strName = smallName;
    picture->m_strPath = largeName;
    picture->m_strFileName = FileNameOf(smallName);
    picture->m_nData = fileIndex;
    // The record lies on the heap, so the address registered here, like those GetPictures hands
    // out, stays good when the vector grows.
    RegisterItemImage(picture.get(), image.pixmap);
    m_pictureInfos.push_back(std::move(picture));
    return true;
}

std::vector<const PictureInfo*> CButtonImages::GetPictures()
{
    CollectDueImages();
    std::vector<const PictureInfo*> pictures;
    for (const auto& picture : m_pictureInfos)
        pictures.push_back(picture.get());
    return pictures;
}
