#pragma once

#include "base/ContextCommands.h"
#include "controls/list/ListModel.h"
#include "model/Accelerators.h"
#include "model/Ref.h"

#include <QObject>

#include <optional>

class CCuiListCtrl;
class CCustSectionList;

inline constexpr int kShortcutNameColumn = 0;
inline constexpr int kShortcutKeysColumn = 1;

/// A row of the keyboard-shortcut list.
struct ShortcutRowData final : ListRow
{
    CNyRef<CNyMenuAccelerator> accelerator;
};

/// The keyboard-shortcut list of the Elements page: every shortcut whose command is in its own file, with the keys
/// edited in place.
class CShortcutList final : public QObject
{
    Q_OBJECT

public:
    CShortcutList(CCuiListCtrl& list, const CCustSectionList& sections);

    /// Null without a current row.
    CNyMenuAccelerator* GetCurrentShortcut() const;
    /// Makes the shortcut's row the only selected one. The current row stays, and nothing is reported.
    void SelectShortcutInList(const CNyMenuAccelerator* shortcut);

    /// After shortcuts were added, moved or deleted. Leaves no row selected. The rows are made from the shortcuts as
    /// they are when the list is first read or shown.
    void FillShortcutList();
    /// After names or keys were edited elsewhere: has every row show the present ones.
    void RefreshTexts();

    /// Gives the edited row's shortcut its new keys; false when the user backs out.
    bool OnShortcutListEndEdit();
    /// Shows the menu, and gives what the page is to run.
    std::optional<ContextCommandId> OnShortcutListContextMenu();

Q_SIGNALS:
    void KeysChanged();

private:
    CNyMenuAccelerator* GetShortcutAt(int row) const;

    CCuiListCtrl& m_list;
    const CCustSectionList& m_sections;
};
