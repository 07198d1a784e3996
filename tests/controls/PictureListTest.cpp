/*
 * Checks the image registry, the picture picker and the enlarged preview, mostly by reading pixels
 * from grabbed widgets. Images are registered under the address of a PictureInfo, and the picker
 * is given pointers to the same records. A choice comes back through OnNotify, which stores the
 * chosen name for the tests to compare.
 */
#include "controls/images/PictureList.h"

#include "controls/images/ShowPictureWnd.h"
#include "support/host/TestHost.h"

#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <gmock/gmock.h>

#include <deque>

namespace {

QPixmap Square(Qt::GlobalColor color, int side = kItemImageSize)
{
    QPixmap square(side, side);
    square.fill(color);
    return square;
}

QColor ColorAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

TEST(IndexImageList, AnImageGoesWithItsKeyAndTheListWithItsLastImage)
{
    PictureInfo kept;
    RegisterItemImage(&kept, Square(Qt::red));
    // A second image for the same key replaces the first, so the count below stays at 1.
    RegisterItemImage(&kept, Square(Qt::blue));
    {
        PictureInfo copy = kept;
        // The key is the address, so a copied record starts without an image. Its own image goes
        // when the copy leaves the scope.
        EXPECT_FALSE(HasItemImage(&copy));
        RegisterItemImage(&copy, Square(Qt::green));
    }
    EXPECT_EQ(CIndexImageList::Instance()->GetImageCount(), 1);
    EXPECT_EQ(GetItemImage(&kept).toImage().pixelColor(0, 0), QColor(Qt::blue));

    // A null pixmap removes the entry, and losing the last entry also ends the list itself.
    RegisterItemImage(&kept, {});
    EXPECT_EQ(CIndexImageList::Instance(), nullptr);
}

class PicturePicker : public testing::Test, private CNotifyWnd
{
protected:
    PicturePicker()
    {
        frame.resize(202, 100);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        AddPictures(20);
    }

    void AddPictures(int count)
    {
        for (int i = 0; i < count; ++i) {
            PictureInfo& picture = records.emplace_back();
            // Numbering continues over repeated calls, so a name matches its index. The tag shows
            // whether names are treated as markup.
            picture.m_strName = "<b>" + QString::number(pictures.size());
            RegisterItemImage(&picture, Square(Qt::red));
            pictures.push_back(&picture);
        }
        frame.SetPictures(pictures);
        QCoreApplication::processEvents();
    }

    int OnNotify(const Notification&) override
    {
        chosen << list.GetChosenPicture()->m_strName;
        return 0;
    }

    // A deque keeps its elements in place when it grows at the end. A vector could move them and
    // break both the image keys and the pointers in pictures.
    std::deque<PictureInfo> records;
    std::vector<const PictureInfo*> pictures;
    QStringList chosen;
    PictureListFrame frame{this, nullptr};
    PictureList& list = *frame.m_pList;
};

TEST_F(PicturePicker, ReportsThePictureUnderTheRelease)
{
    EXPECT_EQ(list.size(), QSize(194, 74));
    // With 8 columns of 24 pixels, (30, 30) is row 1, column 1, so picture 9. (150, 60) would be
    // picture 22 of 20, (193, 10) lies past the last column, and the last two points are outside
    // the list.
    for (const QPoint point : {QPoint(30, 30), QPoint(150, 60), QPoint(193, 10), QPoint(-5, 30), QPoint(10, -30)}) {
        QTest::mousePress(&list, Qt::LeftButton, {}, {10, 10});
        EXPECT_EQ(ColorAt(list, {21, 21}), QColor(Qt::red));
        QTest::mouseRelease(&list, Qt::LeftButton, {}, point);
    }
    EXPECT_THAT(chosen, testing::ElementsAre("<b>9"));

    QHelpEvent rest(QEvent::ToolTip, {30, 30}, list.mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&list, &rest);
    // Unescaped, Qt would take the name for rich text and swallow the tag.
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr("&lt;b&gt;9"));
    QToolTip::hideText();
}

TEST_F(PicturePicker, AddedPicturesCanBeReached)
{
    EXPECT_FALSE(frame.verticalScrollBar()->isVisible());
    AddPictures(10000);
    frame.ScrollToEnd();
    // The list is scrolled inside the frame, so the cell's position has to be mapped before
    // clicking through the window.
    const QPoint last = list.mapTo(&frame, list.GetCellRect(10019).center());
    EXPECT_EQ(ColorAt(frame, last), QColor(Qt::red));
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, last);
    EXPECT_THAT(chosen, testing::ElementsAre("<b>10019"));
}

TEST(PicturePreview, EnlargesPixelsAndKeepsThemWhenAFileCannotBeLoaded)
{
    const TestHost host;
    CShowPictureWnd preview(4, nullptr);
    const QColor face = preview.palette().button().color();
    preview.ShowBitmap(Square(Qt::red, 8));
    preview.ShowImageFile(host.Path("missing.png"));
    // At scale 4 the 8 pixel square covers 0 to 31. The missing file must leave it there.
    EXPECT_EQ(ColorAt(preview, {31, 31}), QColor(Qt::red));
    EXPECT_EQ(ColorAt(preview, {32, 31}), face);

    Square(Qt::blue, 40).save(host.Path("large.png"));
    preview.ShowImageFile(host.Path("large.png"));
    // Unscaled, the 40 pixel image would end at 39.
    EXPECT_EQ(ColorAt(preview, {63, 63}), QColor(Qt::blue));
    preview.Clear();
    EXPECT_EQ(ColorAt(preview, {0, 0}), face);
}

} // namespace
