#pragma once

#include "controls/tree/CuiTreeItem.h"
#include "controls/tree/CuiTreeNode.h"
#include "model/Codes.h"
#include "tree/NodeType.h"
#include "tree/TreeGroup.h"

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class CCuiTreeCtrl;

struct RefreshOptions
{
    /// Removes from the model the flyouts and panel references that have a node but whose target is gone. Without
    /// it a refresh never changes the model.
    bool repair = true;
    /// Left as it is, with its subtree, wherever the refresh meets it; it may still be deleted.
    CTreeItemRef skipItem;
    /// Makes all children of the node anew. Deleting the old ones is not reported.
    bool clearFirst = false;
    /// Also takes the labels below the node that differ only in letter case.
    bool exactLabels = false;
};

inline const RefreshOptions kWithoutRepairs{.repair = false};

/// Keeps one tree in step with the model, as the rows of NodeType describe it. A node whose object is still in its
/// place stays, with its expansion and selection; the others are deleted or made anew, never moved. Building a tree
/// is refreshing an empty one. All changes are quiet, and every operation takes a null item.
///
/// The trees of one set of working copies follow one another (CTreeGroup): what a refresh finds changed, or changes
/// itself by a repair, every other tree on show follows as the outermost change of the trees ends. Many nodes show a
/// command that they name by its id; those of each file on show follow then too where the file has gained or lost
/// commands, so that no edit that brings commands into a file, or takes them out, needs to know which nodes that
/// reaches.
class CTreeSynchronizer
{
public:
    /// Finds the partial file that the main file lists under a stored path. With a path that is no working copy's
    /// the file shows as unresolved; without an answer it doesn't show.
    using PartialLocator = std::optional<QString> (*)(const CNyCustSection& main, const QString& storedPath);

    CTreeSynchronizer(CCuiTreeCtrl& tree, const CCustSectionList& sections);
    ~CTreeSynchronizer();
    Q_DISABLE_COPY_MOVE(CTreeSynchronizer)

    CCuiTreeCtrl& GetTree() const { return m_tree; }
    const CCustSectionList& GetSections() const { return m_sections; }
    QTreeWidgetItem* GetRootItem() const;
    /// The row of the root, and of the partial files below it; null until something is shown.
    const NodeType* GetRootType() const { return m_pRootType; }

    // Building. Each ends with the root expanded and selected.

    /// Builds the Elements tree anew for one working copy, or for kAllFilesEntry: the main file with its partials.
    /// `meanwhile` runs on this thread once, while the pool's threads build a large tree, else after the build; it
    /// must neither read the tree nor change the working copies.
    void BuildCustomizationTree(int fileEntry, const std::function<void()>& meanwhile = {});
    /// The same with other rows.
    void BuildFileTree(const NodeType& fileType, int fileEntry, PartialLocator locatePartial,
                       const std::function<void()>& meanwhile = {});
    /// Shows a file in a Transfer panel, by a refresh when it is on show already. Null changes nothing.
    void BuildPanelTree(CNyCustSection* file);
    /// The same for any root.
    void ShowRoot(const NodeType& type, CNyObject* object);

    // Refreshing

    /// Brings the node and all below it in step. Whether the node itself still belongs there is for its parent to say.
    void RefreshTreeItem(QTreeWidgetItem* item, const RefreshOptions& options = {});
    /// The whole tree with its partial files. For after an edit that nodes anywhere may depend on:
    /// they find commands, toolbars, menus and panels by ids and aliases, which can come, go, or occur twice.
    void RefreshAll(const RefreshOptions& options = kWithoutRepairs);
    /// A category of the file, or one of the folders of "Ribbon" and "Legacy". Gives its item, if it is on show.
    QTreeWidgetItem* RefreshCategory(const CNyCustSection* file, CuiNodeKind kind, const RefreshOptions& options = {});
    /// The toolbar's or menu's own node, and the flyouts or sub-menu entries of all files that show it.
    void RefreshNodesShowing(const CNyObject* toolbarOrMenu, const RefreshOptions& options = kWithoutRepairs);
    /// After a command was renamed: relabels its keyboard shortcuts, also when only the letter case has changed.
    void RefreshMainShortcutsFolder(const CNyMenuMacro& command);
    /// The same for all nodes that show the command, in every tree.
    void RefreshCommandName(const CNyMenuMacro& command);
    /// After the aliases of the menu at this node were edited: moves it to the category of its new kind. Gives the
    /// item that it has selected, if any, whose page the caller should show.
    QTreeWidgetItem* OnPopMenuTypeChanged(QTreeWidgetItem* menuItem, MenuKind oldKind, MenuKind newKind);
    /// Gives records to the items of a category that the caller has inserted or copied itself, pairing them with the
    /// model by position. Where the two don't agree the container is refreshed, and such items are replaced.
    void RebuildFileElementNodes(CuiNodeKind kind, const CNyCustSection* file);

    // The report. Refreshes only add to it, so clear it before the one that counts.

    void ClearReport();
    /// Selects quietly and gives the first inserted item; else `afterDelete` if any was deleted; else `otherwise`.
    /// When that is null or gone the selection stays.
    QTreeWidgetItem* SelectReported(const CTreeItemRef& afterDelete, const CTreeItemRef& otherwise = {});

    CTreeItemRef m_hFirstInserted;
    bool m_bInserted = false;
    bool m_bDeleted = false;

private:
    friend class CTreeGroup;
    class ChildCursor;
    /// A node with all its ancestors up to its file, which comes first.
    using NodePath = std::deque<NodeContext>;

    /// A node that a refresh has brought in step, within the running change of the trees, with all below it up to
    /// the next file.
    struct InStep
    {
        CTreeItemRef item;
        quint64 version = 0;
    };

    /// What a file's command set was when the nodes of the file that show commands were last brought in step.
    struct CommandSetSeen
    {
        CNyRef<const CNyCustSection> file;
        quint64 changes = 0;
    };

    /// As a refresh of the item begins.
    void NoteInStep(QTreeWidgetItem* item);
    /// Notes the file's command set as seen, and tells whether it was seen as it is now already.
    bool SeeCommandSet(const CNyCustSection& file);
    /// Forgets the files that are gone, once they could make up half of what is remembered.
    void ForgetGoneCommandSets();

    // Following, as the outermost change of the trees ends. The nodes that the change has brought in step since what
    // is due changed are left alone: an edit that refreshes its container and then the whole tree follows once.

    /// Whether the page of the tree is in view. One that isn't builds its trees anew as it comes into view.
    bool IsOnShow() const;
    void Follow(std::span<const CTreeGroup::Due> due);
    /// The folders of the file's nodes that show commands, unless they are in step with `version`.
    void CollectCommandFolders(QTreeWidgetItem* fileItem, quint64 version, std::vector<CTreeItemRef>& items) const;
    bool IsInStep(const QTreeWidgetItem* item, quint64 version) const;

    NodeContext DescribeRoot(CNyObject* object) const;
    bool Describe(const CuiTreeNode& node, NodePath& path) const;
    QTreeWidgetItem* InsertRoot(CNyObject* object, bool recordsObject, QTreeWidgetItem* parent = nullptr);
    void AddPartialFileNodes(PartialLocator locatePartial);
    void OpenAndSelectRoot();

    /// A share of a build on several threads: nodes whose items are made, for one thread to fill, and what it made
    /// below them, each item with the object that the thread which builds the tree gives its record afterwards.
    struct SharedFill
    {
        std::vector<std::pair<const NodeContext*, QTreeWidgetItem*>> nodes;
        std::vector<std::pair<QTreeWidgetItem*, CNyObject*>> objects;
        /// For the report.
        QTreeWidgetItem* firstInserted = nullptr;
    };
    struct Sharing;

    /// With `share`, on one of several threads: the records get their objects later (ShareOut).
    void InsertChild(const NodeContext& context, QTreeWidgetItem* parent, int position, SharedFill* share = nullptr);
    void FillChildren(const NodeContext& context, QTreeWidgetItem* item, SharedFill* share = nullptr);
    /// Fills the node of a large file: threads of the pool fill its categories apart from one another, or parts of
    /// the large ones.
    void ShareOut(const NodeContext& file, const CNodeChildren& categories, QTreeWidgetItem* fileItem);
    /// Makes the items of the children here, and hands out their filling; runs of them, where there are many.
    void ShareChildren(const CNodeChildren& children, QTreeWidgetItem* item, Sharing& sharing);
    static bool IsWorthSharing(const NodeContext& context);
    /// Whether a node holds so much that its children are made here and filled apart.
    static bool IsWorthSplitting(const NodeContext& context);
    /// Adds an item that a refresh or a build has inserted to the report, or to what the share reports afterwards.
    void NoteInserted(QTreeWidgetItem* item, SharedFill* share);
    void Refresh(const NodeContext& context, QTreeWidgetItem* item, const RefreshOptions& options, bool exactLabel);
    /// True when it has inserted or deleted a child.
    bool RefreshChildren(const NodeContext& context, QTreeWidgetItem* item, const RefreshOptions& options);
    void DeleteRepairedNodes();
    void Adopt(const NodeContext& context, QTreeWidgetItem* item);

    CCuiTreeCtrl& m_tree;
    const CCustSectionList& m_sections;
    const NodeType* m_pRootType = nullptr;
    /// The running refresh has removed something from the model.
    bool m_bRepaired = false;
    /// By the file's address, found at once: a build sees each of thousands of partial files. An entry whose file is
    /// gone may stand at the address of a later file, which its reference tells apart.
    std::unordered_map<const CNyCustSection*, CommandSetSeen> m_commandSets;
    size_t m_nForgetGoneAt = 0;
    std::shared_ptr<CTreeGroup> m_group;
    std::vector<InStep> m_inStep;
    /// What the running build is to run while its threads work.
    const std::function<void()>* m_pMeanwhile = nullptr;
};
