/*
 * Turns throws of the dice into mouse and keyboard input and notes in the journal what it does.
 * AnySpot, AnySpotOf and AnyRow choose where to point, and the click methods check that spot again
 * with IsSeen before they act. A method that returns bool gives false when it found nothing to act
 * on and sent no input.
 */
#include "Hands.h"

#include "Dice.h"
#include "Journal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace {

// Down stands here twice, so it is drawn twice as often as any other entry.
constexpr QKeyCombination kKeys[] = {Qt::Key_Up,
                                     Qt::Key_Down,
                                     Qt::Key_Down,
                                     Qt::Key_Left,
                                     Qt::Key_Right,
                                     Qt::Key_Home,
                                     Qt::Key_End,
                                     Qt::Key_PageDown,
                                     Qt::Key_Tab,
                                     Qt::Key_Backtab,
                                     Qt::Key_Space,
                                     Qt::Key_F2,
                                     Qt::Key_F4,
                                     Qt::Key_Return,
                                     Qt::Key_Escape,
                                     Qt::Key_Delete,
                                     Qt::Key_Backspace,
                                     Qt::Key_Menu,
                                     Qt::Key_L,
                                     Qt::Key_Plus,
                                     Qt::Key_Asterisk,
                                     Qt::CTRL | Qt::Key_A,
                                     Qt::CTRL | Qt::Key_O,
                                     Qt::CTRL | Qt::Key_Z,
                                     Qt::CTRL | Qt::Key_Tab,
                                     Qt::SHIFT | Qt::Key_Down,
                                     Qt::SHIFT | Qt::Key_F10};

QString Describe(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
}

/// Where a person would click the widget: at `preferred` when that shows, else amid what shows of it.
std::optional<user::Spot> SpotToHit(QWidget* widget, QPoint preferred)
{
    if (!widget)
        return std::nullopt;
    // The visible region can have holes, so even the centre of its bounds has to pass IsSeen.
    for (const QPoint point : {preferred, widget->visibleRegion().boundingRect().center()}) {
        if (IsSeen({widget, point}))
            return user::Spot{widget, point};
    }
    return std::nullopt;
}

} // namespace

bool IsSeen(user::Spot spot)
{
    if (!spot.widget || !spot.widget->isVisible())
        return false;
    QWidget* window = spot.widget->window();
    const QPoint point = spot.widget->mapTo(window, spot.point);
    if (!window->rect().contains(point))
        return false;
    // A child of the widget may lie on top, such as the line edit of a combo box, but a sibling
    // that covers it may not. Null means that no child of the window is at the point.
    const QWidget* top = window->childAt(point);
    return !top || top == spot.widget || spot.widget->isAncestorOf(top);
}

user::Spot Hands::AnySpot(QWidget& window)
{
    // OneOf gives null for an empty list; the window itself then takes the place of the control.
    QWidget* control = m_dice.OneOf(Seen<QWidget>(window));
    return AnySpotOf(control ? *control : window);
}

user::Spot Hands::AnySpotOf(QWidget& control)
{
    constexpr int kTries = 8;
    QWidget* target = &control;
    QPoint point;
    // Seven tries go to the control and, if all of them miss, the eighth to the window.
    for (int tries = kTries; tries > 0; --tries) {
        point = {m_dice.Below(target->width()), m_dice.Below(target->height())};
        if (IsSeen({target, point}))
            break;
        // What shows of the control is too little to hit, so the point falls anywhere in the window.
        if (tries == 2)
            target = control.window();
    }
    m_journal.Note(QString::asprintf("at %d, %d of ", point.x(), point.y()) + Describe(target));
    // Given in window coordinates, so a later IsSeen accepts whichever child lies at the point.
    return {target->window(), target->mapTo(target->window(), point)};
}

user::Spot Hands::AnyRow(QAbstractItemView& view)
{
    const QAbstractItemModel& model = *view.model();
    const int row = m_dice.Below(model.rowCount());
    // The remainder keeps the column in range: 1 % 3 is 1, but 1 % 1 is 0 in a view with a single
    // column. An empty model leaves the index invalid.
    const QModelIndex index = model.index(row, m_dice.Percent(70) ? 1 % model.columnCount() : 0);
    m_journal.Note("at the row " + index.data().toString() + " of " + Describe(&view));
    // Must come before visualRect, whose result depends on the scroll position.
    view.scrollTo(index);
    return {view.viewport(), view.visualRect(index).center()};
}

bool Hands::Click(user::Spot spot)
{
    if (!IsSeen(spot))
        return false;
    // Of 100 clicks about 15 are double, 13 have a modifier (15 percent of the other 85) and 72
    // are plain.
    if (m_dice.Percent(15)) {
        m_journal.Note("twice");
        user::DoubleClick(spot);
    } else if (m_dice.Percent(15)) {
        m_journal.Note("with Ctrl or Shift");
        user::Click(spot, Qt::LeftButton, m_dice.Percent(50) ? Qt::ControlModifier : Qt::ShiftModifier);
    } else {
        user::Click(spot);
    }
    return true;
}

bool Hands::Click(user::Spot spot, Qt::MouseButton button)
{
    if (!IsSeen(spot))
        return false;
    // A context menu run with exec would keep user::Click from returning. With its default
    // interval of 0 the timer fires inside the menu's own event loop and closes it, and Clock lets
    // such a timer through. It stops when the method returns.
    QTimer dismisser;
    dismisser.callOnTimeout([] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
    });
    dismisser.start();
    user::Click(spot, button);
    return true;
}

bool Hands::DoubleClick(user::Spot spot)
{
    if (!IsSeen(spot))
        return false;
    user::DoubleClick(spot);
    return true;
}

bool Hands::Press(QAbstractButton* button)
{
    // Near the left edge, where a check box takes a click too.
    const std::optional<user::Spot> spot = SpotToHit(button, {8, button ? button->height() / 2 : 0});
    if (!spot)
        return false;
    // Read before the click, which may delete the button. Without a tool tip, "&Save" counts as
    // "Save".
    m_journal.Count("button: " + (button->toolTip().isEmpty() ? button->text().remove(u'&') : button->toolTip()));
    user::Click(*spot);
    return true;
}

bool Hands::Pick(QComboBox* combo)
{
    if (!combo || combo->count() == 0 || !SpotToHit(combo, combo->rect().center()))
        return false;
    const QString entry = combo->itemText(m_dice.Below(combo->count()));
    m_journal.Note("picks " + entry + " in " + Describe(combo));
    user::Pick(*combo, entry);
    return true;
}

void Hands::PressAnyKey()
{
    Press(m_dice.OneOf(kKeys));
}

void Hands::Press(QKeyCombination key)
{
    // Noted before the key is sent, as the key may move the focus.
    m_journal.Note(QKeySequence(key).toString() + " in " + Describe(QApplication::focusWidget()));
    if (QGuiApplication::focusWindow())
        user::Key(key.key(), key.keyboardModifiers());
}

bool Hands::Enter(const QString& text)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !(focus->inherits("QLineEdit") || focus->inherits("QPlainTextEdit")))
        return false;
    m_journal.Note("enters \"" + text + '"');
    // Pasting over the selection replaces the old text in one step, whatever characters the new
    // one holds. An empty text leaves nothing to paste, so Backspace deletes the selection
    // instead.
    QApplication::clipboard()->setText(text);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        user::Key(Qt::Key_Backspace);
    else
        user::Key(Qt::Key_V, Qt::ControlModifier);
    return true;
}

void Hands::FinishTyping()
{
    // With the 65 percent below, Return ends 39 entries in 100, Tab and Escape 13 each, and 35
    // stay open.
    constexpr Qt::Key kEndings[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape};
    if (m_dice.Percent(65))
        Press(m_dice.OneOf(kEndings));
}

void Hands::Resize(QWidget& window, QSize size)
{
    m_journal.Note(
        QString::asprintf("resizes %s to %d x %d", qPrintable(Describe(&window)), size.width(), size.height()));
    window.resize(size);
    user::Settle();
}

void Hands::ReturnTo(QWidget* window)
{
    // Closing popups and settling can delete the window, hence the guarded pointer.
    const QPointer<QWidget> target = window;
    // Popups can nest; closing the top one makes the one beneath it active.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    user::Settle();
    if (target && target->isVisible() && QGuiApplication::focusWindow() != target->windowHandle()) {
        target->activateWindow();
        user::Settle();
    }
}
