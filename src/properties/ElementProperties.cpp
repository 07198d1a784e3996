/*
 * Shows the property page of the chosen tree node, command or shortcut and writes edited values
 * back to the model. Each way in first commits a pending edit, then hands ShowPage a source, a
 * function that describes the page from the present model. That source is kept and called again
 * for every refresh, button and write, and when it yields nothing the page is cleared. During a
 * write m_bCommitting is set, which holds off new pages and further writes until it is over.
 */
#include "properties/ElementProperties.h"

#include "base/strings/Common.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesInfoShow.h"
#include "controls/grid/PropertiesList.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/ApplyButton.h"
#include "lists/CommandList.h"
#include "lists/ShortcutList.h"
#include "properties/CategoryDescription.h"
#include "properties/PropertyButtons.h"
#include "properties/PropertyHelp.h"
#include "properties/RightColumn.h"
#include "properties/pages/PropertyPage.h"
#include "tree/TreeSynchronizer.h"

#include <QPushButton>
#include <QScopedValueRollback>

CElementProperties::CElementProperties(QWidget& page, CRightColumn& column, CTreeSynchronizer& synchronizer,
                                       CCommandList& commands, CShortcutList& shortcuts)
    : m_page(page),
      m_column(column),
      m_synchronizer(synchronizer),
      m_commands(commands),
      m_shortcuts(shortcuts),
      m_view(*column.m_paneProperties.propList),
      m_previews(*column.m_panePreview, synchronizer.GetTree(), synchronizer.GetSections()),
      m_edits(page, synchronizer, commands, shortcuts)
{
    connect(&synchronizer.GetTree(), &CCuiTreeCtrl::ItemsDeleted, this, &CElementProperties::OnTreeItemsDeleted);
    connect(column.m_btnResetDefaults, &QPushButton::clicked, this, &CElementProperties::OnResetDefaults);
}

// Showing pages

void CElementProperties::ShowNodeProperties()
{
    // The commit comes first, because it may select another node.
    if (FinishEditing())
        ShowNode(m_synchronizer.GetTree().currentItem());
}

void CElementProperties::ShowItemProperties(QTreeWidgetItem* item)
{
    // The commit can change the tree, so the item is held by a reference that notices when it is
    // deleted.
    const CTreeItemRef wanted = item;
    if (FinishEditing())
        ShowNode(wanted);
}

void CElementProperties::ShowCommandProperties()
{
    // The row is fetched only after the commit, because a refill of the list would destroy the
    // record.
    const CommandRowData* row = FinishEditing() ? m_commands.GetCurrentRow() : nullptr;
    if (!row)
        return;
    if (row->command) {
        // The source outlives the row's record, so it captures the command reference, or below the
        // name, and never the row.
        ShowPage([this, command = row->command] {
            return command ? std::optional(DescribeCommandPage(*command, m_edits)) : std::nullopt;
        });
    } else {
        ShowPage([name = row->Text(kCommandNameColumn)] { return DescribeControlElementPage(name); });
    }
}

void CElementProperties::ShowShortcutListProperties()
{
    const CNyRef<CNyMenuAccelerator> shortcut = FinishEditing() ? m_shortcuts.GetCurrentShortcut() : nullptr;
    if (shortcut) {
        ShowPage([this, shortcut] {
            return shortcut ? std::optional(DescribeShortcutListPage(*shortcut, m_edits)) : std::nullopt;
        });
    }
}

/// False while a commit is under way: its message box moves the focus, and the tree asks for its page on getting it.
bool CElementProperties::FinishEditing()
{
    // Callers must then drop their request, not just skip the commit.
    if (m_bCommitting)
        return false;
    m_column.m_paneProperties.propList->CommitPendingEdit();
    return true;
}

void CElementProperties::ShowNode(QTreeWidgetItem* item)
{
    const CuiTreeNode* node = GetNode(item);
    if (!node)
        return;
    if (HasCategoryDescription(*node)) {
        // Drops the source too, so no later refresh can bring the old page back over the
        // description.
        ClearPage();
        m_column.ShowInformation();
        ShowCategoryDescription(*m_column.m_infoBox, *node);
        return;
    }
    const auto source = [this, shown = CTreeItemRef(item)] {
        return shown.Node() ? DescribeNodePage(*shown.Node(), m_edits) : std::nullopt;
    };
    ShowPage(source, item);
}

void CElementProperties::ShowPage(PageSource source, QTreeWidgetItem* item)
{
    // Described once before anything is stored: if the element is already gone, the column is
    // emptied.
    const std::optional<PropertyPage> page = source();
    if (!page) {
        ClearPage();
        return;
    }
    // Going from row to row of the command list keeps the grid as the user has scrolled and folded it.
    const bool isListPage = page->kind == kPageCommand || page->kind == kPageControlElement;
    // Must be worked out before the members below are overwritten. Going from command to command
    // keeps the grid; going from a command to a control element, or starting from a cleared page,
    // builds it anew.
    const bool keepsGrid = isListPage && m_source && page->kind == m_nPageKind;
    m_source = std::move(source);
    m_hPropertyItem = item;
    m_nPageKind = page->kind;
    m_pPageCommand = page->command;
    // A tablet cell without a command has none to search for.
    if (page->command || page->kind == kPageTabletMenuItem)
        m_pCurMacro = page->command;

    m_column.m_paneProperties.propHelp->Clear();
    if (keepsGrid) {
        m_view.Replace(page->table);
    } else {
        ArrangeColumn(page->layout);
        m_view.Show(page->table);
    }
    ShowPreview(*page, page->kind == kPageToolbar);
    // The lists don't report rows selected by the program, so this doesn't start another page.
    if (page->command && page->kind != kPageCommand && page->kind != kPageSplitButtonCommand)
        m_commands.SelectCommandInList(page->command);
    if (page->shortcut)
        m_shortcuts.SelectShortcutInList(page->shortcut);
    UpdateResetDefaultsButton();
}

// m_pCurMacro survives, since it stands for the last command shown. m_nPageKind stays as well, so
// code that relies on the kind must also check the source or the command.
void CElementProperties::ClearPage()
{
    m_source = nullptr;
    m_hPropertyItem = nullptr;
    m_pPageCommand = nullptr;
    m_column.m_paneProperties.propHelp->Clear();
    m_view.Show({});
    m_previews.Clear();
    UpdateResetDefaultsButton();
}

void CElementProperties::ArrangeColumn(PageLayout layout)
{
    switch (layout) {
    case PageLayout::kAlone:
    case PageLayout::kAloneCollapsible:
        m_column.ShowPropertiesAlone(layout == PageLayout::kAloneCollapsible);
        break;
    case PageLayout::kToolbarPreview:
        m_column.ShowPropertiesBelowPreview(kStrToolbarPreviewPane);
        break;
    case PageLayout::kPanelPreview:
        m_column.ShowPropertiesBelowPreview(kStrPanelPreviewPane);
        break;
    case PageLayout::kShortcutList:
        m_column.ShowPropertiesBelowShortcuts();
        break;
    }
}

void CElementProperties::ShowPreview(const PropertyPage& page, bool rebuild)
{
    // Every layout but the toolbar one goes to the panel preview, including those without a
    // preview pane.
    if (page.layout == PageLayout::kToolbarPreview)
        m_previews.ShowToolbar(page.toolbarNode, page.toolbar, rebuild);
    else
        m_previews.ShowPanel(page.panel, page.kind != kPagePanelRef);
}

// Following the model

std::optional<PropertyPage> CElementProperties::DescribeShownPage() const
{
    return m_source ? m_source() : std::nullopt;
}

void CElementProperties::RefreshPage()
{
    const std::optional<PropertyPage> page = DescribeShownPage();
    if (!page) {
        ClearPage();
        return;
    }
    // Follows an entry that has been given another command; otherwise WriteValue would refuse
    // every later edit on this page.
    m_pPageCommand = page->command;
    m_view.Update(page->table);
    ShowPreview(*page, true);
    UpdateResetDefaultsButton();
}

void CElementProperties::OnCommandRenamed(CNyMenuMacro* command)
{
    m_edits.ShowCommandName(*command);
    RefreshPage();
}

void CElementProperties::OnTreeItemsDeleted()
{
    // Calling the source is the test: it yields nothing once the page's element is gone. A
    // successful commit refreshes the page itself, so deletions during one are left to it.
    if (m_source && !m_bCommitting && !m_source())
        ClearPage();
}

// Editing

int CElementProperties::OnGridNotify(const Notification& notification)
{
    PropertiesEdit* cell = GetValueCell(notification);
    if (!cell)
        return 0;
    switch (notification.code) {
    case PLN_SELECT:
        ShowPropertyHelp(*m_column.m_paneProperties.propHelp, *cell, m_nPageKind);
        break;
    case PLN_BUTTONCLICK:
        OnPropertyButton(*cell);
        break;
    case PLN_VALUECHANGED:
        // The only notification whose result counts: 1 when the value was taken, 0 when it was
        // refused.
        return OnPropertyValueChanged(*cell);
    }
    return 0;
}

bool CElementProperties::OnPropertyValueChanged(PropertiesEdit& cell)
{
    // The value is passed as a copy of its own, so it doesn't depend on the cell while the write
    // runs.
    if (!WriteValue(cell.m_nPropertyId, QString(cell.GetValue())))
        return false;
    if (m_nPageKind == kPageFile && cell.m_nPropertyId == kPropName)
        Q_EMIT FileRenamed();

    // The grid keeps the reporting cell alive until it has the answer, so the page may change right away.
    if (QTreeWidgetItem* selected = m_edits.TakeSelectedItem(); selected && selected != m_hPropertyItem) {
        // The edit has moved the selection to another node, so that node's page replaces this one.
        ShowNode(selected);
    } else {
        RefreshPage();
    }
    UpdateApplyButton(&m_page);
    return true;
}

bool CElementProperties::WriteValue(PropertyId id, const QString& value)
{
    // A write that arrives during another finds no page and is refused.
    const std::optional<PropertyPage> page = m_bCommitting ? std::nullopt : DescribeShownPage();
    // An entry that has got another command meanwhile must not hand it the values of the one on show.
    if (!page || page->command != m_pPageCommand)
        return false;
    const PropertyRow* row = FindPropertyRow(page->table, id);
    // Reset on every way out, so a refused write can't leave the page locked.
    const QScopedValueRollback committing(m_bCommitting, true);
    // A row that is missing or has no write function counts as a refusal.
    return row && row->write && row->write(value);
}

void CElementProperties::OnPropertyButton(PropertiesEdit& cell)
{
    const std::optional<PropertyPage> page = DescribeShownPage();
    if (!page)
        return;
    // The editor gets a freshly described page. Without a result from it, the cell stays as it
    // was.
    if (const std::optional<QString> value =
            RunPropertyEditor(cell.m_pButton->m_nButtonCode, cell.GetValue(), *page, m_edits))
        cell.CommitValue(*value);
}

void CElementProperties::OnResetDefaults()
{
    // The commit comes first because it may change the page; kind and command are checked only
    // after it.
    if (!FinishEditing() || m_nPageKind != kPageCommand || !m_pPageCommand)
        return;
    m_pPageCommand->ResetDefaults();
    // Treated like a rename, so the places that show the command's name are brought up to date
    // along with the page.
    OnCommandRenamed(m_pPageCommand);
    UpdateApplyButton(&m_page);
}

void CElementProperties::UpdateResetDefaultsButton()
{
    QPushButton& button = *m_column.m_btnResetDefaults;
    const bool shown = m_nPageKind == kPageCommand && m_pPageCommand;
    // Testing `shown` first keeps a null command from being read.
    const bool enabled = shown && !m_pPageCommand->IsDefault();
    // Qt would hand the focus to the next control, and a tree that gains it shows its own page.
    if (!enabled && button.hasFocus())
        m_column.m_paneProperties.propList->setFocus();
    button.setEnabled(enabled);
    button.setVisible(shown);
}
