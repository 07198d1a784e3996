#pragma once

#include "model/List.h"

#include <map>
#include <memory>

/// Stands for the legacy elements as a whole. It holds nothing: their collections hang below the menu group.
class CNyLegacyRoot final : public CNyObject
{};

/// A tablet cell or digitizer button. It starts empty, and that flag is independent of its command id.
class CNyCommandSlot : public CNyWithCommand<CNyElement>
{
public:
    bool IsEmpty() const { return m_bEmpty; }
    void SetEmpty(bool value) { Assign(m_bEmpty, value); }

private:
    friend class CNySchema;
    bool m_bEmpty = true;
};

/// A cell of a tablet menu. Its parent is the menu, not the row.
class CNyTabletMenuItem final : public CNyCommandSlot
{};

/// One row of a tablet menu: a view of the cells that the menu's column count puts there.
class CNyTabletMenuRow final : public CNyObject
{
public:
    CNyTabletMenu* GetTabletMenu() const;
    int GetRowIndex() const { return m_nRowIndex; }
    int GetItemCount() const;
    CNyTabletMenuItem* GetItemAt(int column) const;
    /// The column of that very cell, or -1.
    int IndexOf(const CNyTabletMenuItem* cell) const;

private:
    friend class CNyTabletMenu;
    qint64 FirstCell() const;

    int m_nRowIndex = 0;
};

/// A grid of cells on a digitizer tablet. The items are the cells, row after row; setting the size adds or removes
/// none.
class CNyTabletMenu final : public CNyItemContainer<CNyAliasedElement, CNyTabletMenuItem>
{
public:
    /// A file whose tablet menu has more rows, columns or cells can be neither saved nor loaded.
    static constexpr int kMaxCellCount = 100'000;

    int GetRowCount() const { return m_nRowCount; }
    void SetRowCount(int value) { Assign(m_nRowCount, value); }
    int GetColumnCount() const { return m_nColumnCount; }
    void SetColumnCount(int value) { Assign(m_nColumnCount, value); }
    /// Rows times columns, however many cells the menu holds.
    int GetCellCount() const;

    /// A row keeps its address for as long as the menu has that many rows.
    CNyTabletMenuRow* GetRowAt(int index) const;
    /// Drops the rows beyond the row count.
    void Rearrange();

private:
    friend class CNySchema;
    int m_nRowCount = 0;
    int m_nColumnCount = 0;
    void OnFieldsReplaced() override;

    mutable std::map<int, std::unique_ptr<CNyTabletMenuRow>> m_rows;
};

class CNyTabletMenuRoot final : public CNyCollection<CNyTabletMenu>
{};

/// A button of the digitizer's puck.
class CNyDigitizerButtonItem final : public CNyCommandSlot
{};

/// What the puck's buttons do while one combination of modifier keys is held.
class CNyDigitizerButtonGroup final : public CNyContainer<CNyAliasedElement, CNyDigitizerButtonItem>
{
public:
    int GetButtonCount() const { return Items().GetCount(); }
    CNyDigitizerButtonItem* GetButtonAt(int index) const { return Items().GetAt(index); }
    CNyDigitizerButtonItem* InsertButton(int position) { return Items().Insert(position); }
    bool RemoveButtonAt(int index) { return Items().RemoveAt(index); }
};

class CNyDigitizerButtonRoot final : public CNyCollection<CNyDigitizerButtonGroup>
{};

/// A tile: a slide that runs a command.
class CNyImageMenuItem final : public CNyWithCommand<CNyNamedElement>
{
public:
    QString GetSlideLibrary() const { return m_strSlideLibrary; }
    void SetSlideLibrary(const QString& text) { Assign(m_strSlideLibrary, text); }
    QString GetSlideLabel() const { return m_strSlideLabel; }
    void SetSlideLabel(const QString& text) { Assign(m_strSlideLabel, text); }

private:
    friend class CNySchema;
    QString m_strSlideLibrary;
    QString m_strSlideLabel;
};

/// An image tile menu.
class CNyImageMenu final : public CNyItemContainer<CNyAliasedElement, CNyImageMenuItem>
{};

class CNyImageMenuRoot final : public CNyCollection<CNyImageMenu>
{};
