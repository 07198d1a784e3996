/*
 * Plays one walk through the editor, a step for each call of Step; the seed sets the dice and
 * picks the file set. While no dialog is open, a step may work the shortcut dialog as a whole.
 * Otherwise it opens the editor if needed, makes one move, hands the keyboard back and checks the
 * invariants. A move returns false when it has no place on the page, and MakeMove draws again.
 * BeginStep and EndStep bracket what the journal counts, so each path through Step must reach an
 * EndStep.
 */
#include "RandomUser.h"

#include "Journal.h"
#include "services/LoadedSections.h"
#include "shell/CUIDlg.h"
#include "shell/shortcuts/CustomizeAccelDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPointer>
#include <QTabBar>

namespace {

/// The installed files are several times as large as the others, and as slow to check.
FileSet FileSetOf(unsigned seed)
{
    constexpr FileSet kSets[] = {FileSet::kInstalled, FileSet::kSample, FileSet::kHostile,
                                 FileSet::kHostile,   FileSet::kSample, FileSet::kHostile};
    // Six seeds in a row cover the table once: seed 7 gives index 1, kSample. One seed in six gets
    // the installed files.
    return kSets[seed % std::size(kSets)];
}

} // namespace

// The weights add up to 187, so "edit a property" is drawn about 30 times in 187. Moves that find
// no place are drawn again, which shifts the real shares. The names also serve as keys of the
// journal's tallies, so two moves with one name would be counted together.
const RandomUser::Move RandomUser::kMoves[] = {
    {"select a node", 8, &RandomUser::SelectNode},
    {"use a node's menu", 24, &RandomUser::UseNodeMenu},
    {"use a file's menu", 2, &RandomUser::UseFileMenu},
    {"copy and paste", 10, &RandomUser::CopyAndPaste},
    {"rename a node", 6, &RandomUser::RenameNode},
    {"press Delete", 2, &RandomUser::PressDelete},
    {"drag a node", 16, &RandomUser::DragNode},
    {"tick a box", 16, &RandomUser::TickBox},
    {"work on a shortcut", 3, &RandomUser::WorkOnShortcut},
    {"click a row", 3, &RandomUser::ClickRow},
    {"use a row's menu", 5, &RandomUser::UseRowMenu},
    {"edit a row", 3, &RandomUser::EditRow},
    {"drag a command", 8, &RandomUser::DragCommand},
    {"use a preview", 20, &RandomUser::UsePreview},
    {"edit a property", 30, &RandomUser::EditProperty},
    {"search the commands", 1, &RandomUser::Search},
    {"press a button", 6, &RandomUser::PressButton},
    {"open a file in a panel", 4, &RandomUser::OpenPanelFile},
    {"pick an entry", 2, &RandomUser::PickEntry},
    {"press keys", 5, &RandomUser::PressKeys},
    {"click anywhere", 3, &RandomUser::ClickAnywhere},
    {"drag anywhere", 1, &RandomUser::DragAnywhere},
    {"switch the tab", 4, &RandomUser::SwitchTab},
    {"visit another window", 1, &RandomUser::VisitOtherWindow},
    {"resize the dialog", 1, &RandomUser::Resize},
    {"apply", 2, &RandomUser::Apply},
    {"end the dialog", 1, &RandomUser::EndDialog},
};

RandomUser::RandomUser(unsigned seed, Journal& journal)
    : m_dice(seed),
      m_journal(journal),
      m_prompts(m_dice, journal, m_hands, m_clock, PrepareFiles(m_editor.host, FileSetOf(seed), m_dice))
{
    journal.BeginWalk(seed, NameOf(FileSetOf(seed)));
    // The clipboard outlives this object. What an earlier walk has copied could otherwise be
    // pasted here, and the seed would no longer settle the outcome.
    QApplication::clipboard()->clear();
    m_prompts.CheckAfterEachGesture([] {
        // The check runs after gestures in other dialogs too, so it searches for a visible
        // shortcut dialog and does nothing if there is none.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (const auto* dialog = dynamic_cast<const CCustomizeAccelDlg*>(window); dialog && dialog->isVisible())
                Invariants::CheckShortcutDialog(*dialog);
        }
    });
}

void RandomUser::Step(int number)
{
    if (!m_editor.IsOpen() && m_dice.Percent(30)) {
        WorkShortcutDialog(number);
        return;
    }
    if (!m_editor.IsOpen())
        OpenDialog();
    // The move may end the dialog and destroy it. The pointer is then null, and ReturnTo gives the
    // keyboard to no window.
    const QPointer<QWidget> dialog = &m_editor.Dialog();
    MakeMove(number);
    m_hands.ReturnTo(dialog);
    if (m_dice.Percent(70))
        m_clock.Advance();

    // Asked again after the move and the clock, for either may have closed the editor. From then
    // on only the host's files are left to check.
    if (m_editor.IsOpen())
        m_invariants.Check(m_editor.Dialog());
    else
        Invariants::CheckHost();
    // Only this call resets the flag, so a change that the check in OpenDialog has met counts for
    // this step too.
    m_journal.EndStep(m_invariants.TakeChanged());
}

void RandomUser::OpenDialog()
{
    // The repeats are weights: CUI is run 4 times in 7, the others once each.
    constexpr const char* kCommands[] = {"CUI", "CUI", "CUI", "CUI", "CUIEXPORT", "CUIIMPORT", "QUICKCUI"};
    const QString command = m_dice.OneOf(kCommands);
    m_journal.Note("runs " + command);
    m_editor.Run(command);
    // Besides checking the fresh dialog, this puts its files under watch before the first move, so
    // that the move's changes have a base to be compared with.
    m_invariants.Check(m_editor.Dialog());
}

/// CUSTACC changes the host's files themselves, and its dialog is modal: the whole of it is one step, and the
/// prompts check it after each gesture.
void RandomUser::WorkShortcutDialog(int number)
{
    std::vector<std::unique_ptr<CNyCustSection>> before;
    for (const CNyCustSection* file : GetLoadedSections().GetAll()) {
        before.push_back(CNyCustSection::CreateCustSection());
        // A copy of the content is needed, as a pointer to the host's file would show its later
        // state.
        before.back()->CopyFrom(file);
    }
    m_journal.BeginStep(number, "work the shortcut dialog");
    m_journal.Note("runs CUSTACC");
    m_editor.Run("CUSTACC");
    m_hands.ReturnTo(nullptr);
    Invariants::CheckHost();

    const std::vector<CNyCustSection*> after = GetLoadedSections().GetAll();
    // Files are compared by position, so the sizes must agree first; a different count is a change
    // in itself and skips the loop.
    bool changed = after.size() != before.size();
    for (size_t index = 0; !changed && index < after.size(); ++index)
        changed = !after[index]->IsEqualTo(before[index].get());
    m_journal.EndStep(changed);
}

void RandomUser::MakeMove(int number)
{
    // Ends because some moves, such as PressKeys, return true in any case. A failed try is
    // overwritten by the next BeginStep under the same number.
    for (;;) {
        const Move& move = m_dice.Weighted(kMoves);
        m_journal.BeginStep(number, move.name);
        if ((this->*move.make)())
            return;
    }
}

bool RandomUser::PressButton()
{
    // The buttons of the dialog itself have moves of their own, so these only come up now and then.
    QList<QAbstractButton*> buttons = Seen<QAbstractButton>(m_editor.Dialog());
    // Three times in four the dialog's direct children are left out, which leaves the buttons
    // inside its panes.
    if (m_dice.Percent(75))
        buttons.removeIf([&](const QWidget* button) { return button->parent() == &m_editor.Dialog(); });
    return m_hands.Press(m_dice.OneOf(buttons));
}

bool RandomUser::OpenPanelFile()
{
    QList<QAbstractButton*> buttons = Seen<QAbstractButton>(m_editor.Dialog());
    buttons.removeIf([](const QWidget* button) { return button->objectName() != "IDC_PANEL_OPEN"; });
    return m_hands.Press(m_dice.OneOf(buttons));
}

bool RandomUser::PickEntry()
{
    QList<QComboBox*> combos = Seen<QComboBox>(m_editor.Dialog());
    // A combo box without entries has nothing to pick.
    combos.removeIf([](const QComboBox* combo) { return combo->count() == 0; });
    return m_hands.Pick(m_dice.OneOf(combos));
}

bool RandomUser::PressKeys()
{
    for (int left = 1 + m_dice.Below(4); left > 0; --left)
        m_hands.PressAnyKey();
    return true;
}

bool RandomUser::ClickAnywhere()
{
    const user::Spot spot = m_hands.AnySpot(m_editor.Dialog());
    if (m_dice.Percent(80))
        m_hands.Click(spot);
    else
        Hands::Click(spot, Qt::RightButton);
    return true;
}

bool RandomUser::DragAnywhere()
{
    const user::Spot from = m_hands.AnySpot(m_editor.Dialog());
    const user::Spot to = m_hands.AnySpot(m_editor.Dialog());
    // The target was drawn beforehand, so the drag ends there even if the page changes on the way.
    Drag(from, [&] { return to; });
    return true;
}

bool RandomUser::SwitchTab()
{
    const QStringList tabs = m_editor.Tabs();
    // With a single tab there is nothing to switch to, so the button that expands the dialog is
    // pressed instead.
    if (tabs.size() == 1)
        return m_hands.Press(m_editor.Dialog().findChild<QAbstractButton*>("IDC_EXPAND"));
    // The first tab has the most to offer.
    const QString tab = m_dice.Percent(30) ? tabs.first() : m_dice.OneOf(tabs);
    const auto* bar = m_editor.Dialog().findChild<QTabBar*>();
    // The switch itself goes through ShowTab, so this test is what keeps the move from using a tab
    // that is cut off or covered.
    if (!IsSeen({const_cast<QTabBar*>(bar), bar->tabRect(static_cast<int>(tabs.indexOf(tab))).center()}))
        return false;
    m_journal.Count("tab: " + tab);
    m_editor.ShowTab(tab);
    return true;
}

bool RandomUser::VisitOtherWindow()
{
    m_journal.Note("and comes back");
    // The window lives only for this move. Step gives the keyboard back to the dialog afterwards.
    QWidget other;
    other.show();
    m_hands.ReturnTo(&other);
    m_clock.Advance();
    return true;
}

bool RandomUser::Resize()
{
    m_hands.Resize(m_editor.Dialog(), {m_dice.Below(1300), m_dice.Below(900)});
    return true;
}

bool RandomUser::Apply()
{
    return m_hands.Press(user::FindButton(m_editor.Dialog(), "Apply"));
}

bool RandomUser::EndDialog()
{
    // The close box comes up in 25 of 100 cases, OK in about 52 (70% of the other 75) and Cancel
    // in about 23.
    if (m_dice.Percent(25)) {
        m_journal.Count("button: the close box");
        m_editor.CloseWindow();
        return true;
    }
    return m_hands.Press(user::FindButton(m_editor.Dialog(), m_dice.Percent(70) ? "OK" : "Cancel"));
}

void RandomUser::Drag(user::Spot from, const std::function<user::Spot()>& findTarget)
{
    // The callback runs in the course of the drag, so the clock can advance or a key arrive before
    // the drop.
    user::Drag(from, findTarget, [this] {
        if (m_dice.Percent(20))
            m_clock.Advance();
        if (m_dice.Percent(5))
            m_hands.PressAnyKey();
    });
}
