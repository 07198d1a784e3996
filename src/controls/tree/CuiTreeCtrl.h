#pragma once

#include "base/ContextMenu.h"
#include "controls/DropTarget.h"
#include "controls/Notify.h"
#include "controls/tree/CuiTreeItem.h"
#include "controls/tree/CuiTreeNode.h"
#include "controls/tree/TreeRules.h"

#include <QBasicTimer>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CTreeDelegate;

enum TreeNotification
{
    CTN_SELCHANGED = 0x401,   ///< The user chose another item, or the tree got the focus.
    CTN_RCLICK = 0x402,       ///< On the item just selected, at m_ptRightClick.
    CTN_ENDLABELEDIT = 0x403, ///< GetEditedItem() is to be called GetEditedLabel(); non-zero accepts.
    CTN_DROP = 0x404,         ///< m_hDragItem, or a command when that is null, was released on m_hDropTarget.
    CTN_BEGINDRAG = 0x405,    ///< m_hDragItem is null for a category, which is not dragged.
    CTN_CHECKCLICK = 0x406,   ///< The check box of m_hDragItem has been toggled.
    CTN_DELETEKEY = 0x407,
    CTN_MENUKEY = 0x408, ///< Copy or Paste, in m_nMenuKey: the owner runs what the selected node's menu offers for it.
};

/// The tree of every page. It reports what the user does, shows where a drag may end, and leaves every change of
/// the model to its owner. Items come only from the Insert and Copy functions here, and go only by DeleteItem.
class CCuiTreeCtrl final : public QTreeWidget, public CNotifySender, public CDropWnd
{
    Q_OBJECT

public:
    /// The position that appends.
    static constexpr int kLast = -1;

    /// Makes several changes count as one: the owner hears nothing until the outermost scope has ended.
    class ChangeScope
    {
    public:
        explicit ChangeScope(CCuiTreeCtrl& tree);
        ~ChangeScope();
        Q_DISABLE_COPY_MOVE(ChangeScope)

    private:
        CCuiTreeCtrl& m_tree;
    };
    /// Called as the outermost scope begins, and as it ends while its changes still count as one: for what follows
    /// from all of them.
    void SetChangeHandlers(std::function<void()> beginning, std::function<void()> ending)
    {
        m_changesBeginning = std::move(beginning);
        m_changesEnding = std::move(ending);
    }

    enum class MarkShape
    {
        kLineAbove,
        kLineBelow,
        kInto,
    };

    /// No mark is shown while the item is null.
    struct DropMark
    {
        CTreeItemRef item;
        MarkShape shape = MarkShape::kInto;
    };

    explicit CCuiTreeCtrl(QWidget* parent = nullptr);
    ~CCuiTreeCtrl() override;

    /// The image of one of the tree icons; 0 for any other id.
    static int GetImageIndex(int iconId);
    QIcon GetIcon(int image) const;

    // Items. A null parent is the root level. Each of these changes sets m_bQuiet.

    QTreeWidgetItem* GetRootItem() const { return topLevelItem(0); }
    /// An item with its record, below an item that has one. `fill(CuiTreeNode&)` may add children before the view
    /// hears of the item, which is much faster than adding them afterwards.
    template <class Fill>
    QTreeWidgetItem* InsertNode(CuiNodeData data, QString text, int image, QTreeWidgetItem* parent, int position,
                                Fill&& fill);
    QTreeWidgetItem* InsertNode(CuiNodeData data, QString text, int image, QTreeWidgetItem* parent,
                                int position = kLast);
    /// An item that gets its record later, by AttachNode.
    QTreeWidgetItem* InsertItemQuiet(const QString& text, int image, QTreeWidgetItem* parent, int position = kLast);
    /// Copies the labels, images and check boxes, but not the records, of a subtree of this or another tree.
    QTreeWidgetItem* CopySubtree(const QTreeWidgetItem* item, QTreeWidgetItem* parent, int position = kLast);
    /// Gives a record to an item that has none, and whose parent has one.
    void AttachNode(QTreeWidgetItem* item, CuiNodeData data);
    /// Deletes the item with all below it and frees their records. Every CTreeItemRef to one of them reads null.
    void DeleteItem(QTreeWidgetItem* item);
    void DeleteAllItems();

    /// Selects the item, opens its ancestors and scrolls to it. The owner hears of it unless m_bQuiet is set.
    void SelectItem(QTreeWidgetItem* item);
    void SelectItemQuiet(QTreeWidgetItem* item);

    /// An item gets a check box by its setCheckState, and loses it here.
    static void ClearCheckState(QTreeWidgetItem* item);
    static bool HasCheckBox(const QTreeWidgetItem* item);
    /// Both in the coordinates of the viewport.
    QRect GetCheckBoxRect(const QTreeWidgetItem* item) const;
    QRect GetLabelRect(const QTreeWidgetItem* item) const;

    // Label editing. A tree without it has no edit triggers and m_bF2Edit cleared.

    bool CanRename(const QTreeWidgetItem* item) const;
    /// Opens the editor at once, if the item may be renamed, in place of one that a click has asked for.
    void EditLabel(QTreeWidgetItem* item);
    bool IsEditingLabel() const { return state() == EditingState; }
    QTreeWidgetItem* GetEditedItem() const { return m_hEditedItem; }
    QString GetEditedLabel() const { return m_strEditedLabel; }

    // Dragging

    /// For the owner, at CTN_BEGINDRAG: lets the partner tree take the item that is being dragged, if there is one.
    void OfferDragToOtherTree();
    /// For the owner, before it has the host drag a command; EndDrag follows.
    void BeginCommandDrag();
    /// Ends whatever drag is running, here and in the partner tree, without a drop.
    void EndDrag();
    const DropMark& GetDropMark() const { return m_mark; }

    QWidget* GetWnd() override { return viewport(); }
    bool CanAcceptDrag(const CNyDrag&, Qt::KeyboardModifiers) override { return true; }
    void OnDropWndDragOver(QPoint point, Qt::KeyboardModifiers keyState) override;
    void OnDropWndDragLeave() override;
    bool OnDropWndDrop(const CNyDragData& data, QPoint point) override;

    /// The program is changing the tree, so no selection change or drag is reported. Any input clears it.
    bool m_bQuiet = false;
    bool m_bF2Edit = true;
    /// Among the items of a toolbar only flyouts may be renamed.
    bool m_bRenameFlyoutsOnly = false;
    /// Space toggles the check box of the selected item.
    bool m_bCheckBoxes = false;
    /// On the screen.
    QPoint m_ptRightClick;
    /// During CTN_MENUKEY.
    MenuKey m_nMenuKey = MenuKey::kNone;

    /// The tree that items may be dragged to.
    QPointer<CCuiTreeCtrl> m_pOtherTree;
    /// The partner's items are taken as references of a workspace.
    bool m_bWorkspaceMode = false;
    /// What is being dragged: an item of this tree, a command, or an item of the partner. Still set during CTN_DROP.
    bool m_bDragging = false;
    bool m_bCommandDrag = false;
    bool m_bOtherTreeDrag = false;
    CTreeItemRef m_hDragItem;
    CTreeItemRef m_hDropTarget;
    /// The drop was in the upper half of the target, and not into it.
    bool m_bDropAbove = false;

Q_SIGNALS:
    /// After a change that deleted items, when the tree is whole again: the time to look at remembered items.
    void ItemsDeleted();

public:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void reset() override;

protected:
    int sizeHintForColumn(int column) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class CTreeDelegate;

    /// A press of the left button on an item, which may become a drag.
    struct Press
    {
        CTreeItemRef item;
        QPoint point;
        quint64 time = 0;
    };

    // These would delete items past DeleteItem, which keeps the links of the records and tells the owner.
    using QTreeWidget::clear;
    using QTreeWidget::takeTopLevelItem;

    QTreeWidgetItem* Insert(CCuiTreeItem* item, QTreeWidgetItem* parent, int position);
    /// The item of InsertNode, with its record linked in, but in no parent yet.
    CCuiTreeItem* MakeNode(CuiNodeData&& data, QString&& text, int image, QTreeWidgetItem* parent, int position);
    void SyncNodeLinks(const QTreeWidgetItem* item);
    QStyleOptionViewItem GetItemOption(const QTreeWidgetItem* item) const;
    void OnUserInput();
    void RequestContextMenu(const CTreeItemRef& item, QPoint screenPoint);
    void RequestKeyboardContextMenu();
    void OnCollapsed(const QModelIndex& index);
    bool StartClickEdit(QTreeWidgetItem* item, const QEvent* event);
    void CancelClickEdit();
    void OnClickEditDue();
    void ToggleCheckBox(QTreeWidgetItem* item);
    void EndLabelEdit(QTreeWidgetItem* item, QWidget& editor, const QString& text);

    bool IsDragRunning() const { return m_bDragging || m_bCommandDrag || m_bOtherTreeDrag; }
    void BeginDrag(const QMouseEvent& event);
    std::optional<QPoint> MapIfInside(QPoint screenPoint) const;
    int GetScrollStep(QPoint point) const;
    DropPlace GetDropPlace(const QTreeWidgetItem* target) const;
    MarkShape GetMarkShape(const QTreeWidgetItem* target, QPoint point) const;
    void TrackDrag(std::optional<QPoint> point);
    void Drop(std::optional<QPoint> point);
    void ClearDragState();
    void DrawDropMark(DropMark mark);

    /// By image, each read when first asked for.
    mutable std::vector<QIcon> m_imageList;
    CTreeDelegate* m_pDelegate;
    std::unique_ptr<CDropTarget> m_pDropTarget;
    /// Clear until the first selection change, which is the owner's own while it fills the tree.
    bool m_bNotifyArmed = false;
    /// The click under way has brought the focus here.
    bool m_bFocusingClick = false;
    int m_nChangeDepth = 0;
    bool m_bItemsDeleted = false;
    std::function<void()> m_changesBeginning;
    std::function<void()> m_changesEnding;
    CTreeItemRef m_hEditedItem;
    QString m_strEditedLabel;
    /// A click on the label of the selected item renames it, unless a double click follows.
    QBasicTimer m_clickEditTimer;
    CTreeItemRef m_hClickEditItem;

    Press m_press;
    /// The left button is down and has dragged, so its release is no click.
    bool m_bPressMoved = false;
    /// Where the dragging pointer is, while it is over this tree.
    std::optional<QPoint> m_ptDrag;
    DropMark m_mark;
    QBasicTimer m_scrollTimer;
    QBasicTimer m_expandTimer;
    /// The column's width as last measured, and what the measurement depended on.
    struct Measured
    {
        QSize room;
        int scrolled = 0;
        bool underBar = false;
        int width = 0;
    };
    mutable Measured m_measured;
};

template <class Fill>
QTreeWidgetItem* CCuiTreeCtrl::InsertNode(CuiNodeData data, QString text, int image, QTreeWidgetItem* parent,
                                          int position, Fill&& fill)
{
    CCuiTreeItem* item = MakeNode(std::move(data), std::move(text), image, parent, position);
    // Each insertion walks all that it brings along. Where the view doesn't show the parent yet, the item goes in
    // first and its children after it, or a subtree would be walked again at every level above it; where it does,
    // the view hears of the subtree once, when it is whole.
    if (parent && !parent->treeWidget()) {
        Insert(item, parent, position);
        fill(item->m_node);
        return item;
    }
    fill(item->m_node);
    return Insert(item, parent, position);
}
