#include "controls/tree/CuiTreeCtrl.h"

#include "base/Icons.h"
#include "base/Text.h"
#include "controls/Appearance.h"
#include "controls/Input.h"
#include "controls/tree/TreeDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int kFirstTreeIcon = kIconFile;
constexpr int kLastTreeIcon = kIconImageTileMenuItem;
constexpr QSize kIconSize{16, 16};
constexpr int kIndentation = 19;
/// How many rows, around those on show, the column is made wide enough for.
constexpr int kMeasuredRows = 100;

int InsertPosition(const QTreeWidgetItem& parent, int position)
{
    return position < 0 ? parent.childCount() : std::min(position, parent.childCount());
}

/// The record of the nearest child before the position that has one.
CuiTreeNode* FindNodeBefore(const QTreeWidgetItem& parent, int position)
{
    CuiTreeNode* node = nullptr;
    while (!node && position > 0)
        node = GetNode(parent.child(--position));
    return node;
}

CCuiTreeItem* CopyItem(const CCuiTreeItem& item)
{
    auto* copy = new CCuiTreeItem(item.GetText(), item.GetImage());
    if (CCuiTreeCtrl::HasCheckBox(&item))
        copy->setCheckState(0, item.checkState(0));
    return copy;
}

bool IsWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    while (item && item != ancestor)
        item = item->parent();
    return item != nullptr;
}

} // namespace

CCuiTreeCtrl::ChangeScope::ChangeScope(CCuiTreeCtrl& tree) : m_tree(tree)
{
    if (m_tree.m_nChangeDepth++ == 0 && m_tree.m_changesBeginning)
        m_tree.m_changesBeginning();
}

CCuiTreeCtrl::ChangeScope::~ChangeScope()
{
    // The handler's own scopes nest within this one, so it is not called again for them.
    if (m_tree.m_nChangeDepth == 1 && m_tree.m_changesEnding)
        m_tree.m_changesEnding();
    if (--m_tree.m_nChangeDepth == 0 && std::exchange(m_tree.m_bItemsDeleted, false))
        Q_EMIT m_tree.ItemsDeleted();
}

CCuiTreeCtrl::CCuiTreeCtrl(QWidget* parent)
    : QTreeWidget(parent),
      CNotifySender(this),
      m_pDelegate(new CTreeDelegate(this)),
      m_pDropTarget(std::make_unique<CDropTarget>(this))
{
    setItemDelegate(m_pDelegate);
    setIconSize(kIconSize);
    setIndentation(kIndentation);
    setUniformRowHeights(true);
    setEditTriggers(SelectedClicked);

    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(kMeasuredRows);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    connect(this, &QTreeView::collapsed, this, &CCuiTreeCtrl::OnCollapsed);
    // A change of the rows on show calls for a fresh measurement.
    const auto remeasure = [this] { m_measured = {}; };
    connect(this, &QTreeView::collapsed, this, remeasure);
    connect(this, &QTreeView::expanded, this, remeasure);
}

CCuiTreeCtrl::~CCuiTreeCtrl()
{
    // The owner is usually half destroyed by now.
    m_pNotifyWnd = nullptr;
    blockSignals(true);
    DeleteAllItems();
}

int CCuiTreeCtrl::GetImageIndex(int iconId)
{
    return iconId >= kFirstTreeIcon && iconId <= kLastTreeIcon ? iconId - kFirstTreeIcon : 0;
}

QIcon CCuiTreeCtrl::GetIcon(int image) const
{
    if (image < 0 || image > kLastTreeIcon - kFirstTreeIcon)
        return {};
    // Each is read when it is first shown: a tree shows a few of its icons at a time, and reading one parses its file.
    // None is kept while the resources are not open.
    if (m_imageList.empty())
        m_imageList.resize(kLastTreeIcon - kFirstTreeIcon + 1);
    QIcon& icon = m_imageList[image];
    if (icon.isNull())
        icon = LoadResIcon(kFirstTreeIcon + image);
    return icon;
}

QTreeWidgetItem* CCuiTreeCtrl::InsertNode(CuiNodeData data, QString text, int image, QTreeWidgetItem* parent,
                                          int position)
{
    return Insert(MakeNode(std::move(data), std::move(text), image, parent, position), parent, position);
}

CCuiTreeItem* CCuiTreeCtrl::MakeNode(CuiNodeData&& data, QString&& text, int image, QTreeWidgetItem* parent,
                                     int position)
{
    auto* item = new CCuiTreeItem(std::move(text), image, std::move(data));
    CuiTreeNode& node = item->m_node;
    if (parent) {
        if (CuiTreeNode* previous = FindNodeBefore(*parent, InsertPosition(*parent, position)))
            InsertCuiTreeNodeAfter(node, *previous);
        else
            AddCuiTreeChildNode(node, *GetNode(parent));
    }
    return item;
}

QTreeWidgetItem* CCuiTreeCtrl::InsertItemQuiet(const QString& text, int image, QTreeWidgetItem* parent, int position)
{
    return Insert(new CCuiTreeItem(text, image), parent, position);
}

QTreeWidgetItem* CCuiTreeCtrl::Insert(CCuiTreeItem* item, QTreeWidgetItem* parent, int position)
{
    // A build that fills parts of a tree on other threads makes it quiet first, and they only read it here.
    if (!m_bQuiet)
        m_bQuiet = true;
    if (!parent)
        parent = invisibleRootItem();
    // Into the view, the list form: the single one reserves room for column data in every item of the subtree, which
    // these items keep themselves, a block of the heap for each.
    if (parent->treeWidget())
        parent->insertChildren(InsertPosition(*parent, position), {item});
    else
        parent->insertChild(InsertPosition(*parent, position), item);
    return item;
}

QTreeWidgetItem* CCuiTreeCtrl::CopySubtree(const QTreeWidgetItem* item, QTreeWidgetItem* parent, int position)
{
    // The copy is made aside, because its place may lie inside what is being copied.
    CCuiTreeItem* copy = CopyItem(*CCuiTreeItem::From(item));
    for (int index = 0; index < item->childCount(); ++index)
        CopySubtree(item->child(index), copy);
    return Insert(copy, parent, position);
}

void CCuiTreeCtrl::AttachNode(QTreeWidgetItem* item, CuiNodeData data)
{
    CuiTreeNode& node = CCuiTreeItem::From(item)->m_node;
    static_cast<CuiNodeData&>(node) = std::move(data);
    node.item = item;
    AddCuiTreeChildNode(node, *GetNode(item->parent()));
    SyncNodeLinks(item->parent());
}

/// Puts the records of the item's children in the order of the items.
void CCuiTreeCtrl::SyncNodeLinks(const QTreeWidgetItem* item)
{
    CuiTreeNode** link = &GetNode(item)->firstChild;
    CuiTreeNode* previous = nullptr;
    for (int index = 0; index < item->childCount(); ++index) {
        if (CuiTreeNode* node = GetNode(item->child(index))) {
            node->prevSibling = std::exchange(previous, node);
            *std::exchange(link, &node->nextSibling) = node;
        }
    }
    *link = nullptr;
}

void CCuiTreeCtrl::DeleteItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const ChangeScope change(*this);
    m_bQuiet = true;
    m_bItemsDeleted = true;
    QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
    if (IsWithin(currentItem(), item)) {
        const int index = parent->indexOfChild(item);
        QTreeWidgetItem* neighbour = parent->child(index + 1 < parent->childCount() ? index + 1 : index - 1);
        setCurrentItem(neighbour ? neighbour : item->parent());
    }
    // The view looks at the item while it lets go of it, so the item must still be whole.
    parent->removeChild(item);
    if (CuiTreeNode* node = GetNode(item))
        UnlinkCuiTreeNode(*node);
    delete item;
}

void CCuiTreeCtrl::DeleteAllItems()
{
    const ChangeScope change(*this);
    while (QTreeWidgetItem* root = GetRootItem())
        DeleteItem(root);
}

void CCuiTreeCtrl::SelectItem(QTreeWidgetItem* item)
{
    const CTreeItemRef selected = item;
    for (QTreeWidgetItem* ancestor = item ? item->parent() : nullptr; ancestor; ancestor = ancestor->parent())
        ancestor->setExpanded(true);
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    if (selected)
        scrollToItem(selected);
}

void CCuiTreeCtrl::SelectItemQuiet(QTreeWidgetItem* item)
{
    m_bQuiet = true;
    SelectItem(item);
}

void CCuiTreeCtrl::ClearCheckState(QTreeWidgetItem* item)
{
    if (HasCheckBox(item))
        item->setData(0, Qt::CheckStateRole, {});
}

bool CCuiTreeCtrl::HasCheckBox(const QTreeWidgetItem* item)
{
    return item && item->data(0, Qt::CheckStateRole).isValid();
}

QStyleOptionViewItem CCuiTreeCtrl::GetItemOption(const QTreeWidgetItem* item) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(item);
    option.rect = visualRect(index);
    m_pDelegate->initStyleOption(&option, index);
    return option;
}

QRect CCuiTreeCtrl::GetCheckBoxRect(const QTreeWidgetItem* item) const
{
    if (!HasCheckBox(item))
        return {};
    const QStyleOptionViewItem option = GetItemOption(item);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

QRect CCuiTreeCtrl::GetLabelRect(const QTreeWidgetItem* item) const
{
    const QStyleOptionViewItem option = GetItemOption(item);
    const int left = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).left();
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return {left, option.rect.top(), option.fontMetrics.horizontalAdvance(option.text) + 2 * margin,
            option.rect.height()};
}

void CCuiTreeCtrl::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    m_measured = {};
    QTreeWidget::dataChanged(topLeft, bottomRight, roles);
}

void CCuiTreeCtrl::rowsInserted(const QModelIndex& parent, int start, int end)
{
    m_measured = {};
    QTreeWidget::rowsInserted(parent, start, end);
}

void CCuiTreeCtrl::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    m_measured = {};
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

void CCuiTreeCtrl::reset()
{
    m_measured = {};
    QTreeWidget::reset();
}

int CCuiTreeCtrl::sizeHintForColumn(int column) const
{
    // The one column fills the view, and grows past it when a label needs the room.
    const Measured now{contentsRect().size(), verticalScrollBar()->value(), horizontalScrollBar()->isVisible(),
                       QTreeWidget::sizeHintForColumn(column)};
    // The rows measured are those on show and some around them, and a horizontal scroll bar changes which. So a
    // bar that a wide label brought would take it out of the measurement and go again, and so on without end: under
    // the bar the column keeps the width that brought it, until the view scrolls or changes its size.
    const bool barCame =
        now.underBar && !m_measured.underBar && now.room == m_measured.room && now.scrolled == m_measured.scrolled;
    if (barCame)
        return std::max({now.width, m_measured.width, viewport()->width()});
    m_measured = now;
    return std::max(now.width, viewport()->width());
}

bool CCuiTreeCtrl::CanRename(const QTreeWidgetItem* item) const
{
    return CanRenameNode(GetNode(item), m_bRenameFlyoutsOnly);
}

void CCuiTreeCtrl::EditLabel(QTreeWidgetItem* item)
{
    CancelClickEdit();
    if (!CanRename(item) || IsEditingLabel())
        return;
    scrollToItem(item);
    edit(indexFromItem(item), AllEditTriggers, nullptr);
}

bool CCuiTreeCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const CTreeItemRef item = itemFromIndex(index);
    // Qt's own delay after such a click can't be cut short, so F2 would wait for it, and the keys typed meanwhile
    // would go to the tree.
    if (trigger == SelectedClicked)
        return StartClickEdit(item, event);
    const auto isDue = [&] { return CanRename(item) && !IsEditingLabel() && isVisible(); };
    // What has the focus commits on losing it. Its message box would close the editor while Qt is still opening it.
    if (trigger == AllEditTriggers && isDue())
        setFocus();
    // A refusal would make Qt print a warning.
    if (trigger == AllEditTriggers && !isDue())
        return true;
    if (!CanRename(item))
        return false;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return QTreeWidget::edit(indexFromItem(item), trigger, event);
}

bool CCuiTreeCtrl::StartClickEdit(QTreeWidgetItem* item, const QEvent* event)
{
    CancelClickEdit();
    // Whoever clicks the selected item to come back to the tree doesn't mean to rename it, nor whoever hits its icon
    // or the blank beside its label.
    const auto* click =
        event && event->type() == QEvent::MouseButtonRelease ? static_cast<const QMouseEvent*>(event) : nullptr;
    if (!editTriggers().testFlag(SelectedClicked) || !CanRename(item) || m_bFocusingClick || !click ||
        !GetLabelRect(item).contains(click->position().toPoint()))
        return false;
    // A double click may follow, which is no rename.
    m_hClickEditItem = item;
    m_clickEditTimer.start(QApplication::doubleClickInterval(), this);
    return true;
}

void CCuiTreeCtrl::CancelClickEdit()
{
    m_clickEditTimer.stop();
    m_hClickEditItem = nullptr;
}

void CCuiTreeCtrl::OnClickEditDue()
{
    const CTreeItemRef item = m_hClickEditItem;
    CancelClickEdit();
    if (item && item == currentItem() && hasFocus())
        EditLabel(item);
}

void CCuiTreeCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    const bool hadFocus = window()->focusWidget() == editor;
    // Tab must not go on to edit the next item.
    QTreeWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The base class takes the focus back only in an active window, which after a message box this is not yet.
    if (hadFocus)
        setFocus();
}

void CCuiTreeCtrl::EndLabelEdit(QTreeWidgetItem* item, QWidget& editor, const QString& text)
{
    // The view also commits when the edited item is being deleted.
    if (!item || m_nChangeDepth > 0)
        return;
    QString label = text.trimmed();
    RemoveFirst(label, u'&');
    m_strEditedLabel = label;
    m_hEditedItem = item;
    const QString oldLabel = item->text(0);
    if (!m_bNotifyArmed || EqualsNoCase(label, oldLabel))
        return;
    // The new text shows only once the owner has taken it, and neither the label nor the editor shows it while the
    // owner explains a refusal. The owner may have labelled the item itself, for a label can differ from its name: a
    // menu's leaves out what is in brackets.
    if (editor.hasFocus())
        setFocus();
    editor.hide();
    if (Notify(CTN_ENDLABELEDIT) && m_hEditedItem && m_hEditedItem->text(0) == oldLabel)
        m_hEditedItem->setText(0, label);
}

void CCuiTreeCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CancelClickEdit();
    QTreeWidget::currentChanged(current, previous);
    if (std::exchange(m_bNotifyArmed, true) && !m_bQuiet && m_nChangeDepth == 0)
        Notify(CTN_SELCHANGED);
}

QItemSelectionModel::SelectionFlags CCuiTreeCtrl::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    // The current item is always the selected one, also after a click with Ctrl held or on empty space.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

bool CCuiTreeCtrl::event(QEvent* event)
{
    // The items are painted on the viewport, so a paint event that comes here is for the frame.
    if (event->type() != QEvent::Paint)
        return QTreeWidget::event(event);
    PaintFramedBackground(*this);
    return true;
}

void CCuiTreeCtrl::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    m_bFocusingClick = event->reason() == Qt::MouseFocusReason;
    // A context menu only borrows the focus.
    if (event->reason() != Qt::PopupFocusReason && m_nChangeDepth == 0)
        Notify(CTN_SELCHANGED);
}

void CCuiTreeCtrl::focusOutEvent(QFocusEvent* event)
{
    CancelClickEdit();
    QTreeWidget::focusOutEvent(event);
}

void CCuiTreeCtrl::OnCollapsed(const QModelIndex& index)
{
    // As on the desktop, the item takes over the selection that it hides, and the owner hears of it.
    QTreeWidgetItem* item = itemFromIndex(index);
    QTreeWidgetItem* current = currentItem();
    if (current != item && IsWithin(current, item))
        setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
}

void CCuiTreeCtrl::OnUserInput()
{
    m_bNotifyArmed = true;
    m_bQuiet = false;
}

void CCuiTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    OnUserInput();
    CancelClickEdit();
    const int key = event->key();
    if (m_bDragging) {
        if (key == Qt::Key_Escape)
            EndDrag();
    } else if (key == Qt::Key_F2 && m_bF2Edit) {
        EditLabel(currentItem());
    } else if (key == Qt::Key_Delete && !IsEditingLabel()) {
        Notify(CTN_DELETEKEY);
    } else if (IsContextMenuKey(*event)) {
        RequestKeyboardContextMenu();
    } else if (const MenuKey menuKey = GetClipboardMenuKey(*event); menuKey != MenuKey::kNone) {
        if (currentItem() && !IsEditingLabel()) {
            m_nMenuKey = menuKey;
            Notify(CTN_MENUKEY);
            m_nMenuKey = MenuKey::kNone;
        }
    } else {
        QTreeWidget::keyPressEvent(event);
    }
}

void CCuiTreeCtrl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && m_bCheckBoxes && !event->isAutoRepeat() && !IsEditingLabel())
        ToggleCheckBox(currentItem());
    else
        QTreeWidget::keyReleaseEvent(event);
}

void CCuiTreeCtrl::ToggleCheckBox(QTreeWidgetItem* item)
{
    if (!HasCheckBox(item))
        return;
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    m_hDragItem = item;
    Notify(CTN_CHECKCLICK);
    m_hDragItem = nullptr;
}

void CCuiTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    OnUserInput();
    CancelClickEdit();
    if (m_bDragging) {
        EndDrag();
    } else if (event->button() == Qt::RightButton) {
        RequestContextMenu(itemAt(event->pos()), event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        const QPoint point = event->pos();
        const CTreeItemRef item = itemAt(point);
        const bool onCheckBox = GetCheckBoxRect(item).contains(point);
        const bool onBranch = item && point.x() < visualItemRect(item).left();
        m_press = {onCheckBox || onBranch ? nullptr : item.Get(), point, event->timestamp()};
        m_bPressMoved = false;
        QTreeWidget::mousePressEvent(event);
        if (onCheckBox)
            ToggleCheckBox(item);
    }
}

void CCuiTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse has had its menu on the press.
    if (event->reason() == QContextMenuEvent::Keyboard)
        RequestKeyboardContextMenu();
}

void CCuiTreeCtrl::RequestKeyboardContextMenu()
{
    if (!currentItem())
        return;
    scrollToItem(currentItem());
    RequestContextMenu(currentItem(), viewport()->mapToGlobal(visualItemRect(currentItem()).bottomLeft()));
}

void CCuiTreeCtrl::RequestContextMenu(const CTreeItemRef& item, QPoint screenPoint)
{
    if (!item)
        return;
    SelectItem(item);
    m_ptRightClick = screenPoint;
    if (item)
        Notify(CTN_RCLICK);
}

void CCuiTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    CancelClickEdit();
    const QPoint point = event->pos();
    if (event->button() != Qt::LeftButton || GetCheckBoxRect(itemAt(point)).contains(point))
        mousePressEvent(event);
    else
        QTreeWidget::mouseDoubleClickEvent(event);
}
