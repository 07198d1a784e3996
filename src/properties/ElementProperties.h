#pragma once

#include "model/Commands.h"
#include "model/Ref.h"
#include "properties/PreviewPane.h"
#include "properties/PropertyEdits.h"
#include "properties/PropertyPageKind.h"
#include "properties/PropertyTable.h"

#include <QObject>

#include <functional>
#include <optional>

class CRightColumn;
class PropertiesEdit;
class QTreeWidgetItem;
enum class PageLayout;
struct PropertyPage;

/// Fills the right column of the Elements page for what the user has chosen last, in the tree or in one of the lists,
/// and commits what is edited there. It remembers only where the page came from and reads the model anew for each
/// use, so a page can never write to an element that is gone.
class CElementProperties final : public QObject
{
    Q_OBJECT

public:
    CElementProperties(QWidget& page, CRightColumn& column, CTreeSynchronizer& synchronizer, CCommandList& commands,
                       CShortcutList& shortcuts);

    // Each first commits a value that is still being typed.

    /// The page of the tree's selected node, or the description of its category. Every edit ends with this.
    void ShowNodeProperties();
    /// The same for any node; null changes nothing.
    void ShowItemProperties(QTreeWidgetItem* item);
    /// The page of the command list's current row.
    void ShowCommandProperties();
    /// The page of the shortcut list's current row.
    void ShowShortcutListProperties();

    /// After an edit made elsewhere: the page on show and its preview take the present values. A page whose element
    /// is gone is emptied.
    void RefreshPage();
    /// The same after a command got a new name, which the keyboard shortcuts are called by too.
    void OnCommandRenamed(CNyMenuMacro* command);

    /// The page on show as the model is now; nothing without one, or once its element is gone.
    std::optional<PropertyPage> DescribeShownPage() const;

    /// What the grid reports.
    int OnGridNotify(const Notification& notification);

    /// The command of the last page that had one, for as long as that command exists.
    CNyMenuMacro* GetCurrentCommand() const { return m_pCurMacro; }
    CPreviewPane& GetPreviews() { return m_previews; }

Q_SIGNALS:
    /// The file page has given a group a new name.
    void FileRenamed();

private:
    /// Describes the page as the model is now; nothing once its element is gone.
    using PageSource = std::function<std::optional<PropertyPage>()>;

    bool FinishEditing();
    void ShowNode(QTreeWidgetItem* item);
    void ShowPage(PageSource source, QTreeWidgetItem* item = nullptr);
    void ClearPage();
    void ArrangeColumn(PageLayout layout);
    void ShowPreview(const PropertyPage& page, bool rebuild);
    void OnTreeItemsDeleted();

    bool OnPropertyValueChanged(PropertiesEdit& cell);
    bool WriteValue(PropertyId id, const QString& value);
    void OnPropertyButton(PropertiesEdit& cell);
    void OnResetDefaults();
    void UpdateResetDefaultsButton();

    QWidget& m_page;
    CRightColumn& m_column;
    CTreeSynchronizer& m_synchronizer;
    CCommandList& m_commands;
    CShortcutList& m_shortcuts;
    CPropertyTableView m_view;
    CPreviewPane m_previews;
    CPropertyEdits m_edits;

    /// Empty while no page is shown.
    PageSource m_source;
    /// Null on the pages of the lists.
    CTreeItemRef m_hPropertyItem;
    PropertyPageKind m_nPageKind = kPageFile;
    /// The command whose values the grid shows.
    CNyRef<CNyMenuMacro> m_pPageCommand;
    CNyRef<CNyMenuMacro> m_pCurMacro;
    bool m_bCommitting = false;
};
