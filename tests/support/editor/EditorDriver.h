#pragma once

#include "model/Model.h"
#include "support/core/User.h"
#include "support/host/TestHost.h"

#include <QStringList>

#include <memory>
#include <optional>

class CCUIDlg;
class CCuiListCtrl;
class CCuiTreeCtrl;
class PropertiesEdit;
class QTreeWidgetItem;

/// A node of a tree on the page that shows, by the labels that lead to it: "MAIN/Toolbars/Draw/Line". "Line[1]" is the
/// second sibling with that label, and "[0]" the first child whatever its label.
struct Node
{
    Node(const char* path) : path(path) {}
    Node(QString path, int tree = 0) : path(std::move(path)), tree(tree) {}

    QString path;
    /// Counted from the left.
    int tree = 0;
};

inline Node On(const QString& path)
{
    return {path, 0};
}

/// In the right Transfer panel, or in the workspaces tree.
inline Node OnRight(const QString& path)
{
    return {path, 1};
}

/// Which part of a node a drag ends on.
enum class Half
{
    Upper,
    Lower
};

/// Runs the real host services and the real dialog on a temporary profile, and works the dialog as a person would:
/// it finds things by their labels, and uses mouse and keys. Whatever it can't find fails the test.
class EditorDriver
{
public:
    EditorDriver();
    ~EditorDriver();
    Q_DISABLE_COPY_MOVE(EditorDriver)

    // The host and the files.

    /// Runs a command on the host's command line.
    void Run(const QString& command);
    /// Both load the files into the host and open the dialog. The files are saved as "main.cuix" and, for a partial
    /// file, under its group name in lower case.
    void Open(CNyCustSection* main, const std::vector<CNyCustSection*>& partials = {}, const QString& command = "CUI");
    void OpenInstalledFiles(const QString& command = "CUI");

    bool IsOpen() const;
    CCUIDlg& Dialog() const;
    /// The working copy of a group; by default the main one.
    CNyCustSection* File(const QString& group = {}) const;
    /// What is on disk at host.Path(name), or at a full path.
    std::unique_ptr<CNyCustSection> Saved(const QString& name = "main.cuix") const;

    // The dialog.

    /// A button by its label or tooltip; `index` counts from the left.
    void Press(const QString& label, int index = 0);
    bool IsEnabled(const QString& label, int index = 0) const;
    QStringList Tabs() const;
    QString CurrentTab() const;
    void ShowTab(const QString& label);
    /// The close box.
    void CloseWindow();
    /// The captions of the panes that show.
    QStringList Panes() const;

    /// The visible control with this object name.
    template <class T>
    T& Control(const QString& name) const
    {
        return dynamic_cast<T&>(FindControl(name));
    }

    // Trees.

    CCuiTreeCtrl& Tree(int index = 0) const;
    bool Has(const Node& node) const;
    QTreeWidgetItem* Item(const Node& node) const;
    QStringList Children(const Node& node) const;
    /// The path of the selected node; empty without one.
    QString Selection(int tree = 0) const;
    /// Opens the node's ancestors and scrolls to it.
    user::Spot SpotOf(const Node& node, std::optional<Half> half = {}) const;

    void Select(const Node& node);
    /// The node's context menu: its labels, "-" for a separator, a grayed entry in parentheses.
    QStringList Menu(const Node& node);
    void Choose(const QString& entry, const Node& node, std::optional<Answer> answer = {});
    /// F2, the name, Enter.
    void Rename(const Node& node, const QString& name);
    /// Waits for the editor that opens on a new element's label; false when none does.
    bool WaitForLabelEdit(int tree = 0);
    void Drag(const Node& node, const Node& target, Half half = Half::Lower);

    // The command list and the keyboard-shortcut list. Rows are found by the name of their command.

    CCuiListCtrl& Commands() const;
    CCuiListCtrl& Shortcuts() const;
    static QStringList Column(const CCuiListCtrl& list, int column);
    user::Spot SpotOfRow(CCuiListCtrl& list, const QString& name) const;
    void SelectCommand(const QString& name);
    void ChooseOnCommand(const QString& entry, const QString& name, std::optional<Answer> answer = {});
    void DragCommand(const QString& name, const Node& target, Half half = Half::Lower);

    // The property grid. `index` tells rows with one label apart.

    /// "Label=value" for each row, from top to bottom; nothing while the grid is hidden.
    QStringList Properties() const;
    PropertiesEdit* Cell(const QString& label, int index = 0) const;
    QString Value(const QString& label, int index = 0) const;
    /// Clicks into the value and types over it, without committing.
    void TypeValue(const QString& label, const QString& text, int index = 0);
    /// Types the value and presses Enter, or picks it when the row has a drop-down list.
    void SetValue(const QString& label, const QString& text, int index = 0);
    /// Presses the row's "..." button.
    void PressEditButton(const QString& label);

    TestHost host;
    ScriptedPrompts& prompts = host.prompts;

private:
    QWidget& FindControl(const QString& name) const;
    void ChooseAt(user::Spot spot, const QString& entry, std::optional<Answer> answer);
    PropertiesEdit* RevealCell(const QString& label, int index) const;
};
