#include "controls/tree/CuiTreeNode.h"

#include <utility>

namespace {

CuiTreeNode* NewNodeBetween(CuiNodeData data, CuiTreeNode* parent, CuiTreeNode* previous, CuiTreeNode* next)
{
    auto* node = new CuiTreeNode{std::move(data), nullptr, nullptr, parent, previous, next};
    if (previous)
        previous->nextSibling = node;
    else if (parent)
        parent->firstChild = node;
    if (next)
        next->prevSibling = node;
    return node;
}

} // namespace

CuiTreeNode* NewCuiTreeRootNode(CuiNodeData data)
{
    return NewNodeBetween(std::move(data), nullptr, nullptr, nullptr);
}

CuiTreeNode* AddCuiTreeChildNode(CuiNodeData data, CuiTreeNode& parent)
{
    return NewNodeBetween(std::move(data), &parent, nullptr, parent.firstChild);
}

CuiTreeNode* InsertCuiTreeNodeAfter(CuiNodeData data, CuiTreeNode& sibling)
{
    return NewNodeBetween(std::move(data), sibling.parent, &sibling, sibling.nextSibling);
}

void FreeCuiTreeNodeChain(CuiTreeNode* first)
{
    while (first) {
        FreeCuiTreeNodeChain(first->firstChild);
        delete std::exchange(first, first->nextSibling);
    }
}

void DeleteCuiTreeNode(CuiTreeNode* node)
{
    if (!node)
        return;
    if (node->prevSibling)
        node->prevSibling->nextSibling = node->nextSibling;
    else if (node->parent)
        node->parent->firstChild = node->nextSibling;
    if (node->nextSibling)
        node->nextSibling->prevSibling = node->prevSibling;
    node->nextSibling = nullptr;
    FreeCuiTreeNodeChain(node);
}
