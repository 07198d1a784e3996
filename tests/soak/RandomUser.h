#pragma once

#include "Clock.h"
#include "Dice.h"
#include "Hands.h"
#include "Invariants.h"
#include "RandomPrompts.h"
#include "support/editor/EditorDriver.h"

#include <functional>

class CTreeItemRef;
struct CuiTreeNode;

/// Works the real dialog with mouse and keys, one weighted random move after another, and checks the invariants after
/// each. The seed decides the files and every choice.
class RandomUser
{
public:
    RandomUser(unsigned seed, Journal& journal);

    /// Opens the dialog first if the last step has ended it.
    void Step(int number);

private:
    using NodeTest = std::function<bool(const CuiTreeNode*)>;

    struct Move
    {
        const char* name;
        int weight;
        /// False, with nothing done, when the page that shows has no place for the move.
        bool (RandomUser::*make)();
    };
    static const Move kMoves[];

    void OpenDialog();
    void WorkShortcutDialog(int number);
    void MakeMove(int number);

    // The moves in trees.
    bool SelectNode();
    bool UseNodeMenu();
    bool UseFileMenu();
    bool CopyAndPaste();
    bool RenameNode();
    bool PressDelete();
    bool DragNode();
    bool TickBox();
    bool WorkOnShortcut();

    // The moves in the lists, the previews and the property grid.
    bool ClickRow();
    bool UseRowMenu();
    bool EditRow();
    bool DragCommand();
    bool UsePreview();
    bool EditProperty();
    bool EditKeys();
    bool Search();

    // The moves in the window.
    bool PressButton();
    bool OpenPanelFile();
    bool PickEntry();
    bool PressKeys();
    bool ClickAnywhere();
    bool DragAnywhere();
    bool SwitchTab();
    bool VisitOtherWindow();
    bool Resize();
    bool Apply();
    bool EndDialog();

    template <class T>
    T* Any()
    {
        return m_dice.OneOf(Seen<T>(m_editor.Dialog()));
    }

    /// Every sort of node is as likely as any other, however many nodes there are of it. Mostly one that `suits`.
    QTreeWidgetItem* AnyNode(const CCuiTreeCtrl& tree, const NodeTest& suits = {});
    /// Opens the node's ancestors and scrolls to it. For a node that is gone, a point that takes no input.
    user::Spot SpotOf(QTreeWidgetItem* item);
    bool Edit(PropertiesEdit* value);
    bool ClickNode(const NodeTest& suits = {}, Qt::MouseButton button = Qt::LeftButton);
    void Drag(user::Spot from, const std::function<user::Spot()>& findTarget);

    Dice m_dice;
    Journal& m_journal;
    Invariants m_invariants;
    Clock m_clock;
    Hands m_hands{m_dice, m_journal};
    EditorDriver m_editor;
    RandomPrompts m_prompts;
};
