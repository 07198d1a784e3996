#pragma once

#include "controls/tree/CuiNodeKind.h"
#include "model/CustSection.h"
#include "model/Ref.h"

class QTreeWidgetItem;

/// What a tree item shows.
struct CuiNodeData
{
    CuiNodeKind kind = CuiNodeKind::kFile;
    /// The element; on a category or folder the collection.
    CNyRef<CNyObject> object;
    /// The file under whose node the item hangs. Below a flyout the element may belong to another one.
    CNyRef<CNyCustSection> section;
    /// Set on files and their categories, which can't be dragged.
    bool isCategory = false;
    /// Set on the entries of a container, as opposed to the container itself.
    bool isItem = false;
    /// On a partial file that is not loaded, its position in the main file's list.
    int partialIndex = -1;

    /// The object if it is alive and a T, else null.
    template <class T>
    T* Object() const
    {
        return object.As<T>();
    }
};

/// The record of a tree item. The links follow the order of the items, and unlike the items' own they step to a
/// sibling in constant time. A record is freed with its item, so keep a CTreeItemRef rather than a pointer to it.
struct CuiTreeNode : CuiNodeData
{
    QTreeWidgetItem* item = nullptr;
    CuiTreeNode* firstChild = nullptr;
    CuiTreeNode* parent = nullptr;
    CuiTreeNode* prevSibling = nullptr;
    CuiTreeNode* nextSibling = nullptr;
};

// The bookkeeping of the links. CCuiTreeCtrl does it for every item that it inserts or deletes.

CuiTreeNode* NewCuiTreeRootNode(CuiNodeData data);
/// A new first child.
CuiTreeNode* AddCuiTreeChildNode(CuiNodeData data, CuiTreeNode& parent);
CuiTreeNode* InsertCuiTreeNodeAfter(CuiNodeData data, CuiTreeNode& sibling);
/// Frees the record, the siblings after it and all that is below them, without unlinking anything.
void FreeCuiTreeNodeChain(CuiTreeNode* first);
/// Unlinks the record and frees it with all that is below it.
void DeleteCuiTreeNode(CuiTreeNode* node);
