/*
 * Keeps the links among parent, first child and siblings consistent, in constant time; LinkBetween
 * trusts its callers that previous and next are neighbours below that parent.
 */
#include "controls/tree/CuiTreeNode.h"

namespace {

void LinkBetween(CuiTreeNode& node, CuiTreeNode* parent, CuiTreeNode* previous, CuiTreeNode* next)
{
    node.parent = parent;
    node.prevSibling = previous;
    node.nextSibling = next;
    // At the top level there is no parent whose firstChild would need the change.
    if (previous)
        previous->nextSibling = &node;
    else if (parent)
        parent->firstChild = &node;
    if (next)
        next->prevSibling = &node;
}

} // namespace

void AddCuiTreeChildNode(CuiTreeNode& node, CuiTreeNode& parent)
{
    LinkBetween(node, &parent, nullptr, parent.firstChild);
}

void InsertCuiTreeNodeAfter(CuiTreeNode& node, CuiTreeNode& sibling)
{
    LinkBetween(node, sibling.parent, &sibling, sibling.nextSibling);
}

void UnlinkCuiTreeNode(CuiTreeNode& node)
{
    if (node.prevSibling)
        node.prevSibling->nextSibling = node.nextSibling;
    else if (node.parent)
        node.parent->firstChild = node.nextSibling;
    if (node.nextSibling)
        node.nextSibling->prevSibling = node.prevSibling;
    // firstChild stays, so the record can be linked in elsewhere with its whole branch.
    node.parent = node.prevSibling = node.nextSibling = nullptr;
}
