/*
 * Keeps the current picture as an image and paints it with each pixel enlarged to a square; the
 * calls that change it only store it and ask for a repaint.
 */
#include "controls/images/ShowPictureWnd.h"

#include "controls/images/IndexImageList.h"
#include "services/Images.h"

#include <QPainter>

CShowPictureWnd::CShowPictureWnd(int cellSize, QWidget* parent) : QWidget(parent), m_nCellSize(cellSize)
{
    setFixedSize(kItemImageSize * cellSize, kItemImageSize * cellSize);
}

void CShowPictureWnd::Clear()
{
    m_pixels = {};
    update();
}

void CShowPictureWnd::ShowBitmap(const QPixmap& bitmap)
{
    if (bitmap.isNull())
        return;
    m_pixels = bitmap.toImage();
    update();
}

void CShowPictureWnd::ShowImageFile(const QString& name, const QString& basePath)
{
    ShowBitmap(zelkLoadImage(basePath, name, kImageSmall).pixmap);
}

void CShowPictureWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    // With a cell size of 8, the pixel at (3, 2) fills the square from (24, 16).
    painter.scale(m_nCellSize, m_nCellSize);
    painter.drawImage(QPoint(), m_pixels);
}
