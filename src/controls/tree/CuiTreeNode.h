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

/// The record of a tree item, which is part of the item and dies with it. The links follow the order of the items, and
/// unlike the items' own they step to a sibling in constant time. Keep a CTreeItemRef rather than a pointer to it.
struct CuiTreeNode : CuiNodeData
{
    /// Null while the item has no record.
    QTreeWidgetItem* item = nullptr;
    CuiTreeNode* firstChild = nullptr;
    CuiTreeNode* parent = nullptr;
    CuiTreeNode* prevSibling = nullptr;
    CuiTreeNode* nextSibling = nullptr;
};

// The bookkeeping of the links. CCuiTreeCtrl does it for every item that it inserts or deletes.

/// Links the record in as the parent's first child.
void AddCuiTreeChildNode(CuiTreeNode& node, CuiTreeNode& parent);
void InsertCuiTreeNodeAfter(CuiTreeNode& node, CuiTreeNode& sibling);
/// Takes the record out of its siblings; what is below it stays linked to it.
void UnlinkCuiTreeNode(CuiTreeNode& node);
