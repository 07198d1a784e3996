/*
 * Draws, sorts and edits the rows that the list model holds, and reports the user's clicks, keys,
 * drags and menu requests to the owner. Rows are known by position, so m_nCurRow and m_nEditRow
 * must be brought into line whenever rows are replaced or sorted. An edit runs from
 * BeginCellEdit() through the in-place editor to OnEditCommitted(), where the owner's answer
 * decides whether the text reaches the model. Vertical scrolling, sorting and the start of another
 * edit commit the open one, while a refill cancels it.
 */
#include "controls/list/CuiListCtrl.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"
#include "controls/Input.h"
#include "controls/edits/GetKeyEdit.h"
#include "controls/edits/InPlaceEdit.h"
#include "services/Look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

constexpr int kHeaderHeight = 21;
constexpr int kImageColumn = 0;
constexpr int kTextIndent = 3;

/// Shared by all lists. They start out sorted by this column, so the first click on it reverses the order.
int g_nLastSortedColumn = 1;

} // namespace

CCuiListCtrl::CCuiListCtrl(QWidget* parent) : QTreeView(parent), CNotifySender(this), m_pModel(new CListModel(this))
{
    setModel(m_pModel);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    // The view must not open editors of its own; BeginCellEdit() places the only one.
    setEditTriggers(NoEditTriggers);

    header()->setFixedHeight(kHeaderHeight);
    header()->setMinimumSectionSize(kListRowHeight);
    // The last column takes the width that the others leave, as far as the list reaches.
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CCuiListCtrl::OnColumnClick);
}

void CCuiListCtrl::SetColumns(const QList<ListColumn>& columns)
{
    // The reset that this causes gives the header its sections, which must exist before they can
    // take a width.
    m_pModel->SetColumns(columns);
    for (int column = 0; column < columns.size(); ++column)
        setColumnWidth(column, columns[column].width);
}

void CCuiListCtrl::SetRows(ListRows rows, std::optional<int> sortColumn)
{
    ForgetRows();
    m_pModel->SetRows(std::move(rows), GetOrder(sortColumn));
}

void CCuiListCtrl::SetRowsWhenRead(ListRowMaker makeRows, std::optional<int> sortColumn)
{
    ForgetRows();
    m_pModel->SetRowsWhenRead(std::move(makeRows), GetOrder(sortColumn));
}

void CCuiListCtrl::ForgetRows()
{
    if (m_pEditor)
        m_pEditor->Cancel();
    // A model reset clears the view's current index without a call to currentChanged(), so the
    // copy kept here has to be cleared by hand.
    m_nCurRow = -1;
    m_nEditRow = -1;
}

std::optional<ListOrder> CCuiListCtrl::GetOrder(std::optional<int> sortColumn) const
{
    return sortColumn ? std::optional(ListOrder{*sortColumn, m_bAscending}) : std::nullopt;
}

void CCuiListCtrl::SortByColumn(int column)
{
    // The commit writes to m_nEditRow, so it must happen while that is still the row's position.
    CommitEdit();
    // Sorting moves the pointers and not the records, so this one stays valid and carries its new
    // position in rowIndex: a row edited at 5 that lands at 2 makes m_nEditRow 2.
    const ListRow* edited = GetRow(m_nEditRow);
    m_pModel->Sort({column, m_bAscending});
    // The current index follows its row through the sort, but currentChanged() isn't called for
    // that.
    m_nCurRow = currentIndex().row();
    m_nEditRow = edited ? edited->rowIndex : -1;
}

void CCuiListCtrl::OnColumnClick(int column)
{
    if (m_nEditMode == kListEditNone || (m_nEditMode == kListEditText && column == kImageColumn))
        return;
    // Another column than the last starts ascending, and the same one reverses. From the initial
    // state, clicks on columns 1, 2 and 2 sort descending, ascending and descending.
    m_bAscending = column != g_nLastSortedColumn || !m_bAscending;
    SortByColumn(column);
    g_nLastSortedColumn = column;
}

QString CCuiListCtrl::GetItemText(int row, int column) const
{
    const ListRow* record = GetRow(row);
    return record ? record->Text(column) : QString();
}

QList<int> CCuiListCtrl::GetSelectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // Ranges come in the order of selection, and std::unique() only drops equal neighbours, so the
    // sort has to come first: ranges 7 to 8 and 2 to 3 give 2, 3, 7, 8.
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CCuiListCtrl::SelectRow(int row)
{
    const QModelIndex index = m_pModel->index(row, 0);
    if (!index.isValid())
        return;
    // Only the row that was current is deselected; other selected rows stay selected.
    selectionModel()->select(currentIndex(), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    scrollTo(index);
}

void CCuiListCtrl::HighlightRow(int row)
{
    const QModelIndex index = m_pModel->index(row, 0);
    // For -1 the index is invalid, so the selection is cleared and nothing takes its place.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void CCuiListCtrl::BeginCellEdit()
{
    // The owner may refill the list while it answers this commit, so the current row is checked
    // only afterwards.
    CommitEdit();
    if (m_bEditLocked || m_nEditMode == kListEditNone || !GetRow(m_nCurRow))
        return;
    m_nEditRow = m_nCurRow;
    const QModelIndex cell = m_pModel->index(m_nEditRow, m_nEditColumn);
    // This comes before the editor exists, because a vertical scroll commits an open edit, and
    // because visualRect() below must give the cell's final place.
    scrollTo(cell);

    if (m_nEditMode == kListEditText)
        m_pEditor = new CCmdEdit(viewport());
    else
        m_pEditor = new CGetKeyEdit(viewport());
    m_pEditor->m_pfnCommit = [this](const QString& text) { OnEditCommitted(text); };
    // One pixel more above and below the cell: a row 16 high gets an editor 18 high.
    m_pEditor->setGeometry(visualRect(cell).adjusted(0, -1, 0, 1));
    m_pEditor->setText(GetItemText(m_nEditRow, m_nEditColumn));
    m_pEditor->selectAll();
    m_pEditor->show();
    m_pEditor->setFocus();
}

QString CCuiListCtrl::GetEditText() const
{
    return IsEditing() ? m_pEditor->text().trimmed() : QString();
}

bool CCuiListCtrl::IsEditing() const
{
    // The pointer turns null by itself when the editor is deleted. isHidden() is asked rather than
    // isVisible(), so an open editor still counts while the list itself is out of view.
    return m_pEditor && !m_pEditor->isHidden();
}

void CCuiListCtrl::CommitEdit()
{
    if (m_pEditor)
        m_pEditor->Commit();
}

void CCuiListCtrl::OnEditCommitted(const QString& text)
{
    // An owner that refills the list before it answers leaves no edited row to write to.
    if (!text.isEmpty() && NotifyOwner(CLN_ENDEDIT))
        SetItemText(m_nEditRow, m_nEditColumn, text);
}

int CCuiListCtrl::GetRowRight() const
{
    // The right edge of the last column in viewport coordinates: columns 300 wide in all, scrolled
    // by 40, end at 260.
    return header()->length() - header()->offset();
}

// Paints the whole row without a delegate. The highlight spans all columns, and the text turns
// white only when the row is selected and the list has the focus.
void CCuiListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const QRect bounds = RectFromEdges(0, option.rect.top(), GetRowRight(), BottomEdge(option.rect));
    const bool selected = selectionModel()->isSelected(index);
    if (selected)
        painter->fillRect(bounds,
                          palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    else if (hasFocus() && row == 0 && !currentIndex().isValid())
        DrawFrame(*painter, bounds, palette().highlight().color()); // Nothing else would show where the keyboard is.
    painter->setPen(selected && hasFocus() ? Qt::white : Qt::black);

    for (int column = 0; column < header()->count(); ++column) {
        const int left = columnViewportPosition(column);
        // This loads the image at the row's first painting. A row without one has its text drawn
        // in this column instead.
        if (column == kImageColumn && m_pModel->EnsureImage(row)) {
            if (selected)
                DrawIconPlate(*painter, {left, bounds.top(), kItemImageSize, kItemImageSize});
            DrawItemImage(*painter, GetRow(row), {left, bounds.top()});
        } else {
            // The rectangle reaches to the end of the row and not of the column, so a long text
            // runs on to the right.
            painter->drawText(RectFromEdges(left + kTextIndent, bounds.top(), RightEdge(bounds), BottomEdge(bounds)),
                              Qt::AlignVCenter | Qt::TextSingleLine, GetItemText(row, column));
        }
    }
}

void CCuiListCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    m_nCurRow = current.row();
    // The first row has been framed in place of a current one.
    if (!previous.isValid())
        viewport()->update();
    QTreeView::currentChanged(current, previous);
}

void CCuiListCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // It is the row that comes into view; the list must not jump sideways to one of its cells.
    const int position = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(position);
}

void CCuiListCtrl::updateGeometries()
{
    // Out of view the view would lay out all rows to size its scroll bars, and so read rows that are to be made when
    // they are first read.
    if (!isVisible()) {
        m_bGeometriesDue = true;
        return;
    }
    m_bGeometriesDue = false;
    QTreeView::updateGeometries();
}

void CCuiListCtrl::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    // The widget already counts as visible here, so the call gets through to the base class and
    // clears the flag.
    if (m_bGeometriesDue)
        updateGeometries();
}

void CCuiListCtrl::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // A sideways scroll leaves the edit open.
    if (dy != 0)
        CommitEdit();
}

void CCuiListCtrl::wheelEvent(QWheelEvent* event)
{
    // Any turn of the wheel ends the edit, even where the list has nothing left to scroll.
    CommitEdit();
    QTreeView::wheelEvent(event);
}

void CCuiListCtrl::focusInEvent(QFocusEvent*)
{
    // The item view would make the first row current, although nothing is selected.
    viewport()->update();
}

void CCuiListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void CCuiListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Keys that the editor has no use for come here next, and must not move the selection away from under it.
    if (IsEditing())
        return;
    if (event->key() == Qt::Key_F2) {
        if (m_nEditMode == kListEditText && GetSelectedRows().size() == 1)
            BeginCellEdit();
    } else if (event->key() == Qt::Key_Delete) {
        NotifyOwner(CLN_DELETEKEY);
    } else if (IsContextMenuKey(*event)) {
        RequestKeyboardContextMenu();
    } else if (const MenuKey menuKey = GetClipboardMenuKey(*event); menuKey != MenuKey::kNone) {
        // The owner can read the key only while it handles the notification; afterwards the member
        // is back to none.
        m_nMenuKey = menuKey;
        NotifyOwner(CLN_MENUKEY);
        m_nMenuKey = MenuKey::kNone;
    } else {
        // currentChanged() updates m_nCurRow during the base call, so a key that leaves the
        // current row where it was, such as Down on the last row, reports nothing.
        const int before = m_nCurRow;
        QTreeView::keyPressEvent(event);
        if (m_nCurRow != before)
            NotifyOwner(CLN_SELCHANGED);
    }
}

void CCuiListCtrl::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    // A press of another button forgets the point, so it can turn into neither a drag nor a
    // reported click.
    m_ptPress = event->button() == Qt::LeftButton ? std::optional(event->pos()) : std::nullopt;
}

void CCuiListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // The base class is left out: it would select every row that the pointer passes.
    if (!m_ptPress || !event->buttons().testFlag(Qt::LeftButton) || !indexAt(*m_ptPress).isValid() ||
        !IsDragDistance(*m_ptPress, event->pos()))
        return;
    // Forgotten before the owner runs the drag, so that further moves don't start a second one and
    // the release isn't taken for a click.
    m_ptPress.reset();
    NotifyOwner(CLN_BEGINDRAG);
}

void CCuiListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Without a remembered left press there is no click to report. A right click reports its
    // selection in RequestContextMenu().
    if (!std::exchange(m_ptPress, std::nullopt))
        return;
    QTreeView::mouseReleaseEvent(event);
    NotifyOwner(CLN_SELCHANGED);
}

void CCuiListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The double click arrives in place of a second press. Off the current row or with another
    // button it is handled as that press, so the release can still count as a click.
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).row() == m_nCurRow)
        BeginCellEdit();
    else
        mousePressEvent(event);
}

void CCuiListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        RequestKeyboardContextMenu();
    else
        RequestContextMenu(event->globalPos());
}

void CCuiListCtrl::RequestKeyboardContextMenu()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The row must be in view before its rectangle is used, or the menu would open outside the
    // list.
    scrollTo(current);
    RequestContextMenu(viewport()->mapToGlobal(visualRect(current).bottomLeft()));
}

void CCuiListCtrl::RequestContextMenu(QPoint screenPoint)
{
    m_ptContextMenu = screenPoint;
    const QPoint point = viewport()->mapFromGlobal(m_ptContextMenu);
    // Above the viewport lies the header, and right of the last column there is no row, so neither
    // gets a menu. The space below the last row does.
    if (point.y() < 0 || point.x() > GetRowRight())
        return;
    // The owner hears of the selection first, so it can bring its state up to date before it shows
    // the menu for it.
    NotifyOwner(CLN_SELCHANGED);
    NotifyOwner(CLN_CONTEXTMENU);
}
