#include "app/DrawingArea.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr QRgb kPaperColor = 0x232A33;
constexpr QRgb kMinorLineColor = 0x29313B;
constexpr QRgb kMajorLineColor = 0x343E4B;
constexpr int kMinorStep = 20;
constexpr int kMajorStep = 100;
constexpr int kTitlePadding = 48;
constexpr int kMaxTitleWidth = 240;

QPixmap GridTile()
{
    QPixmap tile(kMajorStep, kMajorStep);
    tile.fill(QColor(kPaperColor));
    QPainter painter(&tile);
    for (int at = kMajorStep - kMinorStep; at >= 0; at -= kMinorStep) {
        painter.setPen(QColor(at == 0 ? kMajorLineColor : kMinorLineColor));
        painter.drawLine(at, 0, at, kMajorStep);
        painter.drawLine(0, at, kMajorStep, at);
    }
    return tile;
}

/// The wanted place, brought into the area. New toolbars all want the same one, so when it is taken the search goes on
/// to the right and down, and from the top again.
QPoint FindFreePlace(QRect wanted, QSize area, const QRegion& taken)
{
    const QSize room = (area - wanted.size()).expandedTo({0, 0});
    const QPoint start(std::clamp(wanted.x(), 0, room.width()), std::clamp(wanted.y(), 0, room.height()));
    for (int down = 0; down <= room.height(); down += kMinorStep) {
        for (int right = 0; right <= room.width(); right += kMinorStep) {
            const QPoint place((start.x() + right) % (room.width() + 1), (start.y() + down) % (room.height() + 1));
            if (!taken.intersects(QRect(place, wanted.size())))
                return place;
        }
    }
    return start;
}

/// A floating toolbar's frame. Its size is fixed once its content is in, so nothing that its content does can move its
/// title bar or its edges; the base class would still work out the title bar anew on each change of the content's
/// layout and whenever it is asked for its size, and each time elide the title again.
class CFloatingFrame final : public QMdiSubWindow
{
public:
    /// What the base class makes of the flags of a tool window with a title and nothing else, in an area.
    static constexpr Qt::WindowFlags kFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    /// Made without a parent, for the base class works out its title bar, its edges and its menu anew for each parent
    /// that it is given, and the area gives it its own.
    CFloatingFrame() : QMdiSubWindow(nullptr, kFlags)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // At once, for the base class brings each entry of that menu up to date at each change of parent or state,
        // and tells the menu and the frame of each.
        setSystemMenu(nullptr);
    }

    /// Once the frame is in the area, where its title bar has its height.
    void Fix(const QString& title)
    {
        const int titleWidth = std::min(fontMetrics().horizontalAdvance(title) + kTitlePadding, kMaxTitleWidth);
        const QSize size = sizeHint().expandedTo({titleWidth, 0});
        setFixedSize(size);
        m_size = size;
        m_strTitle = title;
    }

    QSize sizeHint() const override { return m_size.isValid() ? m_size : QMdiSubWindow::sizeHint(); }
    QSize minimumSizeHint() const override { return m_size.isValid() ? m_size : QMdiSubWindow::minimumSizeHint(); }

protected:
    /// The title comes once the frame is on show. The base class elides it on every change above, and each time it
    /// works out where the frame can be grabbed, which it does again as the frame first shows.
    void showEvent(QShowEvent* event) override
    {
        QMdiSubWindow::showEvent(event);
        if (!m_strTitle.isNull())
            setWindowTitle(std::exchange(m_strTitle, {}));
    }

    bool event(QEvent* event) override
    {
        // A request of the frame's own layout can't change its fixed size either, but the base class would work out
        // its title bar and edges anew on it, and elide the title again.
        if (event->type() == QEvent::LayoutRequest && size() == m_size)
            return QWidget::event(event);
        return QMdiSubWindow::event(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The content's layout still gets the event; only the frame's answer to it is passed over.
        if (event->type() == QEvent::LayoutRequest && watched == widget() && size() == m_size)
            return false;
        return QMdiSubWindow::eventFilter(watched, event);
    }

private:
    QSize m_size;
    /// Until the frame first shows.
    QString m_strTitle;
};

} // namespace

CDrawingArea::CDrawingArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(GridTile());
    setFocusPolicy(Qt::NoFocus);
}

QWidget* CDrawingArea::AddFloating(QWidget* content, const QString& title, QPoint position)
{
    // The area takes the frame in while it is empty, for the frame measures itself anew as it comes in, and with its
    // content that would be a measure of every button.
    auto* frame = new CFloatingFrame;
    addSubWindow(frame, CFloatingFrame::kFlags);
    frame->setWidget(content);
    frame->Fix(title);
    frame->move(position);
    if (isVisible())
        Place(*frame);
    // A frame makes itself the active one as it comes into sight, and the area then deactivates every other frame,
    // each of which elides its title again: for the frames of a window, that would be quadratic in them. Their
    // activation waits instead, for the area to show or, when it is on show, for the frames added along with this one
    // to be in; the last of them is then activated once.
    frame->blockSignals(true);
    if (isVisible() && !std::exchange(m_bActivationPosted, true))
        QTimer::singleShot(0, this, &CDrawingArea::ActivateWaiting);
    frame->show();
    return frame;
}

void CDrawingArea::showEvent(QShowEvent* event)
{
    QMdiArea::showEvent(event);
    ActivateWaiting();
}

void CDrawingArea::ActivateWaiting()
{
    m_bActivationPosted = false;
    const QList<QMdiSubWindow*> frames = subWindowList();
    const bool waited = std::ranges::any_of(frames, &QObject::signalsBlocked);
    for (QMdiSubWindow* frame : frames)
        frame->blockSignals(false);
    if (waited)
        setActiveSubWindow(frames.back());
}

QSize CDrawingArea::sizeHint() const
{
    return QAbstractScrollArea::sizeHint();
}

QSize CDrawingArea::minimumSizeHint() const
{
    return QAbstractScrollArea::minimumSizeHint();
}

void CDrawingArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    Arrange();
}

void CDrawingArea::Place(QMdiSubWindow& frame)
{
    // The frames that came before it are in their places already, for each was placed as it came.
    QRegion taken;
    for (const QMdiSubWindow* other : subWindowList()) {
        if (other != &frame)
            taken += other->geometry();
    }
    frame.move(FindFreePlace(frame.geometry(), viewport()->size(), taken));
}

void CDrawingArea::Arrange()
{
    QRegion taken;
    for (QMdiSubWindow* frame : subWindowList()) {
        frame->move(FindFreePlace(frame->geometry(), viewport()->size(), taken));
        taken += frame->geometry();
    }
}
