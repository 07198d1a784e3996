#pragma once

#include <QMdiArea>

class QMdiSubWindow;

/// Where the drawing would be: an empty grid, over which the floating toolbars lie.
class CDrawingArea final : public QMdiArea
{
public:
    explicit CDrawingArea(QWidget* parent);

    /// Shows the content in a small movable frame, as near to the position as the area allows. Returns the frame.
    QWidget* AddFloating(QWidget* content, const QString& title, QPoint position);

    /// Those of an empty area. The frames lie over the drawing and are kept in sight by moving them, so they need not
    /// widen the window, and asking each of them for its size on every change of the layout would cost a title's
    /// elision per frame each time.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// Keeps the frames in sight and apart.
    void Arrange();
    /// The same for a frame that has just been added.
    void Place(QMdiSubWindow& frame);
    /// Lets the frames that were added meanwhile tell the area of their state, and activates the last of them.
    void ActivateWaiting();

    bool m_bActivationPosted = false;
};
