#pragma once

#include "base/KeyCombination.h"
#include "controls/tree/CuiTreeItem.h"
#include "model/Fwd.h"
#include "rules/ActionTypes.h"

#include <QStringList>

#include <utility>

class CCommandList;
class CCustSectionList;
class CShortcutList;
class CTreeSynchronizer;
class QWidget;

/// The commits that take more than a setter: they check the value, tell the user why it is refused, and bring the tree
/// and the lists in step. Each answers whether it took the value. `item` is the node whose page is shown.
class CPropertyEdits
{
public:
    CPropertyEdits(QWidget& page, CTreeSynchronizer& synchronizer, CCommandList& commands, CShortcutList& shortcuts)
        : m_page(page), m_synchronizer(synchronizer), m_commands(commands), m_shortcuts(shortcuts)
    {}

    /// The parent of message boxes.
    QWidget* GetWindow() const { return &m_page; }
    const CCustSectionList& GetSections() const;

    /// Concludes the rename of the node's element, which the rules have answered with `result`.
    bool FinishRename(QTreeWidgetItem* item, ActionResult result, const QString& name);
    bool SetGroupName(QTreeWidgetItem* item, CNyCustSection& file, const QString& name);
    /// Has the command's row, the nodes that go by its name and `item`, if there is one, show its present name.
    void ShowCommandName(const CNyMenuMacro& command, QTreeWidgetItem* item = nullptr);
    bool SetSmallImage(CNyMenuMacro& command, const QString& image);

    bool SetMenuAliases(QTreeWidgetItem* item, CNyPopMenu& menu, const QStringList& aliases);
    bool SetToolbarAliases(CNyToolbar& toolbar, const QStringList& aliases);
    bool SetDigitizerAliases(QTreeWidgetItem* item, CNyDigitizerButtonGroup& group, const QStringList& aliases);

    bool SetControl(CNyToolbarControl& control, const QString& displayName);
    /// A tab without a name goes by its text in the tree.
    bool SetTabText(CNyRibbonTabSource& tab, const QString& text);
    /// Stores m_chosenKeys.
    bool SetKeys(CNyMenuAccelerator& shortcut);
    bool SetObjectName(CNyDoubleClickAction& action, const QString& name);
    bool SetTabletSize(QTreeWidgetItem* item, CNyTabletMenu& menu, int rows, int columns);

    /// The node that the last commit has selected, whose page is due next; null when it selected none.
    QTreeWidgetItem* TakeSelectedItem() { return std::exchange(m_hSelectedItem, nullptr); }

    /// The result of the shortcut-key editor. The text in the grid can't tell a lone modifier from a key.
    KeyCombination m_chosenKeys;

private:
    void Relabel(QTreeWidgetItem* item, const QString& label);
    void Select(QTreeWidgetItem* item);
    bool RefuseAlias(const QString& alias) const;

    QWidget& m_page;
    CTreeSynchronizer& m_synchronizer;
    CCommandList& m_commands;
    CShortcutList& m_shortcuts;
    CTreeItemRef m_hSelectedItem;
};
