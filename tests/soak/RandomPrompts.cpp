/*
 * Plays the user at the prompts that the program raises, with the side effects of real ones: the
 * focus moves and an event loop runs. ShowMessage and ChooseFile decide first and then put up an
 * empty box, while RunModal lets Work make gestures in the given dialog; both go through Run,
 * which acts from a timer inside exec. A gesture may raise a further prompt, so these calls can
 * nest. The constructor installs the object and the destructor restores the previous one, so
 * objects that overlap must end in reverse order.
 */
#include "RandomPrompts.h"

#include "Clock.h"
#include "Dice.h"
#include "Hands.h"
#include "Journal.h"
#include "base/ContextCommands.h"
#include "base/ResString.h"
#include "base/strings/Common.h"
#include "shell/shortcuts/CustomizeAccelDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kMostGesturesInDialog = 12;
/// The dialog of CUSTACC is a window of its own, with nothing around it to work instead.
constexpr int kMostGesturesInShortcutDialog = 40;

void SendPopupFocus(QEvent::Type type)
{
    QFocusEvent event(type, Qt::PopupFocusReason);
    if (QWidget* focus = QApplication::focusWidget())
        QCoreApplication::sendEvent(focus, &event);
}

bool IsSearch(const QAction& entry)
{
    return entry.data() == ID_CUI_FIND || entry.data() == ID_CUI_REPLACE;
}

bool IsWayOut(const QAbstractButton* button)
{
    // Labels carry a mnemonic mark: `&Close` must count as Close. text() returns a copy, so the
    // button keeps its label.
    return QStringList{"OK", "Cancel", "Close"}.contains(button->text().remove(u'&'));
}

void TypeSomewhere(QDialog& dialog, Hands& hands, Dice& dice)
{
    QList<QWidget*> edits = Seen<QWidget>(dialog);
    edits.removeIf([](QWidget* w) {
        return (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w)) || !IsSeen(user::CentreOf(w));
    });
    if (edits.isEmpty())
        return;
    user::Click(user::CentreOf(dice.OneOf(edits)));
    // A single letter is what a search finds most often.
    hands.Enter(dice.Percent(40) ? QString(dice.OneOf(QString("aeiln"))) : dice.Text());
}

void PressSomeButton(QDialog& dialog, Hands& hands, Dice& dice)
{
    QList<QAbstractButton*> buttons = Seen<QAbstractButton>(dialog);
    // A way out would end the dialog before its gestures are used up; Leave presses those.
    buttons.removeIf(IsWayOut);
    hands.Press(dice.OneOf(buttons));
}

void ClickRow(QDialog& dialog, Hands& hands, Dice& dice)
{
    QList<QAbstractItemView*> views = Seen<QAbstractItemView>(dialog);
    // A QHeaderView is an item view too, but has no rows to click; ClickHeader sees to it.
    views.removeIf([](const QAbstractItemView* view) { return view->inherits("QHeaderView") || !view->model(); });
    if (QAbstractItemView* view = dice.OneOf(views); view && view->model()->rowCount() > 0)
        hands.Click(hands.AnyRow(*view));
}

/// Sorts by a column.
void ClickHeader(QDialog& dialog, Hands&, Dice& dice)
{
    const QHeaderView* header = dice.OneOf(Seen<QHeaderView>(dialog));
    if (!header || header->count() == 0)
        return;
    const int section = dice.Below(header->count());
    // Aims at the middle of the section: one that starts at 120 and is 80 wide gives x = 160. The
    // start allows for scrolling, so a section out of view gives a point outside the header, on
    // which Click does nothing.
    Hands::Click({const_cast<QHeaderView*>(header),
                  {header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2}},
                 Qt::LeftButton);
}

void Resize(QDialog& dialog, Hands& hands, Dice& dice)
{
    // Equal minimum and maximum sizes mean a dialog of fixed size, which a person couldn't drag.
    if (dialog.minimumSize() != dialog.maximumSize())
        hands.Resize(dialog, {dice.Below(1000), dice.Below(700)});
}

struct Gesture
{
    int weight;
    void (*make)(QDialog&, Hands&, Dice&);
};

// The weights are relative and add up to 17, so PressSomeButton takes about 6 gestures in 17.
constexpr Gesture kGestures[] = {
    {2, TypeSomewhere},
    {6, PressSomeButton},
    {1, [](QDialog& dialog, Hands& hands, Dice& dice) { hands.Pick(dice.OneOf(Seen<QComboBox>(dialog))); }},
    {2, [](QDialog& dialog, Hands& hands, Dice&) { hands.Click(hands.AnySpot(dialog)); }},
    {1, [](QDialog&, Hands& hands, Dice&) { hands.PressAnyKey(); }},
    {3, ClickRow},
    {1, ClickHeader},
    {1, Resize},
};

} // namespace

RandomPrompts::RandomPrompts(Dice& dice, Journal& journal, Hands& hands, Clock& clock, FilesAtHand files)
    : m_dice(dice),
      m_journal(journal),
      m_hands(hands),
      m_clock(clock),
      m_files(std::move(files)),
      m_pPrevious(SetPrompts(this))
{}

RandomPrompts::~RandomPrompts()
{
    SetPrompts(m_pPrevious);
}

Answer RandomPrompts::ShowMessage(QWidget* parent, const MessageBox& message)
{
    // A box with nothing but OK leaves no choice. Where there are three answers, Cancel comes up
    // in 30 of 100 cases, Yes in 28 (40% of the other 70) and No in 42.
    const bool agrees = message.buttons == MessageButtons::Ok || m_dice.Percent(70);
    m_journal.Note((agrees ? "agrees to: " : "declines: ") + message.text);
    ShowEmptyBox(parent);
    if (message.buttons == MessageButtons::Ok || message.buttons == MessageButtons::OkCancel)
        return agrees ? Answer::Ok : Answer::Cancel;
    if (message.buttons == MessageButtons::YesNo)
        return agrees ? Answer::Yes : Answer::No;
    // Both let the operation go on.
    return !agrees ? Answer::Cancel : m_dice.Percent(40) ? Answer::Yes : Answer::No;
}

void RandomPrompts::ShowWhileWaiting(QWidget*, const QString& text, const std::function<bool()>& waiting)
{
    m_journal.Note("waits: " + text);
    // Input from the user stays queued until the wait is over, while timers and other events go
    // on. The loop ends only when `waiting` returns false.
    while (waiting())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString RandomPrompts::ChooseFile(QWidget* parent, const FileRequest& request)
{
    const QStringList& paths = request.purpose == FileRequest::Purpose::Save          ? m_files.toSaveAs
                               : request.filter == LoadResString(kStrImageFileFilter) ? m_files.images
                                                                                      : m_files.toOpen;
    // One time in ten the caller gets an empty path and must cope with having no file.
    const QString path = m_dice.Percent(90) ? m_dice.OneOf(paths) : QString();
    m_journal.Note("chooses the file " + path.section(u'/', -1));
    ShowEmptyBox(parent);
    return path;
}

QAction* RandomPrompts::TrackPopupMenu(QMenu& menu, QPoint)
{
    QList<QAction*> entries = menu.actions();
    entries.removeIf([](const QAction* entry) { return entry->isSeparator() || !entry->isEnabled(); });
    QAction* chosen = m_dice.Percent(95) ? m_dice.OneOf(entries) : nullptr;
    // Find and Replace end nearly every menu, and would come up far too often.
    for (int retry = 0; retry < 2 && chosen && IsSearch(*chosen); ++retry)
        chosen = m_dice.OneOf(entries);
    // The wish is cleared even if no entry matches, so it can't reach a later menu. A match
    // overrides the draw, also where that chose nothing; of several matches the last one wins.
    const QString preferred = std::exchange(m_preferred, {});
    for (QAction* entry : entries) {
        if (!preferred.isEmpty() && entry->text().startsWith(preferred))
            chosen = entry;
    }
    if (chosen)
        m_journal.Count("menu: " + chosen->data().toString() + ' ' + chosen->text());

    // A real menu would be made the active window here, which no window manager does.
    SendPopupFocus(QEvent::FocusOut);
    // Whatever the loss of focus has set off runs here, before the focus returns and before the
    // caller learns the choice.
    user::Settle();
    if (m_dice.Percent(50))
        m_clock.Advance();
    SendPopupFocus(QEvent::FocusIn);
    return chosen;
}

bool RandomPrompts::RunModal(QDialog& dialog)
{
    m_journal.Count("dialog: " + dialog.windowTitle());
    Run(dialog, [&] { Work(dialog); });
    return dialog.result() == QDialog::Accepted;
}

void RandomPrompts::ShowEmptyBox(QWidget* parent)
{
    QDialog box(parent);
    // Gives the box a control that can take the focus. The box owns it.
    new QPushButton(&box);
    Run(box, [] {});
}

void RandomPrompts::Run(QDialog& dialog, const std::function<void()>& user)
{
    // The window may be destroyed while the dialog runs, hence the QPointer.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    // Fires once exec runs its loop. The captures by reference hold because exec keeps this frame
    // alive, and with the dialog as context the timer dies with it.
    QTimer::singleShot(0, &dialog, [&] {
        m_hands.ReturnTo(&dialog);
        m_clock.Advance();
        user();
        if (dialog.isVisible())
            dialog.QDialog::done(QDialog::Rejected);
    });
    dialog.exec();
    if (previous)
        previous->activateWindow();
    // The window manager's answer usually arrives after the code that asked has finished, but not always.
    if (m_dice.Percent(30))
        QCoreApplication::processEvents();
}

void RandomPrompts::Work(QDialog& dialog)
{
    const auto check = [&] {
        if (m_check)
            m_check();
        // After a failure no further gesture is made, so the journal ends close to its cause.
        return !testing::Test::HasFailure();
    };
    TypeSomewhere(dialog, m_hands, m_dice);
    const bool isShortcutDialog = dynamic_cast<const CCustomizeAccelDlg*>(&dialog);
    int left = m_dice.Below(isShortcutDialog ? kMostGesturesInShortcutDialog : kMostGesturesInDialog);
    for (; left > 0 && dialog.isVisible() && check(); --left) {
        m_dice.Weighted(kGestures).make(dialog, m_hands, m_dice);
        // Closes a list or menu that the gesture left open, which would otherwise take the next
        // one.
        m_hands.ReturnTo(&dialog);
    }
    if (dialog.isVisible() && check())
        Leave(dialog);
    // Its buttons may be cut off, and the window manager's close box is always there.
    if (dialog.isVisible()) {
        m_journal.Note("closes the window");
        dialog.close();
    }
}

void RandomPrompts::Leave(QDialog& dialog)
{
    QList<QAbstractButton*> buttons = Seen<QAbstractButton>(dialog);
    buttons.removeIf(std::not_fn(IsWayOut));
    const auto ok = std::ranges::find(buttons, "OK", &QAbstractButton::text);
    // With OK and Cancel on show, OK is pressed in about 80 of 100 cases: 60 directly, and half of
    // the other 40. If no way out is seen, nothing is pressed and Work closes the window.
    m_hands.Press(ok != buttons.end() && m_dice.Percent(60) ? *ok : m_dice.OneOf(buttons));
}
