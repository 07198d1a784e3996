/*
 * Shows the shortcuts of all working copies in a list and takes new keys typed into it. Rows are
 * made from the model on demand and refer back to their shortcuts, so later refreshes and edits go
 * from a row number to the shortcut itself. An accepted edit is written to the model first, then
 * announced by KeysChanged, and last the Apply button is updated.
 */
#include "lists/ShortcutList.h"

#include "base/ContextMenu.h"
#include "base/strings/CommandList.h"
#include "base/strings/Menus.h"
#include "base/strings/PropertyLabels.h"
#include "controls/list/CuiListCtrl.h"
#include "files/ApplyButton.h"
#include "files/CustSectionList.h"
#include "lists/ShortcutKeys.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "rules/CommandImport.h"

namespace {

// The order is that of the columns set in the constructor: name, keys, source.
QStringList GetRowTexts(const CNyMenuAccelerator& shortcut)
{
    return {GetShortcutCommandName(shortcut), GetShortcutKeys(shortcut).ToText(),
            shortcut.GetCustSection()->GetMenuGroupName()};
}

ListRows MakeShortcutRows(const CCustSectionList& sections)
{
    ListRows rows;
    for (const CNyCustSection* file : sections.All()) {
        for (CNyMenuAccelerator* shortcut : *file->GetMenuGroup()->GetAccelerators()) {
            // A shortcut without its command in the same file would have an empty name, so it gets
            // no row.
            if (!FindMacroById(file, shortcut->GetMacroId()))
                continue;
            auto row = std::make_unique<ShortcutRowData>();
            row->texts = GetRowTexts(*shortcut);
            row->accelerator = shortcut;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace

CShortcutList::CShortcutList(CCuiListCtrl& list, const CCustSectionList& sections) : m_list(list), m_sections(sections)
{
    m_list.SetColumns(
        {{LoadResString(kStrPropName), 200}, {LoadResString(kStrPropKeys), 150}, {LoadResString(kStrSource), 100}});
    m_list.m_nEditMode = kListEditKeys;
    m_list.m_nEditColumn = kShortcutKeysColumn;
}

// Null for a row without a record, and also once the row's shortcut is gone, as the row doesn't
// keep it alive.
CNyMenuAccelerator* CShortcutList::GetShortcutAt(int row) const
{
    const auto* record = m_list.GetRow<ShortcutRowData>(row);
    return record ? record->accelerator.Get() : nullptr;
}

CNyMenuAccelerator* CShortcutList::GetCurrentShortcut() const
{
    return GetShortcutAt(m_list.m_nCurRow);
}

void CShortcutList::SelectShortcutInList(const CNyMenuAccelerator* shortcut)
{
    // Null starts at -1 and skips the search, which could otherwise stop at a row whose shortcut
    // is gone. With three rows the search runs 2, 1, 0 and ends at -1 if nothing matches, which
    // highlights no row.
    int row = shortcut ? m_list.GetItemCount() - 1 : -1;
    while (row >= 0 && GetShortcutAt(row) != shortcut)
        --row;
    m_list.HighlightRow(row);
}

void CShortcutList::FillShortcutList()
{
    // The list's pane is hidden at first, and every change to the shortcuts fills it again.
    m_list.SetRowsWhenRead([&sections = m_sections] { return MakeShortcutRows(sections); });
}

void CShortcutList::RefreshTexts()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (const CNyMenuAccelerator* shortcut = GetShortcutAt(row))
            m_list.SetRowTexts(row, GetRowTexts(*shortcut));
    }
}

bool CShortcutList::OnShortcutListEndEdit()
{
    // Held by reference, because the message box below lets other events run, and the shortcut may
    // be gone when it closes.
    const CNyRef<CNyMenuAccelerator> shortcut = GetShortcutAt(m_list.m_nEditRow);
    if (!shortcut)
        return false;
    const QString text = m_list.GetKeyEditText();
    // A key stored by its code reads as the character on it, so an unchanged text keeps the stored spelling.
    const KeyCombination stored = GetShortcutKeys(*shortcut);
    const KeyCombination keys = text == stored.ToText() ? stored : KeyCombination::FromText(text);
    if (const CNyMenuAccelerator* other = FindShortcutByKeys(m_sections, keys, shortcut)) {
        // Agreeing leaves the other shortcut its keys, so both then share them.
        if (!ConfirmSharedKeys(&m_list, text, GetShortcutCommandName(*other)) || !shortcut)
            return false;
    }
    SetShortcutKeys(*shortcut, keys);
    Q_EMIT KeysChanged();
    UpdateApplyButton(&m_list);
    return true;
}

std::optional<ContextCommandId> CShortcutList::OnShortcutListContextMenu()
{
    CContextMenu menu(&m_list);
    menu.Add(kStrMenuDelete, ID_CUI_SHORTCUT_LIST_DELETE);
    return menu.Track(m_list.m_ptContextMenu);
}
