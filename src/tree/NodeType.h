#pragma once

#include "base/ResString.h"
#include "controls/tree/CuiNodeKind.h"
#include "model/Object.h"

#include <initializer_list>
#include <optional>
#include <vector>

class CCustSectionList;
struct CuiNodeData;
struct NodeContext;
struct NodeType;

/// A node that the model calls for.
struct WantedNode
{
    const NodeType* type = nullptr;
    CNyObject* object = nullptr;
    /// For the labels that count.
    int number = -1;

    /// Nodes are matched by identity; names and ids play no part.
    bool Matches(const CuiNodeData* record) const;
};

using NodeList = std::vector<WantedNode>;

/// A node in its place in a tree: all that the functions of its type may go by.
struct NodeContext : WantedNode
{
    const CCustSectionList* sections = nullptr;
    CNyCustSection* section = nullptr;
    /// Null for a file or another root.
    const NodeContext* parent = nullptr;
    /// The object whose children the node shows; null while it is to stay childless.
    CNyObject* shown = nullptr;
    /// The number of flyouts or sub-menus on the way here, and the product of the choices among them.
    int nesting = 0;
    qint64 breadth = 1;

    /// For a new node.
    CuiNodeData MakeRecord() const;
    /// The same without the object and the file, whose references take life tokens, which threads may not share.
    CuiNodeData MakeBareRecord() const;
    QString MakeLabel() const;

    /// The object as what the node's row takes it for. A debug build checks it, so that a wrong row fails at once.
    template <class T>
    T& Object() const
    {
        return As<T>(object);
    }

    template <class T>
    T& Shown() const
    {
        return As<T>(shown);
    }

private:
    template <class T>
    static T& As(CNyObject* element)
    {
        Q_ASSERT_X(dynamic_cast<T*>(element), "NodeContext", "the node's object is not of its row's kind");
        return static_cast<T&>(*element);
    }
};

enum class NodeRole
{
    kElement,
    kCategory,
    kItem,
};

/// One row of the table that drives CTreeSynchronizer. A row names the rows of its children, so the row of the root
/// decides what a whole tree looks like, and a tree of another shape needs nothing but rows of its own.
struct NodeType
{
    CuiNodeKind kind = CuiNodeKind::kFile;
    int icon = 0;
    NodeRole role = NodeRole::kElement;
    /// The fixed label of a node that has no `label`.
    ResString title;
    /// Without an answer a node keeps the label it has, and a new one gets none.
    std::optional<QString> (*label)(const NodeContext&) = nullptr;
    NodeList (*children)(const NodeContext&) = nullptr;
    /// For a node that shows the children of another object: that object, or null when it is missing.
    CNyObject* (*open)(const NodeContext&) = nullptr;
    /// Removes the object from the model if it refers to something that is gone, and says whether it did.
    bool (*repair)(const NodeContext&) = nullptr;
    /// Refreshing the parent also takes a label that differs only in letter case, which is otherwise left alone.
    bool exactLabel = false;
};

/// The children that the model calls for below one node. A flyout or sub-menu gets none when a node above it shows
/// the same toolbar or menu already, because a file can hold a cycle.
class CNodeChildren
{
public:
    explicit CNodeChildren(const NodeContext& parent);

    const NodeList& GetWanted() const { return m_wanted; }
    NodeContext Describe(const WantedNode& wanted) const;

private:
    const NodeContext& m_parent;
    NodeList m_wanted;
    qint64 m_nOpeners = 0;
};

// Building blocks for rows.

/// A node for each element, numbered by position, after the nodes `first`. `typeOf` gives its row, or null to leave
/// it out.
template <class List, class TypeOf>
NodeList ListByType(const List& elements, TypeOf typeOf, std::initializer_list<WantedNode> first = {})
{
    NodeList nodes;
    nodes.reserve(first.size() + elements.GetCount());
    nodes.insert(nodes.end(), first);
    int position = 0;
    for (auto* element : elements) {
        if (const NodeType* type = typeOf(*element))
            nodes.push_back({type, element, position});
        ++position;
    }
    return nodes;
}

/// The `children` of a node that shows a Container whose elements all have one row.
template <class Container, const NodeType& kChildType>
NodeList ListItems(const NodeContext& node)
{
    return ListByType(node.Shown<Container>().Items(), [](const CNyObject&) { return &kChildType; });
}

/// The `label` of a node that is called by its element's name.
std::optional<QString> NameLabel(const NodeContext& node);
