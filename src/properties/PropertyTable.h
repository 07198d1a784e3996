#pragma once

#include "base/ResString.h"
#include "controls/grid/PropertyId.h"

#include <functional>
#include <type_traits>
#include <vector>

class PropertiesEdit;
class PropertiesList;
class QWidget;

/// Stores a value in the model; false refuses it.
template <typename Value>
using PropertyWriter = std::function<bool(const Value&)>;

/// One line of a property page: the value that it shows, and how an edited one is stored.
struct PropertyRow
{
    enum class Input
    {
        kNone, ///< Read-only, or edited through the button alone.
        kTyped,
        kChosen,
    };

    ResString label;
    PropertyId id = kPropName;
    QString value;
    Input input = Input::kNone;
    PropertyButtonKind button = kButtonNone;
    PropertyWriter<QString> write = {};
};

struct PropertyCategory
{
    ResString title;
    std::vector<PropertyRow> rows;
};

/// The content of a property page. Its writers point into the model, so a table is never kept: it is made anew from
/// the element for each use.
using PropertyTable = std::vector<PropertyCategory>;

PropertyRow ReadOnlyRow(const ResString& label, PropertyId id, const QString& value);
PropertyRow TextRow(const ResString& label, PropertyId id, const QString& value, PropertyWriter<QString> write,
                    PropertyButtonKind button = kButtonNone);
/// Takes no typing: its value comes from the editor behind the button.
PropertyRow EditorRow(const ResString& label, PropertyId id, const QString& value, PropertyWriter<QString> write,
                      PropertyButtonKind button);
/// A drop-down list of the property's value table. A text that is not in the table is refused.
PropertyRow ChoiceRow(const ResString& label, PropertyId id, int code, PropertyWriter<int> write);
/// A text that is no number is refused with a message box over `parent`.
PropertyRow NumberRow(const ResString& label, PropertyId id, int number, QWidget* parent, PropertyWriter<int> write);

/// The writer that calls a setter of the element. A setter without an answer takes every value.
template <class Element, class Setter>
auto WriteWith(Element& element, Setter setter)
{
    return [target = &element, setter](const auto& value) {
        if constexpr (std::is_void_v<decltype((target->*setter)(value))>) {
            (target->*setter)(value);
            return true;
        } else {
            return (target->*setter)(value);
        }
    };
}

/// The first row of the property; null when the table has none.
const PropertyRow* FindPropertyRow(const PropertyTable& table, PropertyId id);

/// Shows tables in a property grid, and remembers what it has put there.
class CPropertyTableView
{
public:
    explicit CPropertyTableView(PropertiesList& grid) : m_grid(grid) {}

    /// Fills the grid afresh.
    void Show(const PropertyTable& table);
    /// Replaces the values alone, which keeps the scroll position and the collapsed categories. A table with other
    /// rows is shown afresh.
    void Replace(const PropertyTable& table) { SetValues(table, true); }
    /// The same for the element on show: a row whose value is unchanged stays as it is, also while it is typed in.
    /// A cell that reports a value shows it afterwards as it was stored, such as a key tip cut.
    void Update(const PropertyTable& table) { SetValues(table, false); }

private:
    struct Line
    {
        int category = 0;
        int valueRow = 0;
        PropertyId id = kPropName;
        QString value;
    };

    void SetValues(const PropertyTable& table, bool unchangedToo);
    static std::vector<Line> ListLines(const PropertyTable& table);

    PropertiesList& m_grid;
    std::vector<Line> m_lines;
};
