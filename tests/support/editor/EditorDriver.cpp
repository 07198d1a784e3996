/*
 * Works the editor's dialog as a user would: it opens it by running a command, looks up visible
 * controls by name, label or path, and turns them into spots for simulated mouse and keys. Nothing
 * that is looked up is kept, since the dialog may rebuild its controls between two calls. A lookup
 * that fails throws, which ends the test there, so callers need no null checks. Replies to menus
 * and questions are queued before the click that brings them up.
 */
#include "support/editor/EditorDriver.h"

#include "base/ResString.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "services/Module.h"
#include "shell/CUIDlg.h"
#include "shell/Launcher.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

/// Ends the test, which can't go on without the thing.
[[noreturn]] void Missing(const QString& what)
{
    // GoogleTest reports the exception as a failure of the running test. As this never returns,
    // lookups can give references.
    throw std::runtime_error("The user finds no " + what.toStdString());
}

/// From left to right, and from top to bottom.
template <class T>
QList<T*> VisibleChildren(const QWidget& window)
{
    // The cast goes by the C++ type, so T needs no meta-object of its own.
    QList<T*> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* widget = dynamic_cast<T*>(child); widget && widget->isVisible())
            found << widget;
    }
    std::ranges::sort(found, {}, [](const QWidget* widget) {
        const QPoint corner = widget->mapToGlobal(QPoint());
        return std::pair(corner.x(), corner.y());
    });
    return found;
}

// "Line" is the first child with that label, "Line[1]" the second, and "[2]" the third child
// whatever its label. A label that itself ends in a bracketed number is therefore read as a
// counted one.
QTreeWidgetItem* FindChild(const QTreeWidgetItem& parent, const QString& step)
{
    static const QRegularExpression numbered(R"(^(.*)\[(\d+)\]$)");
    const QRegularExpressionMatch match = numbered.match(step);
    const QString label = match.hasMatch() ? match.captured(1) : step;
    int skip = match.captured(2).toInt();
    for (int i = 0; i < parent.childCount(); ++i) {
        // `skip` goes down only on a match: for "Line[1]" it is 1 at the first "Line" and 0 at the
        // second, which is returned.
        if ((label.isEmpty() || parent.child(i)->text(0) == label) && skip-- == 0)
            return parent.child(i);
    }
    return nullptr;
}

/// A label may hold a slash itself, so each slash is tried as the end of the first one.
QTreeWidgetItem* FindItem(const QTreeWidgetItem& parent, const QString& path)
{
    // For "A/B/C" this tries "A" and then "B/C" below it. If that leads nowhere, it tries "A/B"
    // with "C" below.
    for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1)) {
        const QTreeWidgetItem* child = FindChild(parent, path.left(slash));
        if (QTreeWidgetItem* item = child ? FindItem(*child, path.mid(slash + 1)) : nullptr)
            return item;
    }
    // Last, the whole path is taken as one label at this level; an empty path gives the first
    // child.
    return FindChild(parent, path);
}

} // namespace

EditorDriver::EditorDriver()
{
    // The libraries are opened before the entry point is told to initialize, and the destructor
    // undoes both in reverse order.
    OpenResourceLibraries(qvutGetZelkAppDir());
    qvrxEntryPoint(kEntryInitialize, nullptr);
}

EditorDriver::~EditorDriver()
{
    qvrxEntryPoint(kEntryUninitialize, nullptr);
    CloseResourceLibraries();
}

void EditorDriver::Run(const QString& command)
{
    EXPECT_TRUE(host.System().GetCommandLine().RunMacro(command)) << command.toStdString();
    // A command need not open the dialog. If it did, the dialog must be the active window, since
    // keys go to the window with the focus.
    if (IsOpen())
        Dialog().activateWindow();
    user::Settle();
}

void EditorDriver::Open(CNyCustSection* main, const std::vector<CNyCustSection*>& partials, const QString& command)
{
    // The partial files are written and added to the main one before that is loaded; a group
    // "Tools" is saved as "tools.cuix".
    for (CNyCustSection* partial : partials)
        main->AddPartialFile(host.Save(*partial, partial->GetMenuGroupName().toLower() + ".cuix"));
    host.LoadAsMain(*main);
    Run(command);
}

void EditorDriver::OpenInstalledFiles(const QString& command)
{
    host.LoadInstalledFiles();
    Run(command);
}

bool EditorDriver::IsOpen() const
{
    return GetOpenCuiDialog() != nullptr;
}

CCUIDlg& EditorDriver::Dialog() const
{
    if (!IsOpen())
        Missing("open dialog");
    return *GetOpenCuiDialog();
}

CNyCustSection* EditorDriver::File(const QString& group) const
{
    const CCustSectionList& sections = Dialog().GetSections();
    return group.isEmpty() ? sections.GetMainSection() : sections.FindByMenuGroupName(group);
}

// Reads the file from disk into a new section, so it shows what was written and not what the
// dialog holds. A relative name is resolved by the host. A failed load fails the test but still
// returns the section.
std::unique_ptr<CNyCustSection> EditorDriver::Saved(const QString& name) const
{
    auto section = CNyCustSection::CreateCustSection();
    EXPECT_TRUE(section->Load(qvutPathIsAbsolute(name) ? name : host.Path(name)))
        << section->GetLastError().toStdString();
    return section;
}

void EditorDriver::Press(const QString& label, int index)
{
    user::Press(Dialog(), label, index);
}

// A missing button fails the test through FindButton, besides giving false.
bool EditorDriver::IsEnabled(const QString& label, int index) const
{
    const QAbstractButton* button = user::FindButton(Dialog(), label, index);
    return button && button->isEnabled();
}

QStringList EditorDriver::Tabs() const
{
    const auto* bar = Dialog().findChild<QTabBar*>();
    QStringList labels;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->isTabVisible(i))
            labels << bar->tabText(i);
    }
    return labels;
}

QString EditorDriver::CurrentTab() const
{
    const auto* bar = Dialog().findChild<QTabBar*>();
    return bar->tabText(bar->currentIndex());
}

void EditorDriver::ShowTab(const QString& label)
{
    const qsizetype index = Tabs().indexOf(label);
    if (index < 0)
        Missing("tab " + label);
    auto* bar = Dialog().findChild<QTabBar*>();
    user::Click({bar, bar->tabRect(static_cast<int>(index)).center()});
}

void EditorDriver::CloseWindow()
{
    Dialog().close();
    user::Settle();
}

QStringList EditorDriver::Panes() const
{
    QStringList captions;
    for (const StretchShrinkWnd* pane : VisibleChildren<StretchShrinkWnd>(Dialog()))
        captions << pane->GetCaption();
    return captions;
}

QWidget& EditorDriver::FindControl(const QString& name) const
{
    // Several controls may bear the same object name; the first visible one counts.
    for (QWidget* control : Dialog().findChildren<QWidget*>(name)) {
        if (control->isVisible())
            return *control;
    }
    Missing("control " + name);
}

CCuiTreeCtrl& EditorDriver::Tree(int index) const
{
    // `index` counts the visible trees from the left; past the end value() gives null.
    CCuiTreeCtrl* tree = VisibleChildren<CCuiTreeCtrl>(Dialog()).value(index);
    if (!tree)
        Missing("tree");
    return *tree;
}

// A missing node gives false, but a missing tree or a closed dialog still throws.
bool EditorDriver::Has(const Node& node) const
{
    return FindItem(*Tree(node.tree).invisibleRootItem(), node.path) != nullptr;
}

QTreeWidgetItem* EditorDriver::Item(const Node& node) const
{
    if (QTreeWidgetItem* item = FindItem(*Tree(node.tree).invisibleRootItem(), node.path))
        return item;
    // For "A/B/C" the message lists the children of "A/B". Has is asked first, so that a missing
    // parent doesn't throw in place of the node that was wanted.
    const Node parent(node.path.section(u'/', 0, -2), node.tree);
    Missing("node " + node.path + (Has(parent) ? " among: " + Children(parent).join(", ") : QString()));
}

QStringList EditorDriver::Children(const Node& node) const
{
    const QTreeWidgetItem* item = Item(node);
    QStringList labels;
    for (int i = 0; i < item->childCount(); ++i)
        labels << item->child(i)->text(0);
    return labels;
}

// Gives the path of the current item in the form that a node takes, or an empty string when there
// is none.
QString EditorDriver::Selection(int tree) const
{
    QStringList labels;
    for (const QTreeWidgetItem* item = Tree(tree).currentItem(); item; item = item->parent())
        labels.prepend(item->text(0));
    return labels.join(u'/');
}

user::Spot EditorDriver::SpotOf(const Node& node, std::optional<Half> half) const
{
    CCuiTreeCtrl& tree = Tree(node.tree);
    const QTreeWidgetItem* item = Item(node);
    // Scrolling also expands collapsed parents and moves the rows, so the label's rectangle is
    // read only afterwards. The spot holds until the tree scrolls again.
    tree.scrollToItem(item, QAbstractItemView::PositionAtCenter);
    const QRect label = tree.GetLabelRect(item);
    // With a label 20 high, the upper half gives 5 above the centre and the lower 5 below; without
    // a half it is the centre.
    const int offset = !half ? 0 : (half == Half::Upper ? -1 : 1) * label.height() / 4;
    return {tree.viewport(), {label.left() + 4, label.center().y() + offset}};
}

void EditorDriver::Select(const Node& node)
{
    user::Click(SpotOf(node));
}

QStringList EditorDriver::Menu(const Node& node)
{
    // Drops an earlier menu, so that the result is empty if this click opens none.
    prompts.TakeMenu();
    user::Click(SpotOf(node), Qt::RightButton);
    return prompts.TakeMenu();
}

void EditorDriver::ChooseAt(user::Spot spot, const QString& entry, std::optional<Answer> answer)
{
    // Both replies must be queued first, because the menu and its question come up while the click
    // is being handled.
    prompts.WillChooseEntry(entry);
    if (answer)
        prompts.WillAnswer(*answer);
    user::Click(spot, Qt::RightButton);
}

void EditorDriver::Choose(const QString& entry, const Node& node, std::optional<Answer> answer)
{
    ChooseAt(SpotOf(node), entry, answer);
}

void EditorDriver::Rename(const Node& node, const QString& name)
{
    Select(node);
    user::Key(Qt::Key_F2);
    // Without an open editor the name would be typed into whatever has the focus.
    if (!Tree(node.tree).IsEditingLabel())
        Missing("editor on " + node.path);
    user::TypeOver(name);
    user::Key(Qt::Key_Return);
}

bool EditorDriver::WaitForLabelEdit(int tree)
{
    constexpr int kPatience = 2000;
    // Keeps running the event loop for up to 2000 ms, so timers get their turn, which Settle
    // doesn't wait for. False when the time runs out.
    return QTest::qWaitFor([&] { return Tree(tree).IsEditingLabel(); }, kPatience);
}

void EditorDriver::Drag(const Node& node, const Node& target, Half half)
{
    // Both are laid open first, so that opening the one can't move the other afterwards.
    SpotOf(target);
    // The source is scrolled into view last, right before the press, and the target again during
    // the drag, so each spot is measured at the scroll position in force.
    user::Drag(SpotOf(node), [&] { return SpotOf(target, half); });
}

CCuiListCtrl& EditorDriver::Commands() const
{
    return Control<CCuiListCtrl>("IDC_COMMAND_LIST");
}

CCuiListCtrl& EditorDriver::Shortcuts() const
{
    return Control<CCuiListCtrl>("IDC_SHORTCUT_LIST");
}

QStringList EditorDriver::Column(const CCuiListCtrl& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}

user::Spot EditorDriver::SpotOfRow(CCuiListCtrl& list, const QString& name) const
{
    // The command list has its names in the second column, other lists in the first.
    const int column = &list == &Commands() ? 1 : 0;
    const qsizetype row = Column(list, column).indexOf(name);
    if (row < 0)
        Missing("row " + name);
    const QModelIndex index = list.model()->index(static_cast<int>(row), column);
    // The row's rectangle is valid only after the scrolling.
    list.scrollTo(index);
    return {list.viewport(), list.visualRect(index).center()};
}

void EditorDriver::SelectCommand(const QString& name)
{
    user::Click(SpotOfRow(Commands(), name));
}

void EditorDriver::ChooseOnCommand(const QString& entry, const QString& name, std::optional<Answer> answer)
{
    ChooseAt(SpotOfRow(Commands(), name), entry, answer);
}

void EditorDriver::DragCommand(const QString& name, const Node& target, Half half)
{
    // Expands the target's parents before the row is located and the drag begins.
    SpotOf(target);
    user::Drag(SpotOfRow(Commands(), name), [&] { return SpotOf(target, half); });
}

// Gives "name=text" for each value cell of the visible grids, grid by grid from the left.
QStringList EditorDriver::Properties() const
{
    QStringList rows;
    for (const PropertiesList* grid : VisibleChildren<PropertiesList>(Dialog())) {
        for (const PropertiesEdit* cell : grid->GetValueCells())
            rows << cell->m_pName->GetName() + u'=' + cell->text();
    }
    return rows;
}

PropertiesEdit* EditorDriver::Cell(const QString& label, int index) const
{
    for (PropertiesEdit* cell : Control<PropertiesList>("IDC_PROPERTIES").GetValueCells()) {
        // `index` counts only cells with this label, as it goes down just when the name matches.
        if (cell->m_pName->GetName() == label && index-- == 0)
            return cell;
    }
    Missing("property " + label + " among: " + Properties().join(", "));
}

PropertiesEdit* EditorDriver::RevealCell(const QString& label, int index) const
{
    PropertiesEdit* cell = Cell(label, index);
    // Clicks go by the point on the screen, so the cell has to be scrolled into view before one
    // can hit it.
    Control<PropertiesList>("IDC_PROPERTIES").verticalScrollBar()->setValue(cell->y());
    return cell;
}

QString EditorDriver::Value(const QString& label, int index) const
{
    return Cell(label, index)->text();
}

// Leaves the text in the cell without Return, unlike SetValue, so a test can choose how the edit
// ends.
void EditorDriver::TypeValue(const QString& label, const QString& text, int index)
{
    user::Click(user::CentreOf(RevealCell(label, index)));
    user::TypeOver(text);
}

void EditorDriver::SetValue(const QString& label, const QString& text, int index)
{
    user::Click(user::CentreOf(RevealCell(label, index)));
    // Whether the click brought up a drop-down decides how the value is entered: picked from its
    // list, or typed and confirmed with Return.
    if (PropertiesComBox* dropDown = VisibleChildren<PropertiesComBox>(Dialog()).value(0)) {
        user::Pick(*dropDown, text);
    } else {
        user::TypeOver(text);
        user::Key(Qt::Key_Return);
    }
}

void EditorDriver::PressEditButton(const QString& label)
{
    const PropertiesEdit* cell = RevealCell(label, 0);
    // Checked before any click, so that a row without a button ends the test with nothing changed.
    if (!cell->m_pButton)
        Missing("button in the row " + label);
    // The name is clicked first, so the button is pressed with its own row already clicked.
    user::Click(user::CentreOf(cell->m_pName));
    user::Click(user::CentreOf(cell->m_pButton));
}
