#include "controls/grid/PropertiesList.h"

#include "controls/Geometry.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesListClient.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCellHeight = 17;
constexpr int kLineHeight = 19;
constexpr int kNameLeft = 15;
constexpr int kAlphabeticalTop = 2;
constexpr int kMinColumnWidth = 60;

/// Keeps `records` in index order, and moves up those that follow for as long as their indexes collide.
template <typename Record>
void InsertByIndex(std::vector<Record>& records, Record record)
{
    const auto place = std::ranges::lower_bound(records, record.index, {}, &Record::index);
    auto previous = records.insert(place, std::move(record));
    for (auto next = previous + 1; next != records.end() && next->index == previous->index; previous = next++)
        ++next->index;
}

} // namespace

/// Keeps retired cells alive across a call to the owner. A message box that the owner shows runs an event loop, which
/// could otherwise delete a cell that the call still has to return into.
class PropertiesList::CellKeeper
{
public:
    explicit CellKeeper(PropertiesList& list) : m_list(list) { ++m_list.m_nKeepers; }
    ~CellKeeper()
    {
        --m_list.m_nKeepers;
        m_list.DeleteRetiredCells();
    }
    Q_DISABLE_COPY_MOVE(CellKeeper)

private:
    PropertiesList& m_list;
};

PropertiesEdit* GetValueCell(const Notification& notification)
{
    const auto* item = dynamic_cast<const PropertiesItem*>(notification.item);
    return item ? item->m_pValueCell : nullptr;
}

PropertiesList::PropertiesList(QWidget* parent)
    : CPixelScrollArea(parent),
      CNotifySender(this),
      m_pClient(new PropertiesListClient([this](size_t position) { ToggleCategory(position); }, viewport())),
      m_pSplitterBar(new CPropertiesListSplitterBar(m_pClient))
{
    m_pSplitterBar->SetOwner(this, 0, QStringLiteral("columnBar"));
    SetContent(m_pClient);
    LayoutContent();
}

PropertiesList::~PropertiesList()
{
    // The cells outlive this part of the object, and the one with the focus would still report.
    for (QWidget* child : m_pClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* item = dynamic_cast<PropertiesItem*>(child))
            item->Retire();
    }
}

// Filling

void PropertiesList::RemoveAll()
{
    m_bHoldNotify = true;
    for (PropertiesCategoryRecord& category : m_categories)
        RetireLines(category);
    m_categories.clear();
    m_pSplitterBar->hide();
    m_pClient->SetContents({}, 0);
}

void PropertiesList::AddCategory(int index, const QString& title)
{
    InsertByIndex(m_categories, {.index = index, .title = title});
}

bool PropertiesList::AddRow(int categoryIndex, const PropertiesRowRecord& row)
{
    PropertiesCategoryRecord* category = FindCategory(categoryIndex);
    if (!category)
        return false;
    // A row that goes in before others changes which rows pair up.
    if (!category->rows.empty() && row.index <= category->rows.back().index)
        RetireLines(*category);
    InsertByIndex(category->rows, row);
    return true;
}

bool PropertiesList::AddProperty(int categoryIndex, const QString& label, PropertiesRowRecord value)
{
    const PropertiesCategoryRecord* category = FindCategory(categoryIndex);
    const int labelIndex = category && !category->rows.empty() ? category->rows.back().index + 1 : 1;
    value.index = labelIndex + 1;
    return AddRow(categoryIndex, {.index = labelIndex, .text = label, .propertyId = value.propertyId}) &&
           AddRow(categoryIndex, value);
}

void PropertiesList::Relayout()
{
    m_bHoldNotify = false;
    SetLayoutMode(m_nLayoutMode);
}

void PropertiesList::SetRowValue(int categoryIndex, int rowIndex, const QString& text)
{
    PropertiesCategoryRecord* category = FindCategory(categoryIndex);
    if (!category)
        return;
    const auto row = std::ranges::find(category->rows, rowIndex, &PropertiesRowRecord::index);
    if (row == category->rows.end())
        return;
    row->text = text;
    const size_t position = row - category->rows.begin();
    if (position % 2 == 0 || position / 2 >= category->lines.size())
        return;
    PropertiesEdit* cell = category->lines[position / 2];
    // An open list would go on showing the old value.
    if (m_pDropDown && m_pDropDown->m_pValueCell == cell)
        CommitEdit();
    cell->SetValue(text, true);
}

QString PropertiesList::GetRowValue(int categoryIndex, int rowIndex) const
{
    const auto category = std::ranges::find(m_categories, categoryIndex, &PropertiesCategoryRecord::index);
    if (category == m_categories.end())
        return {};
    const auto row = std::ranges::find(category->rows, rowIndex, &PropertiesRowRecord::index);
    if (row == category->rows.end())
        return {};
    const size_t position = row - category->rows.begin();
    if (position % 2 == 0 || position / 2 >= category->lines.size())
        return row->text;
    return category->lines[position / 2]->GetValue();
}

PropertiesList::PropertiesCategoryRecord* PropertiesList::FindCategory(int index)
{
    const auto found = std::ranges::find(m_categories, index, &PropertiesCategoryRecord::index);
    return found != m_categories.end() ? &*found : nullptr;
}

PropertiesEdit* PropertiesList::FindValueCell(PropertyId propertyId) const
{
    const auto cells = GetValueCells();
    const auto found = std::ranges::find(cells, propertyId, &PropertiesEdit::m_nPropertyId);
    return found != cells.end() ? *found : nullptr;
}

std::vector<PropertiesEdit*> PropertiesList::GetValueCells() const
{
    std::vector<PropertiesEdit*> cells;
    for (const PropertiesCategoryRecord& category : m_categories)
        cells.insert(cells.end(), category.lines.begin(), category.lines.end());
    if (m_nLayoutMode == kAlphabetical)
        std::ranges::stable_sort(cells, std::less(),
                                 [](const PropertiesEdit* cell) { return cell->m_pName->GetName(); });
    return cells;
}

// Layout

void PropertiesList::LayoutCategorized()
{
    SetLayoutMode(kCategorized);
}

void PropertiesList::LayoutAlphabetical()
{
    SetLayoutMode(kAlphabetical);
}

void PropertiesList::SetLayoutMode(LayoutMode mode)
{
    if (mode != m_nLayoutMode) {
        ReleaseCells();
        m_nLayoutMode = mode;
    }
    LayoutContent();
    UpdateScrollBar();
    UpdateTabOrder();
}

void PropertiesList::ToggleCategory(size_t position)
{
    ReleaseCells();
    // The commit of a value may have refilled the grid.
    if (position >= m_categories.size() || m_categories[position].rows.empty())
        return;
    m_categories[position].expanded = !m_categories[position].expanded;
    SetLayoutMode(m_nLayoutMode);
}

void PropertiesList::LayoutContent()
{
    for (PropertiesCategoryRecord& category : m_categories)
        CreateMissingCells(category);

    std::vector<PropertiesListClient::Header> headers;
    int top = m_nLayoutMode == kAlphabetical ? kAlphabeticalTop : 0;
    bool showsColumns = m_nLayoutMode == kAlphabetical;
    const auto addLines = [&](const std::vector<PropertiesEdit*>& cells, bool shown) {
        for (PropertiesEdit* cell : cells) {
            if (shown) {
                PlaceLine(*cell, top);
                top += kLineHeight;
                showsColumns = true;
            }
            cell->m_pName->setVisible(shown);
            cell->setVisible(shown && !(m_pDropDown && m_pDropDown->m_pValueCell == cell));
        }
    };
    if (m_nLayoutMode == kAlphabetical) {
        addLines(GetValueCells(), true);
    } else {
        for (const PropertiesCategoryRecord& category : m_categories) {
            headers.push_back({category.title, category.expanded, top});
            top += PropertiesListClient::kHeaderHeight;
            addLines(category.lines, category.expanded);
        }
    }

    m_pClient->SetContents(std::move(headers), top);
    m_pClient->resize(viewport()->width(), std::max(top, viewport()->height()));
    m_pSplitterBar->Place({GetBarPosition(), 0, 0, m_pClient->height()});
    m_pSplitterBar->m_rcLimits = m_pClient->rect().adjusted(kMinColumnWidth, 0, -kMinColumnWidth, 0);
    m_pSplitterBar->setVisible(showsColumns);
}

void PropertiesList::CreateMissingCells(PropertiesCategoryRecord& category)
{
    for (size_t line = category.lines.size(); line < category.rows.size() / 2; ++line) {
        const PropertiesRowRecord& label = category.rows[2 * line];
        const PropertiesRowRecord& value = category.rows[2 * line + 1];
        auto* cell = new PropertiesEdit(this, label.text, value.propertyId, value.buttonCode);
        // Aliases take no typing, but their button edits them.
        const bool grey = value.buttonCode != kButtonAliases || m_nLayoutMode != kCategorized;
        cell->SetInput(!value.readOnly, !value.plainText, grey);
        cell->SetValue(value.text, true);
        category.lines.push_back(cell);
    }
}

int PropertiesList::GetBarPosition() const
{
    const int width = viewport()->width();
    const int wanted = m_nBarPosition.value_or((width + kNameLeft) / 2);
    return std::max(std::min(wanted, width - kMinColumnWidth), kMinColumnWidth);
}

void PropertiesList::PlaceLine(PropertiesEdit& cell, int top)
{
    const int bar = GetBarPosition();
    const int bottom = top + kCellHeight;
    const QRect value =
        RectFromEdges(bar + CPropertiesListSplitterBar::kThickness, top, viewport()->width() - 1, bottom);
    cell.m_pName->setGeometry(RectFromEdges(kNameLeft, top, bar, bottom));
    cell.PlaceValue(value);
    if (m_pDropDown && m_pDropDown->m_pValueCell == &cell)
        m_pDropDown->setGeometry(value.adjusted(-1, -1, 1, 1));
}

void PropertiesList::UpdateTabOrder()
{
    // New cells would come last in the window, behind the dialog's buttons.
    QWidget* previous = this;
    const auto append = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (PropertiesEdit* cell : GetValueCells()) {
        append(cell->m_pName);
        append(cell);
        if (cell->m_pButton)
            append(cell->m_pButton);
    }
}

int PropertiesList::OnNotify(const Notification&)
{
    m_nBarPosition = m_pSplitterBar->x();
    LayoutContent();
    return 0;
}

// Editing

int PropertiesList::Report(int code, QWidget* cell)
{
    if (m_bHoldNotify)
        return 0;
    const CellKeeper keeper(*this);
    return Notify(code, cell);
}

void PropertiesList::SetActiveLine(PropertiesEdit* cell)
{
    if (cell == m_pActiveLine)
        return;
    if (PropertiesEdit* previous = std::exchange(m_pActiveLine, cell))
        previous->ShowActive(false);
    if (!cell)
        return;
    cell->ShowActive(true);
    // The help follows the line, however the user came to it.
    Report(PLN_SELECT, cell);
}

bool PropertiesList::OnLineKey(PropertiesEdit& line, const QKeyEvent& event)
{
    const int key = event.key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Home && key != Qt::Key_End) ||
        (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    std::vector<PropertiesEdit*> shown = GetValueCells();
    std::erase_if(shown, [](const PropertiesEdit* cell) { return cell->m_pName->isHidden(); });
    const auto here = std::ranges::find(shown, &line);
    if (here == shown.end())
        return true;
    auto there = here;
    if (key == Qt::Key_Up && here != shown.begin())
        --there;
    else if (key == Qt::Key_Down && here + 1 != shown.end())
        ++there;
    else if (key == Qt::Key_Home)
        there = shown.begin();
    else if (key == Qt::Key_End)
        there = shown.end() - 1;
    if (there == here)
        return true;

    const bool inValue = window()->focusWidget() == &line;
    // The commit may refill the grid, and its message box may have the user leave the grid altogether.
    const CellKeeper keeper(*this);
    PropertiesEdit* next = *there;
    if (!line.Commit() || line.IsRetired() || next->IsRetired())
        return true;
    ScrollIntoView(*next->m_pName);
    if (!inValue) {
        next->Activate();
        return true;
    }
    next->setFocus(Qt::OtherFocusReason);
    if (!next->isReadOnly())
        next->selectAll();
    // A window that isn't the active one sends no focus events.
    SetActiveLine(next);
    return true;
}

bool PropertiesList::HasFocusInCell() const
{
    return m_pClient->isAncestorOf(window()->focusWidget());
}

bool PropertiesList::CommitPendingEdit()
{
    const CellKeeper keeper(*this);
    bool accepted = true;
    for (PropertiesEdit* cell : GetValueCells())
        accepted = cell->Commit() && accepted;
    return accepted;
}

/// Ends all editing before cells move or hide.
void PropertiesList::ReleaseCells()
{
    CommitPendingEdit();
    if (HasFocusInCell())
        setFocus();
    CommitEdit();
    SetActiveLine(nullptr);
}

PropertiesComBox* PropertiesList::ShowDropDown(PropertiesEdit* cell)
{
    CommitEdit();
    m_pDropDown = new PropertiesComBox(this, cell);
    PlaceLine(*cell, cell->y());
    setTabOrder(cell, m_pDropDown);
    m_pDropDown->show();
    m_pDropDown->setFocus();
    cell->hide();
    return m_pDropDown;
}

void PropertiesList::CommitDropDown()
{
    if (!m_pDropDown)
        return;
    PropertiesEdit* cell = m_pDropDown->m_pValueCell;
    const QString choice = m_pDropDown->currentText();
    const CellKeeper keeper(*this);
    CommitEdit();
    cell->CommitValue(choice);
}

void PropertiesList::CommitEdit()
{
    PropertiesComBox* dropDown = std::exchange(m_pDropDown, nullptr);
    if (!dropDown)
        return;
    dropDown->m_pValueCell->show();
    if (window()->focusWidget() == dropDown)
        dropDown->m_pValueCell->setFocus();
    Retire(dropDown);
}

// Retiring cells

void PropertiesList::RetireLines(PropertiesCategoryRecord& category)
{
    for (PropertiesEdit* cell : std::exchange(category.lines, {})) {
        if (cell == m_pActiveLine)
            m_pActiveLine = nullptr;
        Retire(cell);
        Retire(cell->m_pName);
        Retire(cell->m_pButton);
        if (m_pDropDown && m_pDropDown->m_pValueCell == cell)
            Retire(std::exchange(m_pDropDown, nullptr));
    }
}

template <typename Cell>
void PropertiesList::Retire(Cell* cell)
{
    if (!cell)
        return;
    cell->Retire();
    // Qt would hand the focus of a hidden cell to the next control, and a tree that gains it shows its page.
    if (window()->focusWidget() == cell)
        setFocus();
    cell->hide();
    m_retiredCells.push_back(cell);
    DeleteRetiredCells();
}

void PropertiesList::DeleteRetiredCells()
{
    if (m_nKeepers > 0)
        return;
    for (QWidget* cell : std::exchange(m_retiredCells, {}))
        cell->deleteLater();
}
