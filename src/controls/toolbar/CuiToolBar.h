#pragma once

#include "controls/Notify.h"

#include <QComboBox>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <optional>

enum ToolBarNotification
{
    CTBN_BUTTONMOVED = 0x401, ///< m_nPressedButton was dragged before or after m_nDropButton, as m_bDropBefore says.
    CTBN_BUTTONCLICK = 0x402, ///< m_nPressedButton was clicked.
};

struct ToolBarButton
{
    enum Kind
    {
        kButton,
        kSeparator,
        kControl,
    };

    Kind kind = kButton;
    QPixmap image; ///< A button without one is blank.
    QString toolTip;
};

/// The empty combo box that stands for a control in the strip. The mouse goes through it to the strip, so that it
/// is clicked, dragged and asked for its tooltip like a button.
class CCuiToolComBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit CCuiToolComBox(QWidget* parent);

    void showPopup() override {}
};

/// The toolbar preview: a small captioned strip of buttons that the user can click, and drag to another place.
/// It only reports a move; the owner changes the toolbar and fills the strip again, which it may do while notified.
/// The arrow keys click the next or the previous button.
class CCuiToolBar final : public QWidget, public CNotifySender
{
    Q_OBJECT

public:
    explicit CCuiToolBar(QWidget* parent = nullptr);

    /// Also gives the strip the size that they need.
    void SetButtons(const QString& caption, QList<ToolBarButton> buttons);
    const QString& GetCaption() const { return m_strCaption; }
    const QList<ToolBarButton>& GetButtons() const { return m_buttons; }
    QRect GetButtonRect(int button) const { return m_buttonRects.value(button); }
    /// The button at the point; -1 for none.
    int HitTestButton(QPoint point) const;

    int m_nPressedButton = -1;
    int m_nDropButton = -1;
    bool m_bDropBefore = false;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsInLeftHalf(int button, QPoint point) const;
    void Drop(int button, QPoint point);
    void DrawButton(QPainter& painter, int button) const;
    void DrawInsertMark(QPainter& painter) const;

    QString m_strCaption;
    QList<ToolBarButton> m_buttons;
    QList<QRect> m_buttonRects;
    QList<CCuiToolComBox*> m_previewItems;
    int m_nHotButton = -1;
    /// The button that the keyboard is on: the one clicked last, while there is one.
    int m_nKeyButton = -1;
    /// The left button went down on m_nPressedButton and is still held.
    bool m_bPressed = false;
    /// The pointer has left the pressed button since.
    bool m_bMoved = false;
    std::optional<int> m_nMarkX;
};
