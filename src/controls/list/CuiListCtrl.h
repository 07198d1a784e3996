#pragma once

#include "base/ContextMenu.h"
#include "controls/Notify.h"
#include "controls/list/ListModel.h"

#include <QPointer>
#include <QTreeView>

#include <optional>

class CInPlaceEdit;

enum ListNotification
{
    CLN_SELCHANGED = 0x401,  ///< A click, or a key that moved the current row.
    CLN_ENDEDIT = 0x403,     ///< A non-zero answer writes the edited text into the cell.
    CLN_BEGINDRAG = 0x404,   ///< The owner runs the drag of the current row.
    CLN_CONTEXTMENU = 0x405, ///< The owner shows its menu at m_ptContextMenu.
    CLN_DELETEKEY = 0x406,
    CLN_MENUKEY = 0x407, ///< Copy or Paste, in m_nMenuKey: the owner runs what the row's menu offers for it.
};

enum ListEditMode
{
    kListEditKeys = 0,
    kListEditText = 1,
    kListEditNone = 2,
};

/// The command list and the keyboard-shortcut list: rows with an optional image, sorted by a click on a heading, with
/// one column that is edited in place. It reports what the user does, and nothing that the program does.
class CCuiListCtrl final : public QTreeView, public CNotifySender
{
    Q_OBJECT

public:
    explicit CCuiListCtrl(QWidget* parent = nullptr);

    void SetColumns(const QList<ListColumn>& columns);
    /// Replaces all rows, which leaves no current row. They are sorted in the direction of the last sort.
    void SetRows(ListRows rows, std::optional<int> sortColumn = std::nullopt);
    /// The same, with the rows made when they are first read or shown (CListModel::SetRowsWhenRead).
    void SetRowsWhenRead(ListRowMaker makeRows, std::optional<int> sortColumn = std::nullopt);
    /// Hands the records back, for the SetRows that follows to use again.
    ListRows TakeRows() { return m_pModel->TakeRows(); }
    void SortByColumn(int column);

    int GetItemCount() const { return m_pModel->rowCount(); }
    /// Null when there is no such row. The record lives until the next SetRows.
    template <typename Record = ListRow>
    Record* GetRow(int row) const
    {
        return dynamic_cast<Record*>(m_pModel->GetRow(row));
    }
    QString GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const QString& text) { m_pModel->SetText(row, column, text); }
    void SetRowTexts(int row, const QStringList& texts) { m_pModel->SetTexts(row, texts); }
    /// Has the row load its image again.
    void RefreshRowImage(int row) { m_pModel->ForgetImage(row); }

    /// In list order.
    QList<int> GetSelectedRows() const;
    /// Selects the row in place of the current one, makes it current and scrolls it into view.
    void SelectRow(int row);
    /// Makes the row the only selected one (-1: none) and scrolls it into view. The current row stays.
    void HighlightRow(int row);

    /// Opens the editor on the current row, unless there is none or editing is locked.
    void BeginCellEdit();
    /// The trimmed text of the open editor, which is what CLN_ENDEDIT is about; empty without one.
    QString GetEditText() const;
    QString GetKeyEditText() const { return m_nEditMode == kListEditKeys ? GetEditText() : QString(); }

    /// Whether the owner answered non-zero.
    bool NotifyOwner(int code) const { return Notify(code) != 0; }

    // Set by the owner.
    ListEditMode m_nEditMode = kListEditText;
    int m_nEditColumn = 0;
    bool m_bEditLocked = false;

    // Read by the owner. Rows are -1 for none.
    int m_nCurRow = -1;
    int m_nEditRow = -1; ///< The row of the open, or the last, edit.
    bool m_bAscending = true;
    QPoint m_ptContextMenu;
    /// During CLN_MENUKEY.
    MenuKey m_nMenuKey = MenuKey::kNone;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Before the rows are replaced: no row is current or edited.
    void ForgetRows();
    /// In the direction of the last sort.
    std::optional<ListOrder> GetOrder(std::optional<int> sortColumn) const;
    void OnColumnClick(int column);
    void RequestContextMenu(QPoint screenPoint);
    void RequestKeyboardContextMenu();
    void OnEditCommitted(const QString& text);
    bool IsEditing() const;
    void CommitEdit();
    int GetRowRight() const;

    CListModel* m_pModel;
    QPointer<CInPlaceEdit> m_pEditor;
    /// Where the left button went down, until that turns into a click or a drag.
    std::optional<QPoint> m_ptPress;
    /// Set while the list is out of view and its geometries have changed, which it works out as it shows.
    bool m_bGeometriesDue = false;
};
