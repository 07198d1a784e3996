#pragma once

#include "model/Ref.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class CCustSectionList;
class CTreeSynchronizer;

/// The trees that show one set of working copies, on whichever page, and whose changes count as one. What the
/// refreshes of one of them find changed, and what a refresh changes in a file itself by a repair, is due in the
/// others, a rename's commands in all; as the outermost change of any of them ends, each tree on show follows what is
/// due once.
class CTreeGroup
{
public:
    /// Something whose nodes are due. Nodes that were brought in step at `version` or later are in step with it.
    struct Due
    {
        CNyRef<const CNyObject> object;
        quint64 version = 0;
        /// The object is a file, and due are its folders of nodes that show commands by their ids.
        bool commands = false;
        /// The tree whose refresh found it, which has its own way with it; null for every tree.
        const CTreeSynchronizer* source = nullptr;
    };

    /// The group of the synchroniser's working copies, made for the first of its trees.
    static std::shared_ptr<CTreeGroup> Join(CTreeSynchronizer& member);
    void Leave(CTreeSynchronizer& member);
    Q_DISABLE_COPY_MOVE(CTreeGroup)

    void BeginChange() { ++m_nDepth; }
    /// Has every tree on show follow, once the outermost change ends.
    void EndChange();
    /// While the trees follow, their refreshes neither report nor mark anything.
    bool IsFollowing() const { return m_bFollowing; }
    /// What a refresh brings in step now is in step with every mark made so far.
    quint64 GetVersion() const { return m_nVersion; }

    /// A refresh of the tree found the object's nodes out of step with it: they are due in the other trees wherever
    /// nothing has followed the files since they last changed.
    void MarkChanged(const CNyObject& object, const CTreeSynchronizer& source);
    /// The object has changed just now, within the change: its nodes are due that were brought in step before. A
    /// refresh that repairs a file deletes what the repair removed from its own tree itself.
    void MarkChangedNow(const CNyObject& object, const CTreeSynchronizer& source);
    /// The same for the nodes that show the file's commands, in every tree.
    void MarkCommandsChanged(const CNyCustSection& file);
    /// A refresh has taken place, after which the trees have something to follow: the commands of their files at
    /// least.
    void MarkRefreshed() { m_bPending |= !m_bFollowing; }

    explicit CTreeGroup(const CCustSectionList& sections) : m_sections(sections) {}

private:
    const CCustSectionList& m_sections;
    std::vector<CTreeSynchronizer*> m_members;
    std::vector<Due> m_due;
    int m_nDepth = 0;
    bool m_bFollowing = false;
    bool m_bPending = false;
    quint64 m_nVersion = 0;
};
