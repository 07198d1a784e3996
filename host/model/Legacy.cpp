#include "model/Legacy.h"

#include <algorithm>
#include <limits>

CNyTabletMenu* CNyTabletMenuRow::GetTabletMenu() const
{
    return static_cast<CNyTabletMenu*>(GetParent());
}

qint64 CNyTabletMenuRow::FirstCell() const
{
    return qint64{m_nRowIndex} * GetTabletMenu()->GetColumnCount();
}

int CNyTabletMenuRow::GetItemCount() const
{
    const CNyTabletMenu* menu = GetTabletMenu();
    const qint64 count = std::min<qint64>(menu->GetItemCount() - FirstCell(), menu->GetColumnCount());
    return static_cast<int>(std::max<qint64>(count, 0));
}

CNyTabletMenuItem* CNyTabletMenuRow::GetItemAt(int column) const
{
    if (column < 0 || column >= GetItemCount())
        return nullptr;
    return GetTabletMenu()->GetItemAt(static_cast<int>(FirstCell()) + column);
}

int CNyTabletMenuRow::IndexOf(const CNyTabletMenuItem* cell) const
{
    const qint64 column = GetTabletMenu()->Items().IndexOf(cell) - FirstCell();
    return column >= 0 && column < GetItemCount() ? static_cast<int>(column) : -1;
}

int CNyTabletMenu::GetCellCount() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<qint64>(qint64{m_nRowCount} * m_nColumnCount, Limits::min(), Limits::max()));
}

CNyTabletMenuRow* CNyTabletMenu::GetRowAt(int index) const
{
    if (index < 0 || index >= m_nRowCount)
        return nullptr;
    // Rows are made on demand, so that a mistyped row count costs nothing.
    std::unique_ptr<CNyTabletMenuRow>& row = m_rows[index];
    if (!row) {
        row = const_cast<CNyTabletMenu*>(this)->MakePart<CNyTabletMenuRow>();
        row->m_nRowIndex = index;
    }
    return row.get();
}

void CNyTabletMenu::Rearrange()
{
    m_rows.erase(m_rows.lower_bound(m_nRowCount), m_rows.end());
}

void CNyTabletMenu::OnFieldsReplaced()
{
    CNyItemContainer::OnFieldsReplaced();
    Rearrange();
}
