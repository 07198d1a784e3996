/*
 * Checks which pictures are collected from the commands of several files. Two files in different
 * folders name small images that repeat, are empty or don't exist, and two more pictures are then
 * added by hand, one of them under a name already held.
 */
#include "lists/ButtonImages.h"
#include "controls/images/PictureList.h"
#include "files/CustSectionList.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QDir>
#include <QImage>
#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(ButtonImages, HoldOnePictureForEachNameThatLoads)
{
    TestHost host;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QDir(host.Path({})).mkdir("extra");
    for (const char* name : {"one.png", "ONE.png", "extra/two.png"})
        ASSERT_TRUE(image.save(host.Path(name)));

    CCustSectionList sections;
    const auto addFile = [&](const QString& path, const QStringList& images) {
        FileBuilder file(path);
        for (int number = 0; const QString& name : images) {
            CNyMenuMacro* command = file.Command(QString::number(++number));
            command->SetSmallImage(name);
            // Carries the command's number, so that the result shows which command gave each
            // picture.
            command->SetLargeImage("large" + command->GetName());
        }
        sections.Append(file.Take())->SetFilePath(host.Path(path));
    };
    addFile("main.cuix", {"one.png", "", "one.png", "two.png", "ONE.png", "missing.png"});
    addFile("extra/extra.cuix", {"two.png", "one.png"});

    CButtonImages images(sections);
    images.CollectButtonImages();
    const CNyImage added{QPixmap::fromImage(image), CNyImage::kBitmap};
    EXPECT_FALSE(images.AddPictureInfo("one.png", "", added, 0));
    EXPECT_TRUE(images.AddPictureInfo("icons\\new.bmp", "new", added, 0));

    QStringList pictures;
    for (const PictureInfo* picture : images.GetPictures()) {
        EXPECT_TRUE(HasItemImage(picture));
        pictures << picture->m_strFileName + ' ' + picture->m_strPath + ' ' + QString::number(picture->m_nData);
    }
    // In main.cuix only commands 1 and 5 give a picture, as two.png isn't in that folder. It comes
    // from command 1 of the second file, hence large1 and the 1 at the end.
    EXPECT_THAT(pictures, ElementsAre("one.png large1 0", "ONE.png large5 0", "two.png large1 1", "new.bmp new 0"));
}
