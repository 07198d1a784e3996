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
    m_namedImages.clear();
    m_pictureInfos.clear();
    m_names.clear();
    m_filePaths.clear();
    std::vector<std::vector<CNyMenuMacro*>> commandsOfFiles;
    size_t commands = 0;
    for (int index = 0; index < m_sections.GetCount(); ++index) {
        commandsOfFiles.push_back(FindCommands(m_sections, {.fileData = index}));
        commands += commandsOfFiles.back().size();
    }
    m_namedImages.reserve(commands);
    for (int index = 0; index < m_sections.GetCount(); ++index) {
        m_filePaths.append(m_sections.GetAt(index)->GetFilePath());
        // A name that leads nowhere from one file may well be found beside the next.
        QSet<QString> namedInFile;
        namedInFile.reserve(static_cast<qsizetype>(commandsOfFiles[index].size()));
        for (const CNyMenuMacro* command : commandsOfFiles[index]) {
            const QString name = command->GetSmallImage();
            if (name.isEmpty())
                continue;
            const qsizetype named = namedInFile.size();
            if (namedInFile.insert(name); namedInFile.size() != named)
                m_namedImages.push_back({name, command->GetLargeImage(), index});
        }
    }
    // Kept until the first image is asked for, which may be never; without the room that names shared by several
    // commands left.
    m_namedImages.shrink_to_fit();
}

void CButtonImages::LoadNamedImages()
{
    for (const NamedImage& named : std::exchange(m_namedImages, {})) {
        if (const CNyImage image = zelkLoadImage(m_filePaths[named.fileIndex], named.smallName, kImageSmall))
            AddPictureInfo(named.smallName, named.largeName, image, named.fileIndex);
    }
}

bool CButtonImages::AddPictureInfo(const QString& smallName, const QString& largeName, const CNyImage& image,
                                   int fileIndex)
{
    LoadNamedImages();
    if (m_names.contains(smallName))
        return false;
    m_names.insert(smallName);

    auto picture = std::make_unique<PictureInfo>();
    picture->m_strName = smallName;
    picture->m_strPath = largeName;
    picture->m_strFileName = FileNameOf(smallName);
    picture->m_nData = fileIndex;
    RegisterItemImage(picture.get(), image.pixmap);
    m_pictureInfos.push_back(std::move(picture));
    return true;
}

std::vector<const PictureInfo*> CButtonImages::GetPictures()
{
    LoadNamedImages();
    std::vector<const PictureInfo*> pictures;
    for (const auto& picture : m_pictureInfos)
        pictures.push_back(picture.get());
    return pictures;
}
