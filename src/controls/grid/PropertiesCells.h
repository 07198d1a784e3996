#pragma once

#include "controls/grid/PropertyId.h"
#include "controls/panes/SplitterBar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

class PropertiesEdit;
class PropertiesList;

/// What all cells of the property grid share: the grid they report to, and the value cell that stands for their line.
/// The grid retires a cell before it deletes it. A retired cell may still get events, but reports and changes nothing.
class PropertiesItem
{
public:
    bool IsRetired() const { return !m_pList; }
    void Retire() { m_pList = nullptr; }

    /// For a value cell, the cell itself.
    PropertiesEdit* const m_pValueCell;

protected:
    PropertiesItem(PropertiesList* list, PropertiesEdit* valueCell) : m_pValueCell(valueCell), m_pList(list) {}
    virtual ~PropertiesItem() = default;

    /// The line that holds the focus is the active one.
    void OnFocusIn() const;
    void OnFocusOut(const QFocusEvent& event) const;

    PropertiesList* m_pList;
};

/// The label of a line, highlighted while the line is active.
class PropertiesNameWnd final : public QWidget, public PropertiesItem
{
public:
    PropertiesNameWnd(PropertiesList* list, PropertiesEdit* valueCell, const QString& name);

    const QString& GetName() const { return m_strName; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QString m_strName;
    bool m_bSelected = false;
};

/// The "..." button at the right end of the active line, which asks the owner to open an editor.
class PropertiesButton final : public QToolButton, public PropertiesItem
{
public:
    PropertiesButton(PropertiesList* list, PropertiesEdit* valueCell, PropertyButtonKind kind);

    const PropertyButtonKind m_nButtonCode;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Report();
};

/// The drop-down list that lies over a value cell while the user chooses its value.
class PropertiesComBox final : public QComboBox, public PropertiesItem
{
public:
    /// Lists the choices of the cell's property and selects the cell's value, if that is one of them.
    PropertiesComBox(PropertiesList* list, PropertiesEdit* valueCell);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// The value of a line. It keeps the last committed value apart from the text shown, reports a changed text to the
/// owner when it is left, and shows the committed value again when the owner refuses.
class PropertiesEdit final : public QLineEdit, public PropertiesItem
{
public:
    /// Also creates the name cell of the line, and its button unless `button` is kButtonNone.
    PropertiesEdit(PropertiesList* list, const QString& name, PropertyId propertyId, PropertyButtonKind button);

    /// A cell that isn't editable shows its text grey if `grey` is set. A drop-down cell takes no typing.
    void SetInput(bool editable, bool dropDown, bool grey);

    /// During PLN_VALUECHANGED, the value to store.
    const QString& GetValue() const { return m_strValue; }
    const QString& GetCommittedValue() const { return m_strCommitted; }
    /// Shows the text in the normal font and reports nothing.
    void SetValue(const QString& text, bool setCommitted);
    /// Bold marks a value that the user has changed.
    void SetBold();

    /// Reports the text with PLN_VALUECHANGED if it differs from the committed value; false if the owner refuses it.
    bool Commit();
    /// Commits the result of an editor or a drop-down list as if it had been typed.
    bool CommitValue(const QString& text);

    /// Makes the line the active one, with the focus on its name.
    void Activate();
    /// Highlights the name and shows the button, or undoes both.
    void ShowActive(bool active);
    /// The place of the value and, while that shows, its button.
    void PlaceValue(const QRect& rect);

    const PropertyId m_nPropertyId;
    PropertiesNameWnd* const m_pName;
    /// Null for a line without one.
    PropertiesButton* const m_pButton;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString ValueOfText() const;
    void ShowText(const QString& text);
    void OnEnter();

    QString m_strCommitted;
    QString m_strValue;
    QRect m_rcValue;
    bool m_bEditable = true;
    bool m_bDropDown = false;
    bool m_bCommitting = false;
};

/// The bar between the names and the values. It paints nothing: the grid's lines show through it.
class CPropertiesListSplitterBar final : public CSplitterBar
{
public:
    static constexpr int kThickness = 2;

    explicit CPropertiesListSplitterBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override {}
};
