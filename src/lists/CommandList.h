#pragma once

#include "base/ContextCommands.h"
#include "controls/list/ListModel.h"
#include "lists/CommandFilter.h"
#include "model/Commands.h"
#include "model/Ref.h"

#include <QObject>

#include <optional>

class CContextMenu;
class CCuiListCtrl;
class CIconButton;
class QComboBox;
class QLineEdit;

inline constexpr int kCommandNameColumn = 1;

/// A row of the command list: a command, or a control element, whose display name is in the name column.
struct CommandRowData final : ListRow
{
    /// Null on the row of a control element.
    CNyRef<CNyMenuMacro> command;
    /// The texts of a command's row until it is given others: a list of texts on each of a large file's rows would
    /// cost more than the rows.
    QString name;
    QString source;

    QPixmap LoadImage() const override;
    QStringList Texts() const override;
    QString Text(int column) const override;
};

/// The controls that show and narrow the command list.
struct CommandListControls
{
    CCuiListCtrl& list;
    QComboBox& comboCategories;
    QLineEdit& editSearch;
    CIconButton& btnFilter;
    /// The combo above the tree, which is only read.
    const QComboBox& comboFiles;
};

/// The command list of the Elements page with its filters, and what the user can do to the commands in it. It signals
/// what the user has chosen or changed; a row that the program selects is not reported.
class CCommandList final : public QObject
{
    Q_OBJECT

public:
    CCommandList(const CommandListControls& controls, const CCustSectionList& sections);

    /// Null without a current row. The record lives until the list is filled again.
    const CommandRowData* GetCurrentRow() const;
    /// Null also on a control element.
    CNyMenuMacro* GetCurrentCommand() const;
    /// Selects the command's row and scrolls to it. False, with nothing changed, when the list doesn't show it.
    bool SelectCommandInList(const CNyMenuMacro* command);

    // After an edit made elsewhere. Rows stay where they are.

    /// Shows the command's present name and small image in its row.
    void RefreshCommandRow(const CNyMenuMacro* command);
    /// The same for the names in all rows.
    void RefreshNames();

    // Filling, which leaves no row selected.

    /// Lists the categories of the present working copies. The first is "All Commands".
    void FillCategoryCombo(int selectedIndex = 0);
    void FillCommandList(const CommandFilter& filter);
    /// Has what the next fill reads of the files read on another thread, while the caller does other work until the
    /// fill; that work must leave the commands as they are.
    void PrepareFill();
    /// By what the two combos and the search box say.
    void RefillCommandList();
    /// Repeats the last fill if the files have gained commands since, as they do when an element is copied from one to
    /// another. The current command stays selected.
    void ShowImportedCommands();

    // What the controls report.

    void OnCategoryComboSelChange();
    void OnCommandSearchChanged();
    void ClearSearch();
    /// Renames the edited row's command; false when the name is refused.
    bool OnCommandListEndEdit();
    /// Shows the menu, and gives what the page is to run.
    std::optional<ContextCommandId> OnCommandListContextMenu();
    /// What the menu of the selected rows offers for the list's m_nMenuKey.
    std::optional<ContextCommandId> OnCommandListMenuKey();

    // The commands of that menu.

    void CreateNewCommand();
    void DeleteSelectedCommands();
    void DuplicateSelectedCommand();
    void CopySelectedCommands();

Q_SIGNALS:
    /// An operation of the list has selected a row, whose page is to be shown as after a click.
    void RowChosen();
    /// An operation of the list has left no row selected.
    void SelectionLost();
    /// Commands were made or deleted. Legacy elements keep the id of a deleted command, which a new one may get.
    void CommandsChanged();
    void CommandRenamed(CNyMenuMacro* command);

private:
    void FillCommandListMenu(CContextMenu& menu) const;
    CommandFilter GetComboFilter() const;
    CNyMenuMacro* GetCommandAt(int row) const;
    int FindRow(const CNyMenuMacro* command) const;
    void ChooseCommand(const CNyMenuMacro* command);
    std::vector<CNyMenuMacro*> GetSelectedCommands() const;
    bool ConfirmDelete(const CNyMenuMacro& command) const;
    CNyMenuMacro* GetCommandAfterSelection() const;

    CCuiListCtrl& m_list;
    QComboBox& m_comboCategories;
    QLineEdit& m_editSearch;
    CIconButton& m_btnFilter;
    const QComboBox& m_comboFiles;
    const CCustSectionList& m_sections;
    bool m_bSearchIconShown = true;
    // As of the last fill.
    CommandFilter m_filter;
    int m_nCommandsInFiles = 0;
    CCommandIndex m_index;
    /// Records that the last fills didn't need, kept for later ones: freeing many thousands costs more than a search.
    ListRows m_spareRows;
};
