/*
 * Serves rows of texts, and images loaded on demand, to Qt's item views. The model owns its rows,
 * and the rowIndex of a row equals its position once a change is complete, so SetRows() and Sort()
 * both renumber after sorting. Changes to a single row go through AnnounceChange(), which tells
 * the views to repaint it.
 */
#include "controls/ListModel.h"

#include <algorithm>
#include <utility>

void CListModel::SetColumns(const QList<ListColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void CListModel::SetRows(ListRows rows, std::optional<ListOrder> order)
{
    beginResetModel();
    m_rows = std::move(rows);
    if (order)
        SortRows(*order);
    NumberRows();
    endResetModel();
}

void CListModel::Sort(ListOrder order)
{
    Q_EMIT layoutAboutToBeChanged();
    SortRows(order);

    // rowIndex still holds the positions from before the sort, so this has to come before
    // NumberRows(). Rows B, A sorted upwards become A, B: newPositions[0] is 1 and newPositions[1]
    // is 0, so a selection on B follows it from row 0 to row 1.
    std::vector<int> newPositions(m_rows.size());
    for (int position = 0; const auto& row : m_rows)
        newPositions[row->rowIndex] = position++;
    NumberRows();

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before)
        after.append(index(newPositions[old.row()], old.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

void CListModel::SortRows(ListOrder order)
{
    // Folding each text once is several times faster than ignoring case in every comparison.
    std::vector<std::pair<QString, std::unique_ptr<ListRow>>> keyed;
    keyed.reserve(m_rows.size());
    for (auto& row : m_rows) {
        // A row without a text in this column gets an empty key, and sorts first when ascending.
        QString key = row->texts.value(order.column).toCaseFolded();
        keyed.emplace_back(std::move(key), std::move(row));
    }
    // Swapping the operands, rather than negating the result, keeps the comparison strict, so rows
    // with equal keys keep their order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(), [order](const auto& first, const auto& second) {
        return order.ascending ? first.first < second.first : second.first < first.first;
    });
    std::ranges::transform(keyed, m_rows.begin(), [](auto& entry) { return std::move(entry.second); });
}

void CListModel::NumberRows()
{
    for (int position = 0; const auto& row : m_rows)
        row->rowIndex = position++;
}

ListRow* CListModel::GetRow(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row].get() : nullptr;
}

void CListModel::SetText(int row, int column, const QString& text)
{
    ListRow* record = GetRow(row);
    if (!record || column < 0 || column >= record->texts.size())
        return;
    record->texts[column] = text;
    AnnounceChange(row);
}

void CListModel::SetTexts(int row, const QStringList& texts)
{
    // exchange() returns the old texts, so setting the same ones again announces nothing.
    if (ListRow* record = GetRow(row); record && std::exchange(record->texts, texts) != texts)
        AnnounceChange(row);
}

QPixmap CListModel::GetImage(int row) const
{
    // The row must exist: unlike GetRow(), this doesn't check the range.
    ListRow& record = *m_rows[row];
    // The flag is set before loading, so an image that fails to load isn't tried again until
    // ForgetImage() clears it.
    if (!std::exchange(record.imageLoaded, true) && !HasItemImage(&record))
        RegisterItemImage(&record, record.LoadImage());
    return GetItemImage(&record);
}

void CListModel::ForgetImage(int row)
{
    if (ListRow* record = GetRow(row)) {
        RegisterItemImage(record, {});
        record->imageLoaded = false;
        AnnounceChange(row);
    }
}

void CListModel::AnnounceChange(int row)
{
    // The whole row, because a long text runs on into the next columns.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int CListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CListModel::data(const QModelIndex& index, int role) const
{
    if (const ListRow* record = GetRow(index.row()); record && role == Qt::DisplayRole)
        return record->texts.value(index.column());
    if (role == Qt::SizeHintRole)
        return QSize(0, kListRowHeight);
    return {};
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns.value(section).heading;
    return {};
}
