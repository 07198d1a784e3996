#pragma once

#include <QImage>
#include <QWidget>

/// The enlarged preview of a small button image: each of its 16 by 16 pixels is painted as a square.
class CShowPictureWnd final : public QWidget
{
public:
    /// `cellSize` is the side of one square; the window takes the size of all of them.
    CShowPictureWnd(int cellSize, QWidget* parent);

    void Clear();
    /// Shows the top left of a larger bitmap. A null bitmap leaves the previous picture.
    void ShowBitmap(const QPixmap& bitmap);
    /// Shows an image, scaled to fit, as the customization file at `basePath` calls it. One that can't be loaded leaves
    /// the previous picture.
    void ShowImageFile(const QString& name, const QString& basePath = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const int m_nCellSize;
    QImage m_pixels;
};
