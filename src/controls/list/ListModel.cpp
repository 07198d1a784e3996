#include "controls/list/ListModel.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct SortKey
{
    std::string_view text;
    size_t row = 0;
};

/// Writes the text folded as QString::toCaseFolded() folds it, each unit as two bytes with the high one first, so that
/// the bytes compare as the units do, and returns where it ends. Qt looks each character up in its tables, which a
/// search pays for each command at every keystroke; ASCII only needs its capitals lowered.
char* WriteFolded(char* out, const QString& text)
{
    const bool isAscii = std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
    const QString nonAscii = isAscii ? QString() : text.toCaseFolded();
    for (const QChar character : isAscii ? text : nonAscii) {
        char16_t unit = character.unicode();
        if (isAscii && unit >= u'A' && unit <= u'Z')
            unit += u'a' - u'A';
        *out++ = static_cast<char>(unit >> 8);
        *out++ = static_cast<char>(unit & 0xFF);
    }
    return out;
}

} // namespace

void CListModel::SetColumns(const QList<ListColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void CListModel::SetRows(ListRows rows, std::optional<ListOrder> order)
{
    beginResetModel();
    m_makeRows = nullptr;
    m_rows = std::move(rows);
    if (order)
        SortRows(*order);
    NumberRows();
    endResetModel();
}

void CListModel::SetRowsWhenRead(ListRowMaker makeRows, std::optional<ListOrder> order)
{
    beginResetModel();
    m_rows.clear();
    m_makeRows = std::move(makeRows);
    m_dueOrder = order;
    endResetModel();
}

void CListModel::MakeDueRows() const
{
    if (!m_makeRows)
        return;
    // The rows are what the list held from the moment they were set to be made, so this is no change to the list.
    auto& self = const_cast<CListModel&>(*this);
    self.m_rows = std::exchange(self.m_makeRows, nullptr)();
    if (m_dueOrder)
        self.SortRows(*m_dueOrder);
    self.NumberRows();
}

ListRows CListModel::TakeRows()
{
    beginResetModel();
    m_makeRows = nullptr;
    ListRows rows = std::exchange(m_rows, {});
    endResetModel();
    for (const auto& row : rows) {
        if (std::exchange(row->imageLoaded, false))
            RegisterItemImage(row.get(), {});
    }
    return rows;
}

void CListModel::Sort(ListOrder order)
{
    MakeDueRows();
    Q_EMIT layoutAboutToBeChanged();
    SortRows(order);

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
    // Folding all texts at once is several times faster than ignoring case in every comparison. Qt folds character by
    // character, so each text keeps its place.
    size_t size = 0;
    for (const auto& row : m_rows)
        size += 2 * static_cast<size_t>(row->Text(order.column).size());
    std::string folded(size, '\0');
    std::vector<SortKey> keys;
    keys.reserve(m_rows.size());
    char* end = folded.data();
    for (const auto& row : m_rows) {
        char* start = std::exchange(end, WriteFolded(end, row->Text(order.column)));
        keys.push_back({std::string_view(start, end), keys.size()});
    }
    if (order.ascending)
        std::ranges::stable_sort(keys, std::less(), &SortKey::text);
    else
        std::ranges::stable_sort(keys, std::greater(), &SortKey::text);

    ListRows sorted;
    sorted.reserve(m_rows.size());
    for (const SortKey& key : keys)
        sorted.push_back(std::move(m_rows[key.row]));
    m_rows = std::move(sorted);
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
    if (!record)
        return;
    QStringList texts = record->Texts();
    if (column < 0 || column >= texts.size())
        return;
    texts[column] = text;
    record->texts = std::move(texts);
    AnnounceChange(row);
}

void CListModel::SetTexts(int row, const QStringList& texts)
{
    if (ListRow* record = GetRow(row); record && record->Texts() != texts) {
        record->texts = texts;
        AnnounceChange(row);
    }
}

bool CListModel::EnsureImage(int row) const
{
    MakeDueRows();
    ListRow& record = *m_rows[row];
    if (!std::exchange(record.imageLoaded, true) && !HasItemImage(&record))
        RegisterItemImage(&record, record.LoadImage());
    return HasItemImage(&record);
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
    MakeDueRows();
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CListModel::data(const QModelIndex& index, int role) const
{
    if (const ListRow* record = GetRow(index.row()); record && role == Qt::DisplayRole)
        return record->Text(index.column());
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
