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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Keeps the frames in sight and apart.
    void Arrange();
    /// The same for a frame that has just been added.
    void Place(QMdiSubWindow& frame);
};
