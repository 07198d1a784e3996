#pragma once

#include "controls/tree/CuiNodeKind.h"
#include "model/Fwd.h"
#include "model/Ref.h"

#include <QString>

#include <set>

class CCuiTreeCtrl;
class CCustSectionList;
struct CuiTreeNode;
struct ReferenceKind;

/// The check boxes of the customizations tree while a workspace is being customized. A box is ticked when the
/// workspace refers to the element: a click edits the workspace, and the boxes then follow the model.
class CCustomizeMode
{
public:
    CCustomizeMode(CCuiTreeCtrl& tree, const CCustSectionList& sections) : m_tree(tree), m_sections(sections) {}

    /// Null outside the mode.
    CNyWorkspace* GetWorkspace() const { return m_pCustomizedWorkspace; }
    /// Enters the mode, or leaves it with null.
    void SetWorkspace(CNyWorkspace* workspace);

    /// Adds or removes the element whose box was toggled, or all elements of that folder.
    void OnCustomizationTreeCheckChanged();

private:
    /// An element that the workspace refers to. The texts are case-folded.
    struct WorkspaceContentRecord
    {
        WorkspaceContentRecord(CuiNodeKind kind, const QString& groupName, const QString& elementId);
        bool operator<(const WorkspaceContentRecord& other) const;

        CuiNodeKind elementKind;
        QString group;
        QString id;
    };

    static WorkspaceContentRecord RecordOf(const CuiTreeNode& element);
    bool IsInCustomizedWorkspace(const CuiTreeNode& element) const;
    void ToggleReference(const CuiTreeNode& element, bool add);
    int GetInsertPos(const CuiTreeNode& element, const ReferenceKind& kind) const;

    void CollectContents();
    void UpdateCheckStates();
    bool UpdateCheckStates(const CuiTreeNode& node);

    CCuiTreeCtrl& m_tree;
    const CCustSectionList& m_sections;
    CNyRef<CNyWorkspace> m_pCustomizedWorkspace;
    std::set<WorkspaceContentRecord> m_contents;
};
