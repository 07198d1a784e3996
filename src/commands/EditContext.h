#pragma once

#include "controls/tree/CuiTreeItem.h"
#include "model/Fwd.h"
#include "tree/TreeSynchronizer.h"

#include <QObject>
#include <QPointer>

enum class EditTab
{
    kElements,
    kWorkspaces,
    kTransfer,
};

/// Where an edit takes place: one tree with its synchroniser, on one of the tabs. Commands and drops are written once
/// against it. It knows how the tabs differ, and signals what the rest of the page has to follow.
class EditContext final : public QObject
{
    Q_OBJECT

public:
    EditContext(QWidget& page, CTreeSynchronizer& synchronizer, EditTab tab);

    /// Joins the two panels of the Transfer tab.
    static void MakePartners(EditContext& left, EditContext& right);

    /// The parent of message boxes and menus.
    QWidget* GetPage() const { return &m_page; }
    CTreeSynchronizer& GetSynchronizer() const { return m_synchronizer; }
    CCuiTreeCtrl& GetTree() const { return m_synchronizer.GetTree(); }
    const CCustSectionList& GetSections() const { return m_synchronizer.GetSections(); }
    EditTab GetTab() const { return m_tab; }
    bool IsTransfer() const { return m_tab == EditTab::kTransfer; }
    /// The other Transfer panel, else null.
    EditContext* GetPartner() const { return m_pPartner; }

    /// The workspaces that gain and lose the menus and toolbars of `file`: on the Elements tab the main file's, in a
    /// Transfer panel the file's own.
    CNyWorkspaceRoot* GetWorkspacesFor(const CNyCustSection* file) const;

    /// Brings all of this tree and of the partner's in step, once an edit has settled which item it will select.
    void RefreshTrees() const { RefreshTreesBut(nullptr); }
    /// The same, but leaves alone an item that the edit has just refreshed, with all below it.
    void RefreshTreesBut(QTreeWidgetItem* refreshed) const;
    /// The same for one category of every file, which is enough after an edit within that category: the nodes that
    /// show commands follow what it brings into a file or takes away by themselves.
    void RefreshCategoryEverywhere(CuiNodeKind kind, const QTreeWidgetItem* except) const;

    /// The last step of an edit: selects the item quietly and has its page shown. Null changes nothing.
    void SelectEdited(QTreeWidgetItem* item);
    /// Opens the editor on a new element's label at once, unless the item can't be renamed or the tree is hidden.
    void StartRename(QTreeWidgetItem* item);

Q_SIGNALS:
    /// An edit has ended with this item selected.
    void ItemSelected(QTreeWidgetItem* item);
    /// Keyboard shortcuts were added, moved or deleted.
    void ShortcutsChanged();
    /// The user has renamed the node's element by editing its label.
    void ItemRenamed(const CuiTreeNode& node);

private:
    QWidget& m_page;
    CTreeSynchronizer& m_synchronizer;
    EditTab m_tab;
    QPointer<EditContext> m_pPartner;
};
