/*
 * Exercises the loading of images and icons through real files that each test writes as flat
 * coloured squares under the test host's folders. Write makes such a file, zelkLoadImage or
 * zelkLoadIcon looks it up by name, and ColorOf reads a pixel back, so the colour tells which file
 * was found. Lookups run with and without a CNyImageLookupScope, since both ways must agree. Other
 * tests change a file between two loads, or give content that can't be decoded and read the reason
 * from the history.
 */
#include "services/Images.h"
#include "services/Profile.h"
#include "support/host/TestHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <optional>

namespace {

class Images : public testing::Test
{
protected:
    // Creates the folder of the path first and hands the path back, so a call can stand inside a
    // table of cases. The format is given apart from the name, which lets a test store a PNG under
    // a name such as misnamed.rle.
    static QString Write(const QString& path, const char* format, QColor color = Qt::red)
    {
        // 48 pixels is neither of the two sizes asked for, so a result of 16 by 16 shows that the
        // picture was scaled.
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(color);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // An image that did not load gives an invalid colour, which equals none of the expected ones,
    // so the comparison fails instead of reading an empty pixmap. Pixel 8,8 lies inside both the
    // 16 and the 32 pixel size.
    static QColor ColorOf(const CNyImage& image) { return image ? image.pixmap.toImage().pixelColor(8, 8) : QColor(); }

    TestHost host;
};

} // namespace

TEST_F(Images, TheHostsOwnIconsComeInBothSizes)
{
    const CNyImage small = zelkLoadImage({}, "DefaultIcon", kImageSmall);
    EXPECT_EQ(small.kind, CNyImage::kIcon);
    EXPECT_EQ(small.pixmap.size(), QSize(16, 16));
    // The name is also written in other letter case here, which must make no difference.
    EXPECT_EQ(zelkLoadImage({}, "DEFAULTICON", kImageLarge).pixmap.size(), QSize(32, 32));
}

TEST_F(Images, FilesAreFoundByNameAndReadByContent)
{
    Write(*GetIconFolder() + "/bare.bmp", "bmp");
    Write(host.Path("files/beside.png"), "png");
    Write(host.Path("files/sub/under.png"), "png");
    Write(host.Path("files/Grün Ä.png"), "png");
    const struct
    {
        QString name;
        CNyImage::Kind kind;
    } cases[] = {
        {"bare.bmp", CNyImage::kBitmap},
        {"bare", CNyImage::kBitmap},
        {"beside.png", CNyImage::kBitmap},
        {"sub/under", CNyImage::kBitmap},
        {"Grün Ä", CNyImage::kBitmap},
        {Write(host.Path("misnamed.rle"), "png").replace(u'/', u'\\'), CNyImage::kBitmap},
        {Write(host.Path("headless.dib"), "dib"), CNyImage::kBitmap},
        {Write(host.Path("icon.bmp"), "ico"), CNyImage::kIcon},
    };
    // A window's build lists the folders once instead of asking for each name, and must find the same.
    for (const bool scoped : {false, true}) {
        // Lives for one pass of the loop: the first pass leaves it empty and asks without a scope,
        // the second runs every lookup inside one.
        std::optional<CNyImageLookupScope> scope;
        if (scoped)
            scope.emplace();
        for (const auto& [name, kind] : cases) {
            const CNyImage image = zelkLoadImage(host.Path("files/main.cuix"), name, kImageSmall);
            EXPECT_EQ(ColorOf(image), Qt::red) << name.toStdString() << (scoped ? " in a scope" : "");
            EXPECT_EQ(image.pixmap.size(), QSize(16, 16)) << name.toStdString();
            EXPECT_EQ(image.kind, kind) << name.toStdString();
        }
        // Without a customization file there is no folder beside it to search, so beside.png is
        // not found, though the same name was found above.
        EXPECT_FALSE(zelkLoadImage({}, "beside.png", kImageSmall));
        EXPECT_FALSE(zelkLoadImage(host.Path("files/main.cuix"), "absent", kImageSmall));
        EXPECT_FALSE(zelkLoadImage(host.Path("files/main.cuix"), "sub/absent", kImageSmall));
    }
}

TEST_F(Images, AScopeForgetsTheFoldersWhenItEnds)
{
    const QString main = host.Path("files/main.cuix");
    {
        // The file appears while the scope is still open, after a lookup that missed it. The
        // closing brace ends the scope, and the lookup below must then see the file.
        const CNyImageLookupScope scope;
        EXPECT_FALSE(zelkLoadImage(main, "later.png", kImageSmall));
        Write(host.Path("files/later.png"), "png");
    }
    EXPECT_EQ(ColorOf(zelkLoadImage(main, "later.png", kImageSmall)), Qt::red);
}

TEST_F(Images, AReplacedFileIsNeverServedStale)
{
    const QString path = Write(host.Path("button.bmp"), "bmp");
    EXPECT_EQ(ColorOf(zelkLoadImage({}, path, kImageSmall)), Qt::red);

    // Same path, same size, other content: an answer remembered by path alone would still be red.
    Write(path, "bmp", Qt::blue);
    EXPECT_EQ(ColorOf(zelkLoadImage({}, path, kImageSmall)), Qt::blue);

    // Ten bytes are less than the 14 of a BMP file header, so no earlier picture may be served in
    // place of the broken file.
    QFile::resize(path, 10);
    EXPECT_FALSE(zelkLoadImage({}, path, kImageSmall));
}

TEST_F(Images, AFileThatGivesNoImageIsToldOnceWithItsReason)
{
    // A header that promises a picture of 30000 by 30000 pixels, with hardly any data.
    static const char kHugePng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x75\x30\x00\x00\x75\x30\x08\x06"
        "\x00\x00\x00\x66\x27\xf8\xba\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x40\x05\x00\x00\x10\x00"
        "\x01\x39\xbd\x8f\x65\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The explicit length keeps the zero bytes inside the data, and the minus one drops the
    // terminator of the literal. Even at one byte per pixel, 30000 by 30000 would need 900 million
    // bytes.
    const struct
    {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"huge.png", QByteArray(kHugePng, sizeof kHugePng - 1),
         "its picture of 30000 by 30000 pixels would take more than 128 MB once decoded"},
        {"words.png", "not an image", "it is not a PNG, BMP or ICO image"},
    };
    for (const auto& [name, content, reason] : cases) {
        const QString path = host.Path(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Three loads in two sizes must leave a single line in the history, which the exact list
        // comparison below checks.
        for (const ImageSize size : {kImageSmall, kImageLarge, kImageSmall})
            EXPECT_FALSE(zelkLoadImage({}, path, size)) << name;
        EXPECT_EQ(host.History().filter("Image not loaded").filter(path),
                  QStringList("Image not loaded: " + path + ": " + reason));
    }
}

TEST_F(Images, AScopeMakesTheSameIconsAsTheDisk)
{
    Write(*GetIconFolder() + "/inner/small.png", "png");
    Write(*GetIconFolder() + "/large.png", "png", Qt::green);
    Write(host.Path("files/beside.bmp"), "bmp", Qt::blue);
    Write(host.Path("files/deeper/below.bmp"), "bmp", Qt::yellow);
    Write(host.Path("up.png"), "png", Qt::cyan);
    const QString main = host.Path("files/main.cuix");
    // Each file has its own colour, so a wrong pick shows. The rows mix names with and without an
    // extension, subfolders, both slashes, a parent folder, an empty and an absent name, and no
    // customization file.
    const struct
    {
        QString file;
        QString smallImage;
        QString largeImage;
    } cases[] = {
        {main, "inner/small.png", "large"},
        {main, "beside", ""},
        {main, "deeper/below.bmp", "beside"},
        {main, "../up.png", "./deeper/below"},
        {main, "DEFAULTICON", "absent"},
        {{}, "inner\\small", "beside"},
        {host.Path("other/x.cuix"), "beside", "large.png"},
    };
    // Reduces an icon to its sizes and one colour for each, which can be compared with ==.
    const auto colors = [](const QIcon& icon) {
        QList<QColor> colors;
        for (const QSize size : icon.availableSizes())
            colors << icon.pixmap(size).toImage().pixelColor(8, 8);
        return std::pair(icon.availableSizes(), colors);
    };
    for (const auto& [file, smallImage, largeImage] : cases) {
        // Taken before the scope opens. The scope ends with each row, so the next row's reference
        // is unscoped again.
        const auto unscoped = colors(zelkLoadIcon(file, smallImage, largeImage));
        const CNyImageLookupScope scope;
        EXPECT_EQ(colors(zelkLoadIcon(file, smallImage, largeImage)), unscoped) << smallImage.toStdString();
        // Asked a second time in the same scope, where the answer may come from what the first
        // call found.
        EXPECT_EQ(colors(zelkLoadIcon(file, smallImage, largeImage)), unscoped) << smallImage.toStdString();
    }
}
