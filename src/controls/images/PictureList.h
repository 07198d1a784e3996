#pragma once

#include "controls/Notify.h"
#include "controls/PixelScrollArea.h"
#include "controls/images/IndexImageList.h"

#include <QWidget>

#include <vector>

/// A picture was clicked; PictureList::GetChosenPicture() tells which.
inline constexpr int PICN_SELECT = 0x401;

/// One button image that the picker offers. Its image is registered under the record itself.
struct PictureInfo final : CItemImageKey
{
    /// The name of the small image: unique in the picker, and the tooltip of its cell.
    QString m_strName;
    /// The name of the large image that goes with it.
    QString m_strPath;
    /// The name without its folders.
    QString m_strFileName;
    /// The index of the working copy that names the image.
    int m_nData = 0;
};

/// The picker of button images: a grid of square cells, as many to a row as fit, with hover and press feedback. The
/// arrow keys move a cursor over the cells, and Space or Enter picks the picture under it as a click does.
class PictureList final : public QWidget, public CNotifySender
{
public:
    static constexpr int kCellSize = 24;

    explicit PictureList(QWidget* parent);

    /// The records stay the caller's and must outlive their time in the list.
    void SetPictures(std::vector<const PictureInfo*> pictures);
    /// The picture last reported with PICN_SELECT; null before the first.
    const PictureInfo* GetChosenPicture() const { return m_pChosen; }

    /// Takes as many columns as fit into `width`, and the height that its pictures then need.
    void FitToWidth(int width);
    QRect GetCellRect(int index) const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kNoCell = -1;

    int Count() const { return static_cast<int>(m_pictures.size()); }
    /// kNoCell unless the point lies in a cell that holds a picture.
    int IndexAt(QPoint point) const;
    void ResizeToGrid();
    void TrackPointer(const QMouseEvent& event);
    void SetHover(int index, bool pressed);
    void PaintGridLines(QPainter& painter, int firstRow, int lastRow) const;
    void MoveCursor(int index);
    void Choose(int index);

    std::vector<const PictureInfo*> m_pictures;
    const PictureInfo* m_pChosen = nullptr;
    int m_nColumns = 1;
    int m_nRows = 0;
    int m_nHover = kNoCell;
    /// Where the keyboard is: the cell picked last, or moved to with the arrow keys.
    int m_nCursor = kNoCell;
    bool m_bPressed = false;
};

/// Scrolls a picture list, and keeps it as wide as there is room for.
class PictureListFrame final : public CPixelScrollArea
{
public:
    /// `owner` hears from the list, under the id IDC_PICTURE_LIST.
    PictureListFrame(CNotifyWnd* owner, QWidget* parent);

    /// Hands the pictures to the list, and makes them all reachable by scrolling.
    void SetPictures(std::vector<const PictureInfo*> pictures);

    PictureList* const m_pList;

protected:
    void LayoutContent() override;
};
