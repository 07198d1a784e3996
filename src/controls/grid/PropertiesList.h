#pragma once

#include "controls/Notify.h"
#include "controls/PixelScrollArea.h"
#include "controls/grid/PropertyId.h"

#include <optional>
#include <vector>

class CPropertiesListSplitterBar;
class PropertiesComBox;
class PropertiesEdit;
class PropertiesListClient;
class QKeyEvent;

enum PropertiesListNotification
{
    PLN_SELECT = 0x401,       ///< Another line has become the active one.
    PLN_BUTTONCLICK = 0x402,  ///< A "..." button was pressed.
    PLN_VALUECHANGED = 0x404, ///< A non-zero answer accepts the value; 0 brings the previous one back.
};

/// The value cell of the line that a notification of the grid is about. It leads to the line's name and button.
PropertiesEdit* GetValueCell(const Notification& notification);

/// Half a line of the grid. The rows of a category pair up in index order: a label, then its value.
struct PropertiesRowRecord
{
    int index = 0;
    QString text;
    PropertyId propertyId = kPropName;
    bool readOnly = false;
    PropertyButtonKind buttonCode = kButtonNone;
    /// False for a value that is chosen from the drop-down list of its property.
    bool plainText = true;
};

/// The property grid: lines of a name and a value, under collapsible category headers or in alphabetical order.
/// A page fills it with RemoveAll(), AddCategory(), AddProperty() and Relayout(), and may do so inside a notification.
class PropertiesList final : public CPixelScrollArea, public CNotifySender, private CNotifyWnd
{
public:
    enum LayoutMode
    {
        kCategorized = 1,
        kAlphabetical = 2
    };

    explicit PropertiesList(QWidget* parent);
    ~PropertiesList() override;

    /// Drops a value that is still being typed, and holds notifications until the next Relayout().
    void RemoveAll();
    /// A category or row whose index is taken goes before the other one, which moves up by one.
    void AddCategory(int index, const QString& title);
    /// False when there is no such category.
    bool AddRow(int categoryIndex, const PropertiesRowRecord& row);
    /// Appends the label and its value as the next two rows of the category, numbered from 1.
    bool AddProperty(int categoryIndex, const QString& label, PropertiesRowRecord value);
    void Relayout();

    /// Makes the text the committed value of a value row, without reporting it.
    void SetRowValue(int categoryIndex, int rowIndex, const QString& text);
    /// The value that a value row shows: while its cell reports a value, that one. Empty when there is no such row.
    QString GetRowValue(int categoryIndex, int rowIndex) const;
    /// The value cell of the first line that shows this property; null when there is none.
    PropertiesEdit* FindValueCell(PropertyId propertyId) const;
    /// The value cells of all lines, collapsed ones too, from top to bottom.
    std::vector<PropertiesEdit*> GetValueCells() const;

    void LayoutCategorized();
    void LayoutAlphabetical();

    /// Commits a value that is still being typed, as leaving its cell would. False if the owner refuses the value.
    bool CommitPendingEdit();

    /// Lays the drop-down list of the cell's property over the cell.
    PropertiesComBox* ShowDropDown(PropertiesEdit* cell);
    /// Closes the drop-down list and commits the entry chosen in it.
    void CommitDropDown();
    /// Closes the drop-down list and leaves the value as it is.
    void CommitEdit();

    PropertiesListClient* GetClient() const { return m_pClient; }

    /// Up, Down, Home and End make the line above, below, first or last the active one, and take the focus there: to
    /// its value from a value, else to its name. The line that is left commits its value first. False for other keys.
    bool OnLineKey(PropertiesEdit& line, const QKeyEvent& event);

    /// While set, nothing is reported, and so no edit is accepted.
    bool m_bHoldNotify = false;

protected:
    void LayoutContent() override;

private:
    friend class PropertiesButton;
    friend class PropertiesEdit;
    friend class PropertiesItem;
    friend class PropertiesNameWnd;

    class CellKeeper;

    struct PropertiesCategoryRecord
    {
        int index = 0;
        QString title;
        bool expanded = true;
        std::vector<PropertiesRowRecord> rows;
        /// The value cell of each pair of rows, created by the first layout.
        std::vector<PropertiesEdit*> lines;
    };

    int OnNotify(const Notification& notification) override;
    int Report(int code, QWidget* cell);
    void SetActiveLine(PropertiesEdit* cell);
    bool HasFocusInCell() const;

    PropertiesCategoryRecord* FindCategory(int index);
    void SetLayoutMode(LayoutMode mode);
    void ToggleCategory(size_t position);
    void CreateMissingCells(PropertiesCategoryRecord& category);
    int GetBarPosition() const;
    void PlaceLine(PropertiesEdit& cell, int top);
    void UpdateTabOrder();

    void ReleaseCells();
    void RetireLines(PropertiesCategoryRecord& category);
    template <typename Cell>
    void Retire(Cell* cell);
    void DeleteRetiredCells();

    PropertiesListClient* const m_pClient;
    CPropertiesListSplitterBar* const m_pSplitterBar;
    std::vector<PropertiesCategoryRecord> m_categories;
    LayoutMode m_nLayoutMode = kCategorized;
    /// Where the user has dragged the bar; until then it stays in the middle.
    std::optional<int> m_nBarPosition;

    PropertiesEdit* m_pActiveLine = nullptr;
    PropertiesComBox* m_pDropDown = nullptr;

    /// Cells that are gone from the grid, kept for as long as a notification may return into one of them.
    std::vector<QWidget*> m_retiredCells;
    int m_nKeepers = 0;
};
