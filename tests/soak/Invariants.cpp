/*
 * Compares what the editor shows and what its files claim with content built or loaded afresh, and
 * turns a difference into a test failure. Check takes the open dialog: it puts its files under
 * watch, holds trees, lists and property grids against the model, and ends with CheckFiles, which
 * compares the watched files with their content at the last check. The event filter runs
 * CheckFiles in mid-step as well. m_files carries the earlier content from check to check, and
 * m_bChanged gathers changes until TakeChanged resets it. The static checks look at the host's
 * loaded files instead.
 */
#include "Invariants.h"

#include "Hands.h"
#include "controls/ControlElements.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/FileLoading.h"
#include "lists/ShortcutKeys.h"
#include "properties/pages/PropertyPage.h"
#include "services/LoadedSections.h"
#include "shell/CUIDlg.h"
#include "shell/shortcuts/CustomizeAccelDlg.h"
#include "support/tree/TreeChecks.h"
#include "tabs/TabCuiDef.h"
#include "tree/NodeTypes.h"
#include "workspaces/TabWorkSpace.h"
#include "workspaces/WorkspaceNodes.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const NodeType& RootTypeOf(const CCuiTreeCtrl& tree)
{
    if (tree.objectName() == "IDC_CUI_TREE")
        return kElementsFileNode;
    if (tree.objectName() == "IDC_WS_CUSTOMIZATIONS_TREE")
        return kCustomizationsFileNode;
    if (tree.objectName() != "IDC_WS_WORKSPACES_TREE")
        return kPanelFileNode;
    // This tree can have one of two kinds of root, so the root on show decides. Without a root it
    // is compared as a kWorkspacesNode tree.
    const CuiTreeNode* root = GetNode(tree.GetRootItem());
    return root && root->kind == kCustomizedWorkspaceNode.kind ? kCustomizedWorkspaceNode : kWorkspacesNode;
}

void CheckTree(const CCuiTreeCtrl& tree, const CCustSectionList& sections)
{
    SCOPED_TRACE(tree.objectName().toStdString());
    EXPECT_TRUE(MatchesFreshTree(tree, sections, RootTypeOf(tree)));
    EXPECT_FALSE(tree.m_bDragging || tree.m_bCommandDrag || tree.m_bOtherTreeDrag) << "A drag has not ended";
}

void CheckList(const CCuiListCtrl& list)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (const auto* record = list.GetRow<ShortcutRowData>(row)) {
            // ASSERT leaves the function at the first failure, so the next line never dereferences
            // a null accelerator.
            ASSERT_TRUE(record->accelerator) << "The shortcut list shows a shortcut that is gone";
            ASSERT_EQ(list.GetItemText(row, 0), GetShortcutCommandName(*record->accelerator));
        } else if (const CNyMenuMacro* command = list.GetRow<CommandRowData>(row)->command) {
            ASSERT_EQ(list.GetItemText(row, kCommandNameColumn), command->GetName());
        } else {
            // A command row without a macro must still carry a name that resolves to a control id.
            ASSERT_FALSE(ControlDisplayNameToId(list.GetItemText(row, kCommandNameColumn)).isEmpty())
                << "The command list shows a command that is gone";
        }
    }
}

/// The page on show, as the model would give it now. It is empty when its element is gone.
PropertyTable DescribeShownPage(const CCUIDlg& dialog)
{
    if (const CTabWorkSpace* page = Usable<CTabWorkSpace>(dialog).value(0))
        return page->GetProperties().MakeTable();
    // first() needs a non-empty list: a grid may be checked only while one of the two kinds of
    // page is usable.
    return Usable<CTabCuiDef>(dialog).first()->GetProperties().DescribeShownPage().value_or(PropertyPage()).table;
}

void CheckPage(const PropertiesList& grid, const PropertyTable& table)
{
    for (const PropertiesEdit* cell : grid.GetValueCells()) {
        const auto isShown = [&](const PropertyCategory& category) {
            return std::ranges::any_of(category.rows, [&](const PropertyRow& row) {
                return row.id == cell->m_nPropertyId && row.value == cell->GetCommittedValue();
            });
        };
        const PropertyRow* row = FindPropertyRow(table, cell->m_nPropertyId);
        const std::string name = cell->m_pName->GetName().toStdString();
        ASSERT_TRUE(row) << "The page shows the " << name << " of something that is gone";
        // The id and the value must match in the same row, but an id may occur in several. If id 5
        // has the values A and B, a cell that reads B passes, although FindPropertyRow may have
        // found A. That row only proves that the id exists and serves the message.
        ASSERT_TRUE(std::ranges::any_of(table, isShown))
            << name << " reads '" << cell->GetCommittedValue().toStdString() << "' instead of '"
            << row->value.toStdString() << "'";
    }
}

void ExpectEqualOnDisk(const CNyCustSection& file, const char* failure)
{
    // Opening a file for editing fills the gaps of its legacy menus.
    const auto saved = LoadForEditing(file.GetFilePath());
    // The loaded side has its gaps filled, so the one in memory must pass through CopyForEditing
    // too, or the two would differ without an edit. A file that can't be loaded fails here as
    // well.
    EXPECT_TRUE(saved && saved->IsEqualTo(CopyForEditing(file).get())) << file.GetFilePath().toStdString() << failure;
}

/// The texts of each row, in order of the texts.
QStringList RowsOf(const QDialog& dialog)
{
    const auto* list = dialog.findChild<const QTreeWidget*>();
    QStringList rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column)
            texts << list->topLevelItem(row)->text(column);
        rows << texts.join(u'|');
    }
    // A click on a header may have sorted the dialog in another way. Sorting the joined rows makes
    // that order irrelevant, while a missing or doubled row still shows.
    rows.sort();
    return rows;
}

// Takes the file over, empties its shortcuts and hands it back. Null passes through, so the caller
// can still report a failed load.
std::unique_ptr<CNyCustSection> WithoutShortcuts(std::unique_ptr<CNyCustSection> file)
{
    if (file) {
        CNyMenuAcceleratorRoot& shortcuts = *file->GetMenuGroup()->GetAccelerators();
        while (shortcuts.GetCount() > 0)
            shortcuts.RemoveAt(0);
    }
    return file;
}

} // namespace

void Invariants::CheckShortcutDialog(const QDialog& dialog)
{
    const CCustomizeAccelDlg fresh;
    EXPECT_EQ(RowsOf(dialog), RowsOf(fresh)) << "The shortcut list differs from the shortcuts of the host";
    for (const CNyCustSection* file : GetLoadedSections().GetAll()) {
        const auto saved = WithoutShortcuts(LoadForEditing(file->GetFilePath()));
        // The shortcuts are taken out of copies on both sides, so the host's own file keeps them.
        EXPECT_TRUE(saved && saved->IsEqualTo(WithoutShortcuts(CopyForEditing(*file)).get()))
            << file->GetFilePath().toStdString() << " has changed in more than its shortcuts";
    }
}

void Invariants::Check(CCUIDlg& dialog)
{
    // Check runs again and again on the same dialog. Qt holds a filter object once per watched
    // object, so the repeat does not make it run twice.
    dialog.installEventFilter(this);
    const CCustSectionList& sections = dialog.GetSections();
    for (CNyCustSection* file : sections.All())
        Watch(file);
    for (const CCuiTreeCtrl* tree : Usable<CCuiTreeCtrl>(dialog)) {
        CheckTree(*tree, sections);
        if (const CuiTreeNode* root = GetNode(tree->GetRootItem()))
            Watch(root->section);
    }
    for (const CCuiListCtrl* list : Usable<CCuiListCtrl>(dialog))
        CheckList(*list);
    for (const PropertiesList* grid : Usable<PropertiesList>(dialog))
        CheckPage(*grid, DescribeShownPage(dialog));
    EXPECT_EQ(user::FindButton(dialog, "Apply")->isEnabled(), sections.IsAnyModified());
    CheckFiles();
}

void Invariants::CheckHost()
{
    EXPECT_GT(GetLoadedSections().GetCount(), 0) << "The host has lost its main file";
    for (const CNyCustSection* file : GetLoadedSections().GetAll())
        ExpectEqualOnDisk(*file, " is not what the host has loaded");
}

void Invariants::Watch(CNyCustSection* file)
{
    // A file is entered once, with a copy of its content as the base for later comparisons. One
    // that is already modified when first met counts as changed.
    if (file && std::ranges::none_of(m_files, [&](const WatchedFile& watched) { return watched.file == file; })) {
        m_files.push_back({file, CNyCustSection::CreateCustSection(), file->IsModified()});
        m_files.back().lastContent->CopyFrom(file);
        m_bChanged |= file->IsModified();
    }
}

void Invariants::CheckFiles()
{
    // Entries whose file is gone must go first, for the loop dereferences the rest.
    std::erase_if(m_files, [](const WatchedFile& watched) { return !watched.file; });
    for (auto& [file, lastContent, wasModified] : m_files) {
        const bool changed = !file->IsEqualTo(lastContent.get());
        // Loads from disk only where it can tell something. A file edited in step 1 is modified,
        // so it isn't compared; if step 2 saves it, wasModified is true and IsModified false, so
        // it is. In step 3, untouched, it is skipped.
        if ((changed || wasModified) && !file->IsModified())
            ExpectEqualOnDisk(*file, " counts as saved, but loads back different");
        if (changed)
            lastContent->CopyFrom(file);
        wasModified = file->IsModified();
        m_bChanged |= changed;
    }
}

/// By the end of a step the files that OK has saved are gone, and the user may have agreed to overwrite a saved one.
bool Invariants::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowBlocked)
        CheckFiles();
    // The filter only looks on; true would keep the event from the dialog.
    return false;
}
