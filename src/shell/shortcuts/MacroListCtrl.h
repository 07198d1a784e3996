#pragma once

#include "shell/shortcuts/CommandRows.h"

#include <QComboBox>

/// Which commands an entry of the picker's filter admits.
struct MacroFilterItem
{
    enum Kind
    {
        kAll,
        kMenuGroup,  ///< those of the file with the group name `name`
        kMacroGroup, ///< those of every command group called `name`
        kCategory,   ///< those with the CommandCategory `code`
    };

    Kind kind = kAll;
    int code = 0;
    QString name = {};
};

/// The command picker's filter: all commands, each live file, the custom commands, and the menu categories.
class CMacroFilterComboBox final : public QComboBox
{
public:
    explicit CMacroFilterComboBox(QWidget* parent);

    MacroFilterItem GetFilter() const { return m_filters.value(currentIndex()); }

private:
    void AddFilter(const QString& label, const MacroFilterItem& filter);

    QList<MacroFilterItem> m_filters;
};

/// The command picker's list of the commands of the live files. A click on a heading sorts it.
class CMacroListCtrl final : public CCommandRowList
{
public:
    explicit CMacroListCtrl(QWidget* parent);

    /// Lists the commands that the filter admits and whose names contain `search`, in any letter case. The command
    /// that was selected stays so while it is listed, else the first row is selected, so that OK takes a command
    /// whenever one is listed.
    void ShowCommands(const MacroFilterItem& filter, const QString& search);

private:
    void OnColumnClick(int column);

    int m_nSortColumn = 0;
    bool m_bSortAscending = true;
};
