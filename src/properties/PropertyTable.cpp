/*
 * Builds the rows of a property page and puts them into a grid. The row makers wrap a number or
 * code writer into one that takes text, so that every editable row can be stored in the same way.
 * The view flattens a table into lines with their grid positions and keeps them in m_lines; the
 * next table is compared with these to decide between filling the grid again and replacing single
 * values.
 */
#include "properties/PropertyTable.h"

#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "controls/grid/PropertyValues.h"
#include "properties/PropertyNumber.h"

#include <algorithm>

PropertyRow ReadOnlyRow(const ResString& label, PropertyId id, const QString& value)
{
    return {label, id, value};
}

PropertyRow TextRow(const ResString& label, PropertyId id, const QString& value, PropertyWriter<QString> write,
                    PropertyButtonKind button)
{
    return {label, id, value, PropertyRow::Input::kTyped, button, std::move(write)};
}

// Has the same input kind as a read-only row, yet carries a writer, so the kind alone does not
// tell whether a row can be changed.
PropertyRow EditorRow(const ResString& label, PropertyId id, const QString& value, PropertyWriter<QString> write,
                      PropertyButtonKind button)
{
    return {label, id, value, PropertyRow::Input::kNone, button, std::move(write)};
}

PropertyRow ChoiceRow(const ResString& label, PropertyId id, int code, PropertyWriter<int> write)
{
    // A text without a code gives false before the writer is called. The optional is tested and
    // not the number, so code 0 still gets through.
    const auto writeText = [id, write = std::move(write)](const QString& text) {
        const std::optional<int> chosen = PropertyTextToCode(id, text);
        return chosen && write(*chosen);
    };
    return {label, id, PropertyCodeToText(id, code), PropertyRow::Input::kChosen, kButtonNone, writeText};
}

PropertyRow NumberRow(const ResString& label, PropertyId id, int number, QWidget* parent, PropertyWriter<int> write)
{
    // The writer keeps the parent pointer, so that widget must outlive the row.
    return TextRow(label, id, QString::number(number), [parent, write = std::move(write)](const QString& text) {
        const std::optional<int> typed = CheckPropertyNumber(parent, text);
        return typed && write(*typed);
    });
}

const PropertyRow* FindPropertyRow(const PropertyTable& table, PropertyId id)
{
    for (const PropertyCategory& category : table) {
        // The result points into the table itself and is valid only as long as the table lives
        // unchanged.
        if (const auto row = std::ranges::find(category.rows, id, &PropertyRow::id); row != category.rows.end())
            return &*row;
    }
    return nullptr;
}

void CPropertyTableView::Show(const PropertyTable& table)
{
    m_lines = ListLines(table);
    m_grid.RemoveAll();
    for (int index = 1; const PropertyCategory& category : table) {
        m_grid.AddCategory(index, LoadResString(category.title));
        for (const PropertyRow& row : category.rows) {
            m_grid.AddProperty(index, LoadResString(row.label),
                               {.text = row.value,
                                .propertyId = row.id,
                                .readOnly = row.input == PropertyRow::Input::kNone,
                                .buttonCode = row.button,
                                .plainText = row.input != PropertyRow::Input::kChosen});
        }
        ++index;
    }
    m_grid.Relayout();
}

void CPropertyTableView::SetValues(const PropertyTable& table, bool unchangedToo)
{
    std::vector<Line> lines = ListLines(table);
    const auto isSameRow = [](const Line& first, const Line& second) {
        return first.category == second.category && first.id == second.id;
    };
    // Rows are matched by category number and property, not by value. Lists of different length
    // are unequal too, so past this test one index fits both.
    if (!std::ranges::equal(lines, m_lines, isSameRow)) {
        Show(table);
        return;
    }
    // The same rows in the same order have the same positions, so a new line addresses the cell
    // that the grid already has.
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        // A cell that reports a value shows it as it was typed, which the element may have stored otherwise, or not
        // at all when it held that already ("007" as 7, an emptied number as 0).
        if (unchangedToo || line.value != m_lines[index].value ||
            line.value != m_grid.GetRowValue(line.category, line.valueRow))
            m_grid.SetRowValue(line.category, line.valueRow, line.value);
    }
    // Replaced last, because the loop still compares with the old values.
    m_lines = std::move(lines);
}

std::vector<CPropertyTableView::Line> CPropertyTableView::ListLines(const PropertyTable& table)
{
    // The grid counts from 1, and a label and its value as two rows.
    constexpr int kRowsPerLine = 2;
    std::vector<Line> lines;
    for (int index = 1; const PropertyCategory& category : table) {
        // The value of the third property in the second category gets category 2 and row 2 * 3 =
        // 6. An empty category uses up a number too, as it does in Show.
        for (int line = 1; const PropertyRow& row : category.rows)
            lines.push_back({index, kRowsPerLine * line++, row.id, row.value});
        ++index;
    }
    return lines;
}
