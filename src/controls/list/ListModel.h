#pragma once

#include "controls/images/IndexImageList.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kListRowHeight = 16;

/// One row of a list control. Each list derives its own record from it, which adds what the row stands for.
struct ListRow : CItemImageKey
{
    virtual ~ListRow() = default;

    /// The image that column 0 shows in place of its text. It is asked for when the row is first painted, and is
    /// then kept in the shared image list.
    virtual QPixmap LoadImage() const { return {}; }

    /// One text for each column, as the row shows them.
    virtual QStringList Texts() const { return texts; }
    virtual QString Text(int column) const { return texts.value(column); }

    /// The texts that the row was given. A row that can tell its first texts without a list of them leaves this
    /// empty until it is given others.
    QStringList texts;
    /// The row's position, which the list keeps up to date.
    int rowIndex = 0;

private:
    friend class CListModel;

    bool imageLoaded = false;
};

using ListRows = std::vector<std::unique_ptr<ListRow>>;
/// Makes the rows of a list from what they show. It must not read the list itself.
using ListRowMaker = std::function<ListRows()>;

struct ListColumn
{
    QString heading;
    int width = 0;
};

struct ListOrder
{
    int column = 0;
    bool ascending = true;
};

/// The rows of a list control. A refill is one reset and loads no image, so it stays fast with many thousands of rows.
class CListModel final : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetColumns(const QList<ListColumn>& columns);
    void SetRows(ListRows rows, std::optional<ListOrder> order);
    /// As SetRows() with what `makeRows` gives, but made only when the rows are first read, by the view or anyone
    /// else: a list out of view may be filled again and again before anybody looks at it.
    void SetRowsWhenRead(ListRowMaker makeRows, std::optional<ListOrder> order);
    /// Leaves the list empty. The records have lost their images.
    ListRows TakeRows();
    /// Ignores letter case, and keeps rows with equal texts in their order. Selections follow their rows.
    void Sort(ListOrder order);

    /// Null when there is no such row.
    ListRow* GetRow(int row) const;
    void SetText(int row, int column, const QString& text);
    void SetTexts(int row, const QStringList& texts);
    /// Loads the row's image into the shared image list, the first time. False for a row without one.
    bool EnsureImage(int row) const;
    void ForgetImage(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    /// Every reader of m_rows comes through here first.
    void MakeDueRows() const;
    void SortRows(ListOrder order);
    void NumberRows();
    void AnnounceChange(int row);

    QList<ListColumn> m_columns;
    ListRows m_rows;
    /// Set while the rows are due; they count as there already, so making them tells the view nothing.
    ListRowMaker m_makeRows;
    std::optional<ListOrder> m_dueOrder;
};
